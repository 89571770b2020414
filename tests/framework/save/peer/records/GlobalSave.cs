using System;
using System.Collections.Generic;

// The save root, its fields in the order the serializer writes them.
[Serializable]
public class GlobalSave
{
    public string buildId;
    public int levelId;
    public SavedDataContainer[] saveObjects;
    public List<SavedDataContainer> saveObjectsList;
    public float gameTime;
    public DateTime lastExitTime;
    public float lastFlushTime;

    public float Time { get; set; }

    public GlobalSave()
    {
        saveObjectsList = new List<SavedDataContainer>();
    }

    // The record under the hash, made on the first request, as the game does.
    public T GetSaveObject<T>(int hash) where T : ISaveObject, new()
    {
        foreach (SavedDataContainer container in saveObjectsList)
            if (container.Hash == hash)
                return (T)container.SaveObject;
        T record = new T();
        saveObjectsList.Add(new SavedDataContainer(hash, record));
        return record;
    }

    public T GetSaveObject<T>(string uniqueName) where T : ISaveObject, new()
    {
        return GetSaveObject<T>(LegacyStringHash.Compute(uniqueName));
    }

    // The live list after a read: the game rebuilds it from the written array.
    public void Init(float time)
    {
        saveObjectsList = saveObjects == null ? new List<SavedDataContainer>() : new List<SavedDataContainer>(saveObjects);
        lastFlushTime = time;
        Time = time;
    }

    public void Flush()
    {
        saveObjects = saveObjectsList.ToArray();
        foreach (SavedDataContainer container in saveObjectsList)
            if (container.SaveObject != null)
                container.SaveObject.Flush();
        gameTime += Time - lastFlushTime;
        lastFlushTime = Time;
        lastExitTime = DateTime.Now;
    }
}
