// A save record: copies its live state into its saved fields just before a write.
public interface ISaveObject
{
    void Flush();
}
