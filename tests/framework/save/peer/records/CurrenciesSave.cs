using System;
using System.Collections.Generic;

namespace Orvane
{
    [Serializable]
    public class CurrenciesSave : ISaveObject
    {
        public Currency.Save[] currenciesSaves;

        [NonSerialized]
        private List<Currency.Save> list;

        public List<Currency.Save> CurrenciesSaves { get { return list; } }

        public void Init()
        {
            list = currenciesSaves == null ? new List<Currency.Save>() : new List<Currency.Save>(currenciesSaves);
        }

        public void Flush()
        {
            if (list != null) currenciesSaves = list.ToArray();
        }
    }
}
