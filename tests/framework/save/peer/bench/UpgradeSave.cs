using System;

namespace Bench
{
    // A record of the save benchmark's root: an upgrade stage.
    [Serializable]
    public class UpgradeSave : ISaveObject
    {
        public int upgradeLevel;
        public bool isBought;

        public void Flush() { }
    }
}
