using System;

[Serializable]
public class SimpleFloatSave : ISaveObject
{
    private float value;

    public float Value { get { return value; } set { this.value = value; } }

    public void Flush() { }
}
