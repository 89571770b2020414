using System;

namespace Orvane.Kelporia
{
    // The inherited value is the money paid in so far.
    [Serializable]
    public class BuyingPointSave : SimpleIntSave
    {
        public bool isBought;
    }
}
