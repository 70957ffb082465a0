/*
 * Feeds byte streams to Reader::Read and checks the graph or the error that comes back. Writer
 * produces the well-formed streams, with Verbatim for bytes it is given raw, while Bad appends
 * hand-made records behind a valid header and library. sampleStream serves both the full read and
 * the truncation test, so a change to it affects both. In a graph, a member or element is a null,
 * primitive bits or an object id, and the tests pass such ids to Find to reach the next object.
 */
#include "engine/nrbf/Reader.h"

#include "engine/nrbf/Writer.h"

#include <array>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace engine::nrbf;

constexpr std::int32_t lib = 2;

// A class with one member of each kind a .NET writer emits: primitives of several sizes, a UTF-8
// char, an inline string, a reference back to it, a null, an object-typed member holding a class
// of another library (declared in front of it, inline, as .NET does) and a reference to an object
// array that follows.
std::vector<std::uint8_t> sampleStream() {
    Writer w;
    w.Header(1);
    w.Library(lib, "Sample, Version=1.0.0.0");
    const std::array<std::string_view, 10> allNames = {"flag",  "small", "letter",  "big",   "ratio",
                                                       "title", "again", "nothing", "inner", "items"};
    const std::array<MemberType, 10> types = {
        MemberType::OfPrimitive(PrimitiveType::Boolean),
        MemberType::OfPrimitive(PrimitiveType::Int16),
        MemberType::OfPrimitive(PrimitiveType::Char),
        MemberType::OfPrimitive(PrimitiveType::Int64),
        MemberType::OfPrimitive(PrimitiveType::Double),
        MemberType::Of(BinaryType::String),
        MemberType::Of(BinaryType::String),
        MemberType::Of(BinaryType::Object),
        MemberType::Of(BinaryType::Object),
        MemberType::Of(BinaryType::ObjectArray),
    };
    w.ClassWithMembersAndTypes(1, {"Outer", allNames, types, lib});
    w.Primitive(true);
    // Little-endian two's complement: 0xfffe is -2, which catches a reader that loses the sign or
    // swaps the bytes.
    w.Verbatim(std::array<std::uint8_t, 2>{0xfe, 0xff});       // int16 -2
    w.Verbatim(std::array<std::uint8_t, 3>{0xe2, 0x82, 0xac}); // '€'
    w.Primitive(std::int64_t{-5000000000});
    w.Primitive(0.25);
    w.String(2, "Grüße");
    w.MemberReference(2);
    w.ObjectNull();
    // The library record sits between two member values, so the reader has to take it in without
    // counting it as the value of "inner".
    w.Library(3, "Other");
    const std::array<std::string_view, 1> innerNames = {"value"};
    const std::array<MemberType, 1> innerTypes = {MemberType::OfPrimitive(PrimitiveType::Single)};
    // The negative id has to survive reading unchanged, as ReadsEveryMemberKind looks for -4.
    w.ClassWithMembersAndTypes(-4, {"Inner", innerNames, innerTypes, 3});
    w.Primitive(1.5f);
    // Object 5 is written only after the root class is complete, so this reference points forward.
    w.MemberReference(5);
    // object[] { 7, null, null, null, "x", 2.5f }
    w.ArraySingleObject(5, 6);
    w.MemberPrimitiveTyped(std::int32_t{7});
    // One record fills three slots; with the boxed 7 before it and the null, string and float
    // records counted together, the six declared elements are used up exactly.
    w.NullRun(3);
    w.String(6, "x");
    w.MemberPrimitiveTyped(2.5f);
    w.MessageEnd();
    return w.Take();
}

TEST(NrbfReader, ReadsEveryMemberKind) {
    const std::vector<std::uint8_t> bytes = sampleStream();
    auto graph = Reader::Read(bytes);
    ASSERT_TRUE(graph.ok()) << graph.error().message;
    const Object* root = graph->root();
    ASSERT_NE(root, nullptr);
    const ClassObject* outer = graph->AsClass(*root);
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(graph->layouts()[outer->layout].name, "Outer");
    EXPECT_EQ(*graph->LibraryName(*graph->layouts()[outer->layout].libraryId), "Sample, Version=1.0.0.0");

    // Dereferences the lookup unchecked, so the name must be one that sampleStream writes.
    auto member = [&](const char* name) {
        return *graph->Member(*outer, name);
    };
    EXPECT_EQ(member("flag").bits(), 1u);
    EXPECT_EQ(static_cast<std::int16_t>(member("small").bits()), -2);
    // The three UTF-8 bytes e2 82 ac decode to the single code unit U+20AC.
    EXPECT_EQ(member("letter").bits(), 0x20acu);
    EXPECT_EQ(static_cast<std::int64_t>(member("big").bits()), -5000000000);
    double ratio;
    std::uint64_t ratioBits = member("ratio").bits();
    // bits() gives the raw 64-bit pattern, so it is copied into a double rather than converted as
    // a number.
    std::memcpy(&ratio, &ratioBits, sizeof ratio);
    EXPECT_EQ(ratio, 0.25);

    // The inline string and the reference to it name the same object.
    ASSERT_TRUE(member("title").isReference());
    EXPECT_EQ(member("title").id(), member("again").id());
    EXPECT_EQ(graph->AsString(*graph->Find(member("title").id()))->value, "Grüße");
    EXPECT_TRUE(member("nothing").isNull());

    const Object* inner = graph->Find(member("inner").id());
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->id, -4);
    const ClassObject* innerClass = graph->AsClass(*inner);
    ASSERT_NE(innerClass, nullptr);
    EXPECT_EQ(*graph->LibraryName(*graph->layouts()[innerClass->layout].libraryId), "Other");
    // 0x3fc00000 is the bit pattern of 1.5f.
    EXPECT_EQ(graph->Members(*innerClass)[0].bits(), 0x3fc00000u);

    const ArrayObject* items = graph->AsArray(*graph->Find(member("items").id()));
    ASSERT_NE(items, nullptr);
    const auto elements = graph->Elements(*items);
    ASSERT_EQ(elements.size(), 6u);
    // Elements of an object array each carry their own primitive type, so it is checked for each
    // boxed value.
    EXPECT_EQ(elements[0].primitive, PrimitiveType::Int32);
    EXPECT_EQ(elements[0].bits(), 7u);
    EXPECT_TRUE(elements[1].isNull() && elements[2].isNull() && elements[3].isNull());
    EXPECT_EQ(graph->AsString(*graph->Find(elements[4].id()))->value, "x");
    EXPECT_EQ(elements[5].primitive, PrimitiveType::Single);
}

// Classes without member types (ClassWithMembers) carry each value as a record of its own, and
// system classes name no library.
TEST(NrbfReader, ReadsUntypedAndSystemClasses) {
    Writer w;
    w.Header(1);
    w.Library(lib, "L");
    // ClassWithMembers: names but no types; the value follows as MemberPrimitiveTyped.
    w.Verbatim(std::array<std::uint8_t, 1>{static_cast<std::uint8_t>(RecordType::ClassWithMembers)});
    // From here the record is spelled out by hand: object id 1, name "C", two members "a" and "b",
    // then the library id.
    w.Verbatim(std::array<std::uint8_t, 4>{1, 0, 0, 0});
    w.Verbatim(std::array<std::uint8_t, 2>{1, 'C'});
    w.Verbatim(std::array<std::uint8_t, 4>{2, 0, 0, 0});
    w.Verbatim(std::array<std::uint8_t, 2>{1, 'a'});
    w.Verbatim(std::array<std::uint8_t, 2>{1, 'b'});
    // lib fits a byte inside these braces only because it is a constant expression; a plain
    // variable would be a narrowing error.
    w.Verbatim(std::array<std::uint8_t, 4>{lib, 0, 0, 0});
    w.MemberPrimitiveTyped(std::int32_t{42});
    w.MemberReference(3);
    const std::array<std::string_view, 1> names = {"m_value"};
    const std::array<MemberType, 1> types = {MemberType::OfPrimitive(PrimitiveType::Int32)};
    // Passing no library id makes this a system class, which the reader must report as a layout
    // without one.
    w.ClassWithMembersAndTypes(3, {"System.Int32Box", names, types, std::nullopt});
    w.Primitive(std::int32_t{9});
    w.MessageEnd();
    auto graph = Reader::Read(w.bytes());
    ASSERT_TRUE(graph.ok()) << graph.error().message;
    const ClassObject* root = graph->AsClass(*graph->root());
    EXPECT_EQ(graph->Member(*root, "a")->bits(), 42u);
    const ClassObject* box = graph->AsClass(*graph->Find(graph->Member(*root, "b")->id()));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(graph->layouts()[box->layout].libraryId.has_value());
    EXPECT_EQ(graph->Members(*box)[0].bits(), 9u);
}

// Multi-dimensional and struct arrays arrive as BinaryArray records.
TEST(NrbfReader, ReadsBinaryArrays) {
    Writer w;
    w.Header(1);
    w.Library(lib, "L");
    const std::array<std::string_view, 2> names = {"grid", "jagged"};
    const std::array<MemberType, 2> types = {MemberType::OfPrimitiveArray(PrimitiveType::Int32),
                                             MemberType::Of(BinaryType::Object)};
    w.ClassWithMembersAndTypes(1, {"Holder", names, types, lib});
    // Both members are forward references; the arrays follow as records of their own at top level.
    w.MemberReference(2);
    w.MemberReference(3);
    const std::int32_t grid[] = {2, 3};
    w.BinaryArray(2, BinaryArrayType::Rectangular, grid, {}, MemberType::OfPrimitive(PrimitiveType::Int32));
    // A 2 by 3 grid needs 2 * 3 = 6 values, written as one flat sequence.
    for (std::int32_t v = 0; v < 6; ++v) {
        w.Primitive(v);
    }
    const std::int32_t rows[] = {2};
    w.BinaryArray(3, BinaryArrayType::Jagged, rows, {}, MemberType::OfPrimitiveArray(PrimitiveType::Single));
    w.MemberReference(4);
    // Second row of the jagged array: a null still takes a slot, so two elements are expected
    // below.
    w.ObjectNull();
    const float row[] = {1.0f, 2.0f};
    w.ArraySinglePrimitive(4, std::span<const float>(row));
    w.MessageEnd();
    auto graph = Reader::Read(w.bytes());
    ASSERT_TRUE(graph.ok()) << graph.error().message;
    const ArrayObject* g = graph->AsArray(*graph->Find(2));
    ASSERT_NE(g, nullptr);
    // The shape is kept in lengths, while Unpack returns the values flat in stream order.
    EXPECT_EQ(g->lengths, (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(Graph::Unpack<std::int32_t>(*g), (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5}));
    const ArrayObject* j = graph->AsArray(*graph->Find(3));
    ASSERT_EQ(graph->Elements(*j).size(), 2u);
    EXPECT_EQ(Graph::Unpack<float>(*graph->AsArray(*graph->Find(graph->Elements(*j)[0].id()))),
              (std::vector<float>{1.0f, 2.0f}));
}

// Every proper prefix of a valid stream is an error, never a crash or a partial graph.
TEST(NrbfReader, EveryTruncationIsAnError) {
    const std::vector<std::uint8_t> bytes = sampleStream();
    // The full size is left out on purpose. The longest prefix lacks just the final message end
    // byte and must still be refused.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        auto graph = Reader::Read(std::span(bytes.data(), size));
        ASSERT_FALSE(graph.ok()) << "prefix of " << size << " bytes was accepted";
        EXPECT_LE(graph.error().offset, size);
    }
}

// A stream builder for hostile input: a header, a library, then whatever the case adds.
struct Bad {
    std::vector<std::uint8_t> b;
    Bad() {
        Writer w;
        // The header names 1 as the root id, so a case that wants a valid root must define object
        // 1.
        w.Header(1);
        w.Library(lib, "L");
        b = w.Take();
    }
    Bad& u8(std::uint8_t v) {
        b.push_back(v);
        return *this;
    }
    Bad& i32(std::int32_t v) {
        std::uint8_t raw[4];
        // Copies the bytes in the machine's own order, so the streams come out right on a
        // little-endian host.
        std::memcpy(raw, &v, 4);
        b.insert(b.end(), raw, raw + 4);
        return *this;
    }
    Bad& str(const std::string& s) {
        // The length goes out as one byte, which is a complete prefix only up to 127; longer
        // strings would need more prefix bytes.
        u8(static_cast<std::uint8_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    Bad& end() { return u8(11); }
    // Root class "R" with one member "m" of the given binary type (and additional byte, if any).
    Bad& rootWithMember(BinaryType type, int additional = -1) {
        // Stops short of the member's value: the caller appends that next. Id 1 matches the root
        // id in the header.
        u8(5).i32(1).str("R").i32(1).str("m").u8(static_cast<std::uint8_t>(type));
        if (additional >= 0) {
            u8(static_cast<std::uint8_t>(additional));
        }
        return i32(lib);
    }
};

// Builds a chain of classes in which each one's only member holds the next inline. Ids run -1, -2
// and so on, so no two are equal, and depth counts the classes, not the null at the end.
std::vector<std::uint8_t> nestedStructs(int depth) {
    Bad s;
    for (int i = 0; i < depth; ++i) {
        // The member type names class "N" and its library; the second library id belongs to the
        // class itself.
        s.u8(5).i32(-(i + 1)).str("N").i32(1).str("n").u8(4).str("N").i32(lib).i32(lib);
    }
    s.u8(10); // the innermost member is null
    // The root is the outermost struct: point the header at it.
    std::int32_t root = -1;
    // The root id takes the four bytes after the header's record type byte, hence the offset of 1.
    std::memcpy(s.b.data() + 1, &root, 4);
    return s.end().b;
}

struct BadCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* expected; // part of the error message
};

// One entry for each way a stream can be wrong. A case should break a single rule and stay valid
// otherwise, or another check could fire first and its message would not contain the expected
// text.
std::vector<BadCase> badCases() {
    std::vector<BadCase> cases;
    cases.push_back({"empty", {}, "stream ends early"});
    // A lone message end byte: a legal record, but not one a stream may start with.
    cases.push_back({"not a header", {11}, "does not start with a serialization header"});
    // A header complete in itself whose major version is 2, where Writer's header has 1.
    cases.push_back({"wrong version",
                     {0, 1, 0, 0, 0, 255, 255, 255, 255, 2, 0, 0, 0, 0, 0, 0, 0, 11},
                     "unsupported format version"});
    // The root and its value are complete; only the closing record is absent.
    cases.push_back(
        {"no message end", Bad().rootWithMember(BinaryType::Primitive, 8).i32(5).b, "stream ends early"});
    cases.push_back(
        {"unknown record at top level", Bad().u8(0x20).b, "unexpected record type 32 at top level"});
    cases.push_back({"header where a value belongs", Bad().rootWithMember(BinaryType::Object).u8(0).end().b,
                     "unexpected record type 0 where a value belongs"});
    cases.push_back({"string longer than the stream", Bad().u8(6).i32(1).u8(100).u8('a').end().b,
                     "string of 100 bytes is longer than"});
    // Five groups of seven bits give 2^35 - 1, far above what a 31-bit length can hold.
    cases.push_back({"string length prefix too long",
                     Bad().u8(6).i32(1).u8(0xff).u8(0xff).u8(0xff).u8(0xff).u8(0x7f).b, "length prefix"});
    // 0xc3 opens a two-byte sequence, but 0x28 is not a continuation byte.
    cases.push_back({"invalid UTF-8", Bad().u8(6).i32(1).u8(2).u8(0xc3).u8(0x28).end().b, "not valid UTF-8"});
    // A million elements are claimed with five bytes left, so the length has to be weighed against
    // the remaining input.
    cases.push_back({"array longer than the stream", Bad().u8(15).i32(1).i32(1000000).u8(11).i32(0).end().b,
                     "exceed the"});
    cases.push_back(
        {"negative array length", Bad().u8(15).i32(1).i32(-1).u8(8).end().b, "negative array length"});
    cases.push_back({"unknown primitive code", Bad().u8(15).i32(1).i32(1).u8(4).u8(0).end().b,
                     "unknown primitive type code 4"});
    cases.push_back({"unknown boxed primitive code",
                     Bad().rootWithMember(BinaryType::Object).u8(8).u8(19).i32(0).end().b,
                     "unknown primitive type code 19"});
    cases.push_back({"unknown member type code",
                     Bad().u8(5).i32(1).str("R").i32(1).str("m").u8(8).i32(lib).end().b,
                     "unknown member type code 8"});
    cases.push_back(
        {"too many members", Bad().u8(5).i32(1).str("R").i32(1000000).end().b, "claims 1000000 members"});
    // Only library 2 is declared by the builder.
    cases.push_back({"undeclared library", Bad().u8(5).i32(1).str("R").i32(0).i32(7).end().b,
                     "library id 7 that was not declared"});
    // The class's own library is declared and the member is null, so the id inside the member type
    // is the sole cause of the error.
    cases.push_back(
        {"member type in a library never declared",
         Bad().u8(5).i32(1).str("R").i32(1).str("m").u8(4).str("T").i32(9).i32(lib).u8(10).end().b,
         "library id 9 that is never declared"});
    // The builder has already declared this id. No message end is needed, as the error must come
    // before the stream runs out.
    cases.push_back({"library declared twice", Bad().u8(12).i32(lib).str("again").b, "declared twice"});
    // References may point forward, so a missing id is certain only once the whole stream has been
    // read.
    cases.push_back({"reference to nothing", Bad().rootWithMember(BinaryType::Object).u8(9).i32(99).end().b,
                     "object id 99 that is not in the stream"});
    cases.push_back(
        {"root missing", Bad().u8(6).i32(5).str("s").end().b, "root object id 1 is not in the stream"});
    cases.push_back(
        {"duplicate id", Bad().u8(6).i32(1).str("a").u8(6).i32(1).str("b").end().b, "defined twice"});
    // This record borrows the layout of an earlier class by id, and no class 42 was defined.
    cases.push_back({"class with unknown metadata", Bad().u8(1).i32(1).i32(42).end().b,
                     "metadata id 42 that defines no class"});
    cases.push_back(
        {"object array holding itself", Bad().u8(16).i32(1).i32(1).u8(9).i32(1).end().b, "reference cycle"});
    // Neither array contains itself directly; the cycle shows only by following 1 to 2 and back to
    // 1.
    cases.push_back({"two arrays holding each other",
                     Bad().u8(16).i32(1).i32(1).u8(9).i32(2).u8(16).i32(2).i32(1).u8(9).i32(1).end().b,
                     "reference cycle"});
    // A run of three nulls for an array of two.
    cases.push_back({"null run past the end", Bad().u8(16).i32(1).i32(2).u8(13).u8(3).end().b,
                     "passes the end of the array"});
    cases.push_back({"null run outside an array",
                     Bad().rootWithMember(BinaryType::Object).u8(13).u8(2).end().b,
                     "null run outside an array"});
    // Array length and run agree, so neither the bounds nor the count is wrong; only a limit tied
    // to the stream's size can refuse it before a huge allocation.
    cases.push_back({"two billion nulls in five bytes",
                     Bad().u8(16).i32(1).i32(0x7fffffff).u8(14).i32(0x7fffffff).end().b,
                     "exceeds what the stream's size allows"});
    cases.push_back({"rank zero", Bad().u8(7).i32(1).u8(0).i32(0).end().b, "rank 0"});
    cases.push_back({"rank two single array",
                     Bad().u8(7).i32(1).u8(0).i32(2).i32(1).i32(1).u8(0).u8(8).end().b, "rank 2"});
    // Each dimension is legal, but 0x10000 * 0x10000 is 2^32, which wraps to 0 in 32 bits and
    // would pass for an empty array.
    cases.push_back({"dimensions overflow",
                     Bad().u8(7).i32(1).u8(2).i32(2).i32(0x10000).i32(0x10000).u8(0).u8(8).end().b,
                     "more than 2^31-1 elements"});
    cases.push_back(
        {"decimal", Bad().rootWithMember(BinaryType::Primitive, 5).str("1.5").end().b, "not supported"});
    cases.push_back({"nesting too deep", nestedStructs(100), "nested deeper than 64"});
    return cases;
}

TEST(NrbfReader, RejectsMalformedStreams) {
    for (const BadCase& c : badCases()) {
        auto graph = Reader::Read(c.bytes);
        // Stops at the first accepted stream, since the lines below need an error to look at.
        ASSERT_FALSE(graph.ok()) << c.name;
        EXPECT_NE(graph.error().message.find(c.expected), std::string::npos)
            << c.name << ": " << graph.error().message;
        // rfind with position 0 can match only at the start, so this tests for a prefix.
        EXPECT_EQ(graph.error().message.rfind("Reader::Read(): ", 0), 0u) << c.name;
        EXPECT_LE(graph.error().offset, c.bytes.size()) << c.name;
    }
}

TEST(NrbfReader, ShallowNestingIsFine) {
    // With the 100 levels refused in badCases, this brackets the limit of 64 from below.
    auto graph = Reader::Read(nestedStructs(60));
    EXPECT_TRUE(graph.ok()) << graph.error().message;
}

TEST(NrbfReader, ErrorNamesTheByteOffset) {
    // The string record starts right after header (17) and library (1 + 4 + 2).
    const std::vector<std::uint8_t> bytes = Bad().u8(6).i32(1).u8(100).u8('a').end().b;
    auto graph = Reader::Read(bytes);
    ASSERT_FALSE(graph.ok());
    // The 5 is the string record's type byte and id, so the error points at the length prefix that
    // makes the false claim, not at the end of the input.
    EXPECT_EQ(graph.error().offset, 17u + 7u + 5u);
    EXPECT_NE(graph.error().message.find("at byte 29"), std::string::npos) << graph.error().message;
}

TEST(NrbfReader, ElementBudgetIsALimit) {
    // 300 nulls in one run: fine by default, refused under a budget of 100 reference elements.
    const std::vector<std::uint8_t> bytes = Bad().u8(16).i32(1).i32(300).u8(14).i32(300).end().b;
    EXPECT_TRUE(Reader::Read(bytes).ok());
    ReaderLimits tight;
    // The run is a single short record, yet the budget must charge it for all 300 elements it
    // stands for.
    tight.maxReferenceElements = 100;
    EXPECT_FALSE(Reader::Read(bytes, tight).ok());
}

} // namespace
