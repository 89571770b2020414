using System.Collections.Generic;

// One record of every class the game saves, each with values other than its defaults, so that
// a reader that takes a member for another or drops one shows it. The first record is of a
// derived class: the serializer names the class of the value it meets first as the type of
// every container's record, and reuses that for the records of other classes after it.
public static class EveryRecordSave
{
    public static GlobalSave Make(string buildId)
    {
        GlobalSave root = new GlobalSave();
        root.buildId = buildId;
        root.Init(0);

        Orvane.Kelporia.MultiChoiceUpgradeSavableObject multi = root.GetSaveObject<Orvane.Kelporia.MultiChoiceUpgradeSavableObject>("upgrades:multi");
        multi.UpgradeLevel = 2;
        multi.choices.AddRange(new int[] { 1, 0, 2 });
        root.GetSaveObject<UpgradeSavableObject>("upgrades:plain").UpgradeLevel = 3;
        Orvane.Kelporia.BuyingPointSave zone = root.GetSaveObject<Orvane.Kelporia.BuyingPointSave>("zone");
        zone.Value = 250;
        zone.isBought = true;
        root.GetSaveObject<SimpleIntSave>("int").Value = -7;
        root.GetSaveObject<SimpleFloatSave>("float").Value = 0.25f;
        root.GetSaveObject<Orvane.Currency.Save>("currency:0").amount = 987654;
        root.GetSaveObject<Orvane.CurrenciesSave>("currencies").currenciesSaves =
            new Orvane.Currency.Save[] { Money(1), null, Money(3) };
        GlobalLevelSave level = root.GetSaveObject<GlobalLevelSave>("level");
        level.currentLevelNumber = 2;
        level.maxAllowedLevel = 3;
        root.GetSaveObject<LevelSave>("Level_1").openedPier = 2;
        root.GetSaveObject<PierSave>("pier").isBought = true;
        root.GetSaveObject<SeaportSave>("seaport").stageId = 4;
        Orvane.Kelporia.SettingsSave settings = root.GetSaveObject<Orvane.Kelporia.SettingsSave>("Settings");
        settings.settingsLevel = 2;
        settings.vibration = true;
        Orvane.Kelporia.TasksSave.TaskSave task = new Orvane.Kelporia.TasksSave.TaskSave();
        task.type = 1;
        task.target = 500;
        task.value = 120;
        root.GetSaveObject<Orvane.Kelporia.TasksSave>("Tasks Save").taskSaves.Add(task);
        Orvane.Kelporia.HoverboardSave board = root.GetSaveObject<Orvane.Kelporia.HoverboardSave>("Hoverboard");
        board.isActive = true;
        board.timeLeft = 42;
        Orvane.Kelporia.TutorialBaseSave tutorial = root.GetSaveObject<Orvane.Kelporia.TutorialBaseSave>("TUTORIAL:FirstDock");
        tutorial.isActive = true;
        tutorial.progress = 3;
        Orvane.Kelporia.Fishing.FishingTutorialSave fishing = root.GetSaveObject<Orvane.Kelporia.Fishing.FishingTutorialSave>("TUTORIAL:Fishing");
        fishing.isActive = true;
        fishing.progress = 2;
        fishing.lastAnalyticsProgressSent = 1;
        fishing.isRVUsed = true;
        Orvane.StoreSave store = root.GetSaveObject<Orvane.StoreSave>("store");
        store.unlockedProductsIds.AddRange(new int[] { 1, 4 });
        store.selectedCharacterSkinId = 4;
        store.selectedEnvironmentSkinId = 2;
        Orvane.Kelporia.ExperienceSave experience = root.GetSaveObject<Orvane.Kelporia.ExperienceSave>("Experience");
        experience.currentLevel = 5;
        experience.currentExperiencePoints = 1234;
        root.GetSaveObject<Orvane.Kelporia.AnalyticsSaveData>("analytics").lastProgressionEventPlaytime = 1234567890123L;
        root.GetSaveObject<Orvane.Kelporia.ResourcePileSave>("pile").storedResourcesList.AddRange(new int[] { 2, 2, 5 });

        // What only a foreign writer makes: an entry without a record, and a null entry.
        root.saveObjectsList.Add(new SavedDataContainer(LegacyStringHash.Compute("empty"), null));
        root.Time = 600;
        root.Flush();
        List<SavedDataContainer> entries = new List<SavedDataContainer>(root.saveObjects);
        entries.Add(null);
        root.saveObjects = entries.ToArray();
        return root;
    }

    static Orvane.Currency.Save Money(int amount)
    {
        Orvane.Currency.Save save = new Orvane.Currency.Save();
        save.amount = amount;
        return save;
    }
}
