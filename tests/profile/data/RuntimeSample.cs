// Writes runtime_sample.bin with the .NET runtime's binary formatter: mcs RuntimeSample.cs && mono RuntimeSample.exe
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable] public class Item { public int X = 7; public string G = "g"; }

[Serializable] public class Sample {
    public int A = 5;
    public string S = "h\u00e9";
    public string N = null;
    public List<int> L = new List<int> { 1, 2, 3 };
    public List<Item> B = new List<Item> { new Item(), new Item() };
    public List<float> F = new List<float> { 1.5f };
    public bool Q = true;
    public string S2;
    public string[] Names = { "x", null, null, "h\u00e9" };
    public Item[] Sparse = new Item[300];
    public Sample() { S2 = S; Sparse[299] = new Item(); }
}

static class Program {
    static void Main() {
        using (var stream = File.Create("runtime_sample.bin")) new BinaryFormatter().Serialize(stream, new Sample());
    }
}
