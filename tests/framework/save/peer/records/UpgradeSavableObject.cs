using System;

[Serializable]
public class UpgradeSavableObject : ISaveObject
{
    // Private, so that the multi-choice record saves it as "UpgradeSavableObject+upgradeLevel".
    private int upgradeLevel;

    public int UpgradeLevel { get { return upgradeLevel; } set { upgradeLevel = value; } }

    public UpgradeSavableObject() { }

    public UpgradeSavableObject(int upgradeLevel)
    {
        this.upgradeLevel = upgradeLevel;
    }

    public void Flush() { }
}
