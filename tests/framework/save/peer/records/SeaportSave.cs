using System;

[Serializable]
public class SeaportSave : ISaveObject
{
    public int stageId;

    public void Flush() { }
}
