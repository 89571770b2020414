using System;

namespace Orvane.Kelporia
{
    [Serializable]
    public class HoverboardSave : ISaveObject
    {
        public bool isActive;
        public int timeLeft;

        public void Flush() { }
    }
}
