using System;
using System.Collections.Generic;

namespace Orvane
{
    // The old store file's root.
    [Serializable]
    public class StoreSaveData
    {
        public List<int> unlockedProductsIds = new List<int>();
        public int selectedCharacterSkinId;
        public int selectedEnvironmentSkinId;
    }
}
