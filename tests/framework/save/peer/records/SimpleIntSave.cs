using System;

[Serializable]
public class SimpleIntSave : ISaveObject
{
    // Private, so that a derived record saves it as "SimpleIntSave+value".
    private int value;

    public int Value { get { return value; } set { this.value = value; } }

    public void Flush() { }
}
