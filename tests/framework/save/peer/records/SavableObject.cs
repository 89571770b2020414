using System;

namespace Orvane
{
    [Serializable]
    public class SavableObject
    {
    }
}
