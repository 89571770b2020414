using System;

[Serializable]
public class LevelSave : ISaveObject
{
    public int openedPier;

    public void Flush() { }
}
