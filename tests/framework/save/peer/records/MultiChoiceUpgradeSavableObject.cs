using System;
using System.Collections.Generic;

namespace Orvane.Kelporia
{
    [Serializable]
    public class MultiChoiceUpgradeSavableObject : UpgradeSavableObject
    {
        public List<int> choices = new List<int>();
    }
}
