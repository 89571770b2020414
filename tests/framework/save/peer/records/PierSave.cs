using System;

[Serializable]
public class PierSave : ISaveObject
{
    public bool isBought;

    public void Flush() { }
}
