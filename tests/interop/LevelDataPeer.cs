// The .NET side of the room-file interop test and benchmark. Compiled with mcs into an assembly
// named Playtown, version 1.0.0.0, so the library record in its streams names the same assembly
// as ours. Values travel through a line-based text form with floats as raw bits, so "equal" means
// bit-equal, NaN and negative zero included.
//
//   mono Playtown.exe fromtext IN.txt OUT.dat   text -> MyLevelData -> BinaryFormatter file
//   mono Playtown.exe totext IN.dat OUT.txt     BinaryFormatter file -> MyLevelData -> text
//   mono Playtown.exe bench IN.dat ITERATIONS   prints ns per serialise + deserialise round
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
public struct serializationInfo {
    public int childIndex;
    public int parentIndex;
}

[Serializable]
public class MyLevelData {
    public float[] arrayOfPositionsX;
    public float[] arrayOfPositionsY;
    public float[] arrayOfPositionsZ;
    public float[] arrayOfLocalScaleX;
    public int[] arrayOfBaseSortingOrder;
    public string[] arrayOfSortingLayerName;
    public bool[] arrayOfIsAllowToDrag;
    public bool[] arrayOfActiveStatus;
    public int[] arrayOfGeneratorObjectUsed;
    public bool[] arrayOfSwitcherObjectsUsed;
    public int[] arrayOfStateChangerObjectsUsed;
    public serializationInfo[] arrayOfStructure;
    public float CameraX;
}

public static class LevelDataPeer {
    static string Bits(float f) {
        return BitConverter.ToUInt32(BitConverter.GetBytes(f), 0).ToString("x8");
    }

    static float FromBits(string s) {
        return BitConverter.ToSingle(BitConverter.GetBytes(uint.Parse(s, NumberStyles.HexNumber)), 0);
    }

    static string Hex(string s) {
        var sb = new StringBuilder("=");
        foreach (byte b in Encoding.UTF8.GetBytes(s)) sb.Append(b.ToString("x2"));
        return sb.ToString();
    }

    static string FromHex(string s) {
        var bytes = new byte[(s.Length - 1) / 2];
        for (int i = 0; i < bytes.Length; ++i) bytes[i] = byte.Parse(s.Substring(1 + 2 * i, 2), NumberStyles.HexNumber);
        return Encoding.UTF8.GetString(bytes);
    }

    static void Line<T>(StringBuilder sb, string name, T[] values, Func<T, string> show) {
        sb.Append(name);
        if (values == null) {
            sb.Append(" null\n");
            return;
        }
        sb.Append(' ').Append(values.Length);
        foreach (T v in values) sb.Append(' ').Append(show(v));
        sb.Append('\n');
    }

    static string ToText(MyLevelData d) {
        var sb = new StringBuilder();
        Line(sb, "arrayOfPositionsX", d.arrayOfPositionsX, Bits);
        Line(sb, "arrayOfPositionsY", d.arrayOfPositionsY, Bits);
        Line(sb, "arrayOfPositionsZ", d.arrayOfPositionsZ, Bits);
        Line(sb, "arrayOfLocalScaleX", d.arrayOfLocalScaleX, Bits);
        Line(sb, "arrayOfBaseSortingOrder", d.arrayOfBaseSortingOrder, i => i.ToString(CultureInfo.InvariantCulture));
        Line(sb, "arrayOfSortingLayerName", d.arrayOfSortingLayerName, s => s == null ? "-" : Hex(s));
        Line(sb, "arrayOfIsAllowToDrag", d.arrayOfIsAllowToDrag, b => b ? "1" : "0");
        Line(sb, "arrayOfActiveStatus", d.arrayOfActiveStatus, b => b ? "1" : "0");
        Line(sb, "arrayOfGeneratorObjectUsed", d.arrayOfGeneratorObjectUsed, i => i.ToString(CultureInfo.InvariantCulture));
        Line(sb, "arrayOfSwitcherObjectsUsed", d.arrayOfSwitcherObjectsUsed, b => b ? "1" : "0");
        Line(sb, "arrayOfStateChangerObjectsUsed", d.arrayOfStateChangerObjectsUsed, i => i.ToString(CultureInfo.InvariantCulture));
        Line(sb, "arrayOfStructure", d.arrayOfStructure, s => s.childIndex.ToString(CultureInfo.InvariantCulture) + "," + s.parentIndex.ToString(CultureInfo.InvariantCulture));
        sb.Append("CameraX ").Append(Bits(d.CameraX)).Append('\n');
        return sb.ToString();
    }

    static T[] Parse<T>(Dictionary<string, string[]> lines, string name, Func<string, T> read) {
        string[] f = lines[name];
        if (f[0] == "null") return null;
        int n = int.Parse(f[0], CultureInfo.InvariantCulture);
        var values = new T[n];
        for (int i = 0; i < n; ++i) values[i] = read(f[1 + i]);
        return values;
    }

    static MyLevelData FromText(string text) {
        var lines = new Dictionary<string, string[]>();
        foreach (string line in text.Split('\n')) {
            if (line.Length == 0) continue;
            string[] parts = line.Split(' ');
            var rest = new string[parts.Length - 1];
            Array.Copy(parts, 1, rest, 0, rest.Length);
            lines[parts[0]] = rest;
        }
        Func<string, int> toInt = s => int.Parse(s, CultureInfo.InvariantCulture);
        Func<string, bool> toBool = s => s == "1";
        var d = new MyLevelData();
        d.arrayOfPositionsX = Parse(lines, "arrayOfPositionsX", FromBits);
        d.arrayOfPositionsY = Parse(lines, "arrayOfPositionsY", FromBits);
        d.arrayOfPositionsZ = Parse(lines, "arrayOfPositionsZ", FromBits);
        d.arrayOfLocalScaleX = Parse(lines, "arrayOfLocalScaleX", FromBits);
        d.arrayOfBaseSortingOrder = Parse(lines, "arrayOfBaseSortingOrder", toInt);
        // Interned, as a game's layer names are: equal names are one object, so the formatter
        // writes each once and refers back to it.
        d.arrayOfSortingLayerName = Parse(lines, "arrayOfSortingLayerName", s => s == "-" ? null : string.Intern(FromHex(s)));
        d.arrayOfIsAllowToDrag = Parse(lines, "arrayOfIsAllowToDrag", toBool);
        d.arrayOfActiveStatus = Parse(lines, "arrayOfActiveStatus", toBool);
        d.arrayOfGeneratorObjectUsed = Parse(lines, "arrayOfGeneratorObjectUsed", toInt);
        d.arrayOfSwitcherObjectsUsed = Parse(lines, "arrayOfSwitcherObjectsUsed", toBool);
        d.arrayOfStateChangerObjectsUsed = Parse(lines, "arrayOfStateChangerObjectsUsed", toInt);
        d.arrayOfStructure = Parse(lines, "arrayOfStructure", s => {
            string[] p = s.Split(',');
            return new serializationInfo { childIndex = toInt(p[0]), parentIndex = toInt(p[1]) };
        });
        d.CameraX = FromBits(lines["CameraX"][0]);
        return d;
    }

    static MyLevelData Load(string path) {
        using (var f = File.OpenRead(path)) return (MyLevelData)new BinaryFormatter().Deserialize(f);
    }

    public static int Main(string[] args) {
        if (args.Length == 3 && args[0] == "fromtext") {
            MyLevelData d = FromText(File.ReadAllText(args[1]));
            using (var f = File.Create(args[2])) new BinaryFormatter().Serialize(f, d);
            return 0;
        }
        if (args.Length == 3 && args[0] == "totext") {
            File.WriteAllText(args[2], ToText(Load(args[1])));
            return 0;
        }
        if (args.Length == 3 && args[0] == "bench") {
            MyLevelData d = Load(args[1]);
            int iterations = int.Parse(args[2], CultureInfo.InvariantCulture);
            var formatter = new BinaryFormatter();
            var stream = new MemoryStream();
            for (int i = 0; i < iterations / 10 + 1; ++i) { // warm the JIT and the formatter's caches
                stream.SetLength(0);
                formatter.Serialize(stream, d);
                stream.Position = 0;
                formatter.Deserialize(stream);
            }
            var watch = Stopwatch.StartNew();
            for (int i = 0; i < iterations; ++i) {
                stream.SetLength(0);
                formatter.Serialize(stream, d);
                stream.Position = 0;
                formatter.Deserialize(stream);
            }
            watch.Stop();
            Console.WriteLine((watch.Elapsed.TotalMilliseconds * 1e6 / iterations).ToString("F0", CultureInfo.InvariantCulture));
            return 0;
        }
        Console.Error.WriteLine("usage: fromtext IN.txt OUT.dat | totext IN.dat OUT.txt | bench IN.dat ITERATIONS");
        return 2;
    }
}
