using System;
using System.Collections;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Text;

// A save as text: the root's fields, then one line a record with its class and saved fields.
public static class SaveListing
{
    public static void Print(GlobalSave root, TextWriter output)
    {
        output.WriteLine("build " + (root.buildId ?? "(none)") + ", play time " + Text(root.gameTime) +
                         ", last exit " + root.lastExitTime.ToString("o", CultureInfo.InvariantCulture));
        SavedDataContainer[] entries = root.saveObjects ?? new SavedDataContainer[0];
        output.WriteLine(entries.Length + " records");
        foreach (SavedDataContainer container in entries)
        {
            if (container == null)
            {
                output.WriteLine("  (null entry)");
                continue;
            }
            output.WriteLine("  " + container.Hash + " " + Text(container.SaveObject));
        }
    }

    static string Text(object value)
    {
        if (value == null) return "null";
        if (value is string) return "\"" + value + "\"";
        if (value is float) return ((float)value).ToString("R", CultureInfo.InvariantCulture);
        if (value is IFormattable || value is bool) return Convert.ToString(value, CultureInfo.InvariantCulture);
        if (value is IEnumerable)
        {
            StringBuilder items = new StringBuilder("[");
            foreach (object item in (IEnumerable)value)
            {
                if (items.Length > 1) items.Append(", ");
                items.Append(Text(item));
            }
            return items.Append("]").ToString();
        }
        StringBuilder fields = new StringBuilder(value.GetType().FullName).Append(" {");
        MemberInfo[] members = FormatterServices.GetSerializableMembers(value.GetType());
        object[] data = FormatterServices.GetObjectData(value, members);
        for (int i = 0; i < members.Length; ++i)
            fields.Append(i == 0 ? " " : ", ").Append(members[i].Name).Append('=').Append(Text(data[i]));
        return fields.Append(" }").ToString();
    }
}
