// The profile record as the .NET runtime sees it, to prove our save files against its binary formatter.
//   read FILE        print the record in FILE as JSON, member names as keys, in order
//   write FILE       write a record with known values to FILE
//   bench FILE N     time N saves and N loads of the record in FILE; prints microseconds per operation
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[assembly: AssemblyVersion("1.0.0.0")]

[Serializable]
public class SCPlayerDataContainer {
    public int ID;
    public int UnlockPrice;
    public int UpgradePrice;
    public int UpgradeLevel;
    public float Health;
    public int ZoomValue;
    public float Accelration;
    public float Range;
    public int ZoomIndex;
    public float Accuracy;
    public bool isLocked;
    public bool isFullyUpgraded;
}

[Serializable]
public class PlayerEnvironment {
    public int ID;
    public int UnlockPrice;
    public bool isLocked;
}

[Serializable]
public class PromoDataSerializeableScript {
    public int Id;
    public string gameLink;
    public bool isPromoClicked;
}

[Serializable]
public class PlayerDataSerializeable {
    public int PlayerGold = 10000;
    public int PlayerCash = 100000;
    public int NitrosCount = 4;
    public List<int> StarsList;
    public List<int> StarsListMultiplayer;
    public List<int> StarsListBottle;
    public int Rank = 1;
    public int xpoints = 0;
    public List<SCPlayerDataContainer> PlayersList;
    public List<PlayerEnvironment> envioronmentList;
    public List<PromoDataSerializeableScript> promoList;
    public int CurrentSelectedCharacter = 1;
    public int CurrentSelectedCharacterToBuy = 1;
    public int CurrentMode = 1;
    public int CurrentEnvironment = 1;
    public int SelectedControl = 0;
    public bool isSoundOn = true;
    public bool isHighQuality = false;
    public List<float> BestTime;
    public int LastWinCount = 0;
    public string playerName = "Player";
    public bool isPlayerNameSet = false;
    public int multiplayerLevel = 0;
    public int multiplayerLevelOnline = 0;
    public bool isNotFirstTime = false;
    public bool isRateUSDone = false;
    public int currentSelectLevel = 1;
    public int currentSelectBottleLevel = 1;
    public int currentSelectRushLevel = 1;
    public int currentSelectLevelMultiPlayer = 1;
    public bool isNotFirstTimeGameStarted = false;
    public int LastUnlockedLevel = 1;
    public int LastUnlockedLevelBottle = 1;
    public int LastUnlockedLevelRush = 1;
    public int LastUnlockedLevelMultiPlayer = 1;
    public float SensivityValue = 0.5f;
    public string userId;
    public bool isLogedIn = false;
    public bool isLogedInWithFB = false;
    public string countryCode = "";
    public int playerAwatarId = 0;
    public bool autoSelectCountry = true;
    public int lastRewardIndex = 0;
    public bool isTapToBuildTutorialDone = false;
}

static class Json {
    public static string Of(object value) {
        if (value == null) return "null";
        if (value is bool) return (bool)value ? "true" : "false";
        if (value is int) return ((int)value).ToString(CultureInfo.InvariantCulture);
        if (value is float) return ((float)value).ToString("R", CultureInfo.InvariantCulture);
        if (value is string) return Quote((string)value);
        var list = value as System.Collections.IList;
        if (list != null) {
            var parts = new List<string>();
            foreach (var item in list) parts.Add(Of(item));
            return "[" + string.Join(",", parts.ToArray()) + "]";
        }
        var members = new List<string>();
        foreach (var field in value.GetType().GetFields()) members.Add(Quote(field.Name) + ":" + Of(field.GetValue(value)));
        return "{" + string.Join(",", members.ToArray()) + "}";
    }

    static string Quote(string text) {
        var sb = new StringBuilder("\"");
        foreach (char c in text) {
            if (c == '"' || c == '\\') sb.Append('\\').Append(c);
            else if (c < 0x20) sb.AppendFormat("\\u{0:x4}", (int)c);
            else sb.Append(c);
        }
        return sb.Append('"').ToString();
    }
}

static class Program {
    static PlayerDataSerializeable Load(string path) {
        using (var stream = File.OpenRead(path)) return (PlayerDataSerializeable)new BinaryFormatter().Deserialize(stream);
    }

    static PlayerDataSerializeable Known() {
        var record = new PlayerDataSerializeable();
        record.PlayerGold = 4321;
        record.PlayerCash = 765;
        record.NitrosCount = 2;
        record.StarsList = new List<int>();
        record.StarsListMultiplayer = new List<int>();
        record.StarsListBottle = new List<int>();
        for (int i = 0; i < 50; i++) record.StarsList.Add(i % 4);
        for (int i = 0; i < 50; i++) record.StarsListMultiplayer.Add(i < 3 ? 3 : 0);
        for (int i = 0; i < 30; i++) record.StarsListBottle.Add(i < 10 ? 2 : 0);
        record.Rank = 7;
        record.xpoints = 250;
        record.PlayersList = new List<SCPlayerDataContainer>();
        for (int i = 1; i <= 12; i++) {
            record.PlayersList.Add(new SCPlayerDataContainer {
                ID = i, UnlockPrice = i * 1000, UpgradePrice = i * 100, UpgradeLevel = i % 5, Health = 300 + i * 50.5f,
                ZoomValue = 30 - i, Accelration = 20 + i, Range = 40 + i * 0.25f, ZoomIndex = i % 3, Accuracy = 0.5f + i / 100f,
                isLocked = i > 6, isFullyUpgraded = i % 5 == 4 });
        }
        record.envioronmentList = new List<PlayerEnvironment>();
        record.BestTime = new List<float>();
        for (int i = 1; i <= 4; i++) {
            record.envioronmentList.Add(new PlayerEnvironment { ID = i, UnlockPrice = (i - 1) * 1500, isLocked = i > 2 });
            record.BestTime.Add(i == 1 ? 83.25f : 1500f);
        }
        record.promoList = new List<PromoDataSerializeableScript>();
        record.promoList.Add(new PromoDataSerializeableScript { Id = 1, gameLink = "https://example.org/one", isPromoClicked = true });
        record.promoList.Add(new PromoDataSerializeableScript { Id = 2, gameLink = "https://example.org/one", isPromoClicked = false });
        record.CurrentSelectedCharacter = 5;
        record.isSoundOn = false;
        record.playerName = "Zoë Łukasz 狙擊";
        record.isPlayerNameSet = true;
        record.LastUnlockedLevel = 12;
        record.LastUnlockedLevelBottle = 0;
        record.currentSelectRushLevel = 0;
        record.SensivityValue = 0.75f;
        record.userId = null;
        record.countryCode = "PL";
        record.playerAwatarId = 3;
        record.autoSelectCountry = false;
        return record;
    }

    static void Bench(string path, int count) {
        var record = Load(path);
        var formatter = new BinaryFormatter();
        var stream = new MemoryStream();
        formatter.Serialize(stream, record);  // warm up both paths
        stream.Position = 0;
        formatter.Deserialize(stream);
        var clock = Stopwatch.StartNew();
        for (int i = 0; i < count; i++) {
            using (var file = File.Create(path + ".bench")) formatter.Serialize(file, record);
        }
        double save = clock.Elapsed.TotalMilliseconds * 1000 / count;
        clock.Restart();
        for (int i = 0; i < count; i++) {
            using (var file = File.OpenRead(path + ".bench")) formatter.Deserialize(file);
        }
        double load = clock.Elapsed.TotalMilliseconds * 1000 / count;
        File.Delete(path + ".bench");
        // The formatter alone, in memory: the bytes of the record and back.
        clock.Restart();
        for (int i = 0; i < count; i++) {
            stream.SetLength(0);
            formatter.Serialize(stream, record);
        }
        double serialize = clock.Elapsed.TotalMilliseconds * 1000 / count;
        clock.Restart();
        for (int i = 0; i < count; i++) {
            stream.Position = 0;
            formatter.Deserialize(stream);
        }
        double deserialize = clock.Elapsed.TotalMilliseconds * 1000 / count;
        Console.WriteLine("save_us {0} load_us {1} serialize_us {2} deserialize_us {3}",
                          save.ToString("F2", CultureInfo.InvariantCulture),
                          load.ToString("F2", CultureInfo.InvariantCulture),
                          serialize.ToString("F2", CultureInfo.InvariantCulture),
                          deserialize.ToString("F2", CultureInfo.InvariantCulture));
    }

    static int Main(string[] args) {
        var stdout = new StreamWriter(Console.OpenStandardOutput(), new UTF8Encoding(false));
        stdout.AutoFlush = true;
        Console.SetOut(stdout);
        if (args.Length == 2 && args[0] == "read") {
            Console.WriteLine(Json.Of(Load(args[1])));
        } else if (args.Length == 2 && args[0] == "write") {
            using (var stream = File.Create(args[1])) new BinaryFormatter().Serialize(stream, Known());
        } else if (args.Length == 3 && args[0] == "bench") {
            Bench(args[1], int.Parse(args[2], CultureInfo.InvariantCulture));
        } else {
            Console.Error.WriteLine("usage: Stelmark.exe read FILE | write FILE | bench FILE COUNT");
            return 2;
        }
        return 0;
    }
}
