using System;
using System.Collections.Generic;
using System.IO;

// The peer's sample save: money, a record the game never asks for, and a list record. The game
// must load it and keep all three when it writes the file again.
public static class SampleSave
{
    public const string MoneyKey = "currency:0";
    public const int Money = 12345;
    public const string UnaskedKey = "pier:2";  // a pier record: nothing in the game asks for one
    public const string TasksKey = "Tasks Save";

    public static GlobalSave Make(string buildId)
    {
        GlobalSave root = new GlobalSave();
        root.buildId = buildId;
        root.Init(0);
        root.GetSaveObject<Orvane.Currency.Save>(MoneyKey).amount = Money;
        root.GetSaveObject<PierSave>(UnaskedKey).isBought = true;
        Orvane.Kelporia.TasksSave tasks = root.GetSaveObject<Orvane.Kelporia.TasksSave>(TasksKey);
        tasks.taskSaves.Add(Task(1, 500, 120, false));
        tasks.taskSaves.Add(Task(7, 3, 3, true));  // a kind the game has no data for: kept as it is
        root.Time = 42.5f;
        root.Flush();
        return root;
    }

    static Orvane.Kelporia.TasksSave.TaskSave Task(int type, int target, int value, bool completed)
    {
        Orvane.Kelporia.TasksSave.TaskSave task = new Orvane.Kelporia.TasksSave.TaskSave();
        task.type = type;
        task.target = target;
        task.value = value;
        task.isCompleted = completed;
        return task;
    }

    // Prints what is missing or changed; true when the three records are as the sample wrote them.
    public static bool Check(GlobalSave root, string buildId)
    {
        SaveListing.Print(root, Console.Out);
        List<string> faults = new List<string>();
        if (root.buildId != buildId) faults.Add("build id is \"" + root.buildId + "\", not \"" + buildId + "\"");
        if (root.gameTime < 42.5f) faults.Add("play time went back to " + root.gameTime);

        Orvane.Currency.Save money = Find<Orvane.Currency.Save>(root, MoneyKey, faults);
        if (money != null && money.amount != Money) faults.Add("money is " + money.amount + ", not " + Money);

        PierSave pier = Find<PierSave>(root, UnaskedKey, faults);
        if (pier != null && !pier.isBought) faults.Add("the pier record lost its purchase");

        Orvane.Kelporia.TasksSave tasks = Find<Orvane.Kelporia.TasksSave>(root, TasksKey, faults);
        if (tasks != null)
        {
            string got = TasksText(tasks);
            string want = "1/500/120/False 7/3/3/True";
            if (got != want) faults.Add("tasks are \"" + got + "\", not \"" + want + "\"");
        }

        foreach (string fault in faults) Console.Error.WriteLine("save peer: " + fault);
        return faults.Count == 0;
    }

    static T Find<T>(GlobalSave root, string key, List<string> faults) where T : class, ISaveObject
    {
        int hash = LegacyStringHash.Compute(key);
        int found = 0;
        T record = null;
        foreach (SavedDataContainer container in root.saveObjects ?? new SavedDataContainer[0])
        {
            if (container == null || container.Hash != hash) continue;
            ++found;
            record = container.SaveObject as T;
            if (record == null)
                faults.Add("\"" + key + "\" holds " + (container.SaveObject == null ? "null" : container.SaveObject.GetType().FullName));
        }
        if (found != 1) faults.Add("\"" + key + "\" is stored " + found + " times");
        return record;
    }

    static string TasksText(Orvane.Kelporia.TasksSave tasks)
    {
        List<string> parts = new List<string>();
        foreach (Orvane.Kelporia.TasksSave.TaskSave t in tasks.taskSaves)
            parts.Add(t == null ? "null" : t.type + "/" + t.target + "/" + t.value + "/" + t.isCompleted);
        return string.Join(" ", parts.ToArray());
    }
}
