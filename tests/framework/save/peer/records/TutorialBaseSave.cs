using System;

namespace Orvane.Kelporia
{
    [Serializable]
    public class TutorialBaseSave : ISaveObject
    {
        public bool isActive;
        public bool isFinished;
        public int progress;

        public void Flush() { }
    }
}
