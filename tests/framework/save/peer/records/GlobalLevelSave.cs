using System;

[Serializable]
public class GlobalLevelSave : ISaveObject
{
    public int currentLevelNumber = 1;
    public int maxAllowedLevel = 1;

    public void Flush() { }
}
