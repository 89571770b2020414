using System;

// One entry of the root: the key's hash and its record, typed by the interface only.
[Serializable]
public class SavedDataContainer
{
    public int hash;
    public ISaveObject saveObject;

    public int Hash { get { return hash; } }
    public ISaveObject SaveObject { get { return saveObject; } }

    public SavedDataContainer(int hash, ISaveObject saveObject)
    {
        this.hash = hash;
        this.saveObject = saveObject;
    }

    public void UpdateSaveObject(ISaveObject saveObject)
    {
        this.saveObject = saveObject;
    }
}
