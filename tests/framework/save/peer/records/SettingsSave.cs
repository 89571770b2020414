using System;

namespace Orvane.Kelporia
{
    // The tier is kept as its number: the game's reader takes no enum-typed members.
    [Serializable]
    public class SettingsSave : ISaveObject
    {
        public int settingsLevel;
        public bool vibration;
        public bool sound;

        public void Flush() { }
    }
}
