using System;
using System.IO;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;

// The platform's own serializer on the game's save classes, to check the game's files against
// it in both directions:
//   write-sample FILE BUILD_ID   a save with money, a record the game never asks for and a list record
//   write-every FILE BUILD_ID    a save with one record of every class the game saves
//   check-sample FILE BUILD_ID   that save after the game wrote it again: all three are still there
//   roundtrip IN OUT             reads a save the game wrote, lists its records, writes them to OUT
//   bench ROOT REPETITIONS       times writing and reading the root in the file ROOT
// Exit code 0 on success, 1 when a check fails, 2 for a usage or read error.
public static class SavePeer
{
    public static int Main(string[] args)
    {
        try
        {
            if (args.Length == 3 && args[0] == "write-sample")
            {
                Write(SampleSave.Make(args[2]), args[1]);
                return 0;
            }
            if (args.Length == 3 && args[0] == "write-every")
            {
                Write(EveryRecordSave.Make(args[2]), args[1]);
                return 0;
            }
            if (args.Length == 3 && args[0] == "check-sample")
                return SampleSave.Check(Read(args[1]), args[2]) ? 0 : 1;
            if (args.Length == 3 && args[0] == "roundtrip")
            {
                GlobalSave root = Read(args[1]);
                SaveListing.Print(root, Console.Out);
                Write(root, args[2]);
                return 0;
            }
            if (args.Length == 3 && args[0] == "bench")
            {
                FormatterBench.Run(Read(args[1]), int.Parse(args[2]), Console.Out);
                return 0;
            }
        }
        catch (SerializationException e)
        {
            // Most often a record class of the game that this peer does not know yet.
            Console.Error.WriteLine("save peer: the file cannot be read: " + e.Message);
            Console.Error.WriteLine("save peer: a record class the game saves needs its twin in the peer's records/");
            return 2;
        }
        catch (IOException e)
        {
            Console.Error.WriteLine("save peer: " + e.Message);
            return 2;
        }
        Console.Error.WriteLine("usage: SavePeer.exe write-sample FILE BUILD_ID | write-every FILE BUILD_ID | check-sample FILE BUILD_ID | roundtrip IN OUT | bench ROOT REPETITIONS");
        return 2;
    }

    public static GlobalSave Read(string path)
    {
        using (FileStream file = File.OpenRead(path))
            return (GlobalSave)new BinaryFormatter().Deserialize(file);
    }

    public static void Write(GlobalSave root, string path)
    {
        string folder = Path.GetDirectoryName(Path.GetFullPath(path));
        Directory.CreateDirectory(folder);
        using (FileStream file = File.Create(path))
            new BinaryFormatter().Serialize(file, root);
    }
}
