using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

// Times the platform's serializer on one root: writing it to memory and reading it back, each
// repeated after a warm-up, reported as the median in milliseconds per call.
public static class FormatterBench
{
    public static void Run(GlobalSave root, int repetitions, TextWriter output)
    {
        BinaryFormatter formatter = new BinaryFormatter();
        byte[] bytes;
        using (MemoryStream first = new MemoryStream())
        {
            formatter.Serialize(first, root);
            bytes = first.ToArray();
        }
        // The first calls compile the serializer's code and fill its caches: leave them out.
        Action write = () => formatter.Serialize(new MemoryStream(bytes.Length), root);
        Action read = () => formatter.Deserialize(new MemoryStream(bytes));
        int writeCalls = Calibrate(write);
        int readCalls = Calibrate(read);

        List<double> writes = new List<double>();
        List<double> reads = new List<double>();
        for (int r = 0; r < repetitions; ++r)
        {
            writes.Add(Time(write, writeCalls));
            reads.Add(Time(read, readCalls));
        }
        output.WriteLine("records " + (root.saveObjects == null ? 0 : root.saveObjects.Length) + ", bytes " + bytes.Length);
        output.WriteLine("write_ms " + Median(writes).ToString("F4", System.Globalization.CultureInfo.InvariantCulture));
        output.WriteLine("read_ms " + Median(reads).ToString("F4", System.Globalization.CultureInfo.InvariantCulture));
    }

    // Warms up for about a second, then gives the number of calls that take about 100 ms.
    static int Calibrate(Action action)
    {
        Stopwatch warm = Stopwatch.StartNew();
        int calls = 0;
        while (warm.Elapsed.TotalMilliseconds < 1000 || calls < 20)
        {
            action();
            ++calls;
        }
        double each = warm.Elapsed.TotalMilliseconds / calls;
        return Math.Max(1, (int)(100 / each));
    }

    // Milliseconds per call, over `calls` calls.
    static double Time(Action action, int calls)
    {
        Stopwatch watch = Stopwatch.StartNew();
        for (int i = 0; i < calls; ++i) action();
        return watch.Elapsed.TotalMilliseconds / calls;
    }

    static double Median(List<double> values)
    {
        values.Sort();
        int n = values.Count;
        return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    }
}
