using System;

namespace Orvane.Kelporia
{
    [Serializable]
    public class AnalyticsSaveData : ISaveObject
    {
        public long lastProgressionEventPlaytime;

        public void Flush() { }
    }
}
