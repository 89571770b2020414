using System;

namespace Orvane.Kelporia
{
    [Serializable]
    public class ExperienceSave : ISaveObject
    {
        public int currentLevel = 1;
        public int currentExperiencePoints;

        public void Flush() { }
    }
}
