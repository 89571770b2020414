using System;

namespace Orvane.Kelporia.Fishing
{
    [Serializable]
    public class FishingTutorialSave : ISaveObject
    {
        public bool isActive;
        public bool isFinished;
        public int progress;
        public int lastAnalyticsProgressSent = -1;
        public bool isRVUsed;

        public void Flush() { }
    }
}
