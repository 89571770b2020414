using System;
using System.Collections.Generic;

namespace Bench
{
    // A record of the save benchmark's root: a titled list.
    [Serializable]
    public class StoreSave : ISaveObject
    {
        public string title;
        public List<int> ids;

        public void Flush() { }
    }
}
