using System;
using System.Collections.Generic;

namespace Orvane
{
    [Serializable]
    public class StoreSave : ISaveObject
    {
        public List<int> unlockedProductsIds = new List<int>();
        public int selectedCharacterSkinId;
        public int selectedEnvironmentSkinId;

        public void Flush() { }
    }
}
