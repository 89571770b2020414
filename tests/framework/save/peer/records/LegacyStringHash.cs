// The run time's old 32-bit string hash, which the save keys use.
public static class LegacyStringHash
{
    public static int Compute(string key)
    {
        unchecked
        {
            int h1 = 5381;
            int h2 = 5381;
            int i = 0;
            while (i < key.Length && key[i] != '\0')
            {
                h1 = (h1 * 33) ^ key[i];
                if (i + 1 >= key.Length || key[i + 1] == '\0') break;
                h2 = (h2 * 33) ^ key[i + 1];
                i += 2;
            }
            return h1 + h2 * 1566083941;
        }
    }
}
