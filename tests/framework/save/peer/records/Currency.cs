using System;

namespace Orvane
{
    // Only the saved part of a currency: its record, saved as "Orvane.Currency+Save".
    public class Currency
    {
        public enum Type { Money = 0 }

        [Serializable]
        public class Save : ISaveObject
        {
            public int amount;

            public int Amount { get { return amount; } set { amount = value; } }

            public void Flush() { }
        }
    }
}
