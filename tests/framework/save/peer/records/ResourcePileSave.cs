using System;
using System.Collections.Generic;

namespace Orvane.Kelporia
{
    // Kinds are kept as their numbers: the game's reader takes no enum-typed members.
    [Serializable]
    public class ResourcePileSave : ISaveObject
    {
        public int[] storedResources;

        [NonSerialized]
        public List<int> storedResourcesList = new List<int>();

        public void Flush()
        {
            if (storedResourcesList != null) storedResources = storedResourcesList.ToArray();
        }
    }
}
