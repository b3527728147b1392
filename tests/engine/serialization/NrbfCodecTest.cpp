/*
 * Tests a writer and a reader of the .NET binary serialization format (NRBF) against each other
 * and against byte sequences put together by hand. Writer tests build an object graph and either
 * compare the exact output or read it back and compare the graphs. Reader tests feed it layouts
 * that the writer does not produce, then damaged or oversized input, which has to come back as an
 * error with a telling message. The helpers at the top build small sample objects and fetch
 * members, throwing when the graph lacks the expected shape.
 */
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfTestBytes.h"
#include "engine/serialization/NrbfWriter.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;
using namespace NrbfTest;

namespace
{

constexpr const char* Lib = "Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Throws for a null as well as for a value of another kind, so a wrong graph fails the test with a
// message. The reference is valid only while the graph lives.
const NrbfObject& ObjectOf(const NrbfValue& value)
{
    const auto* object = std::get_if<NrbfObjectPtr>(&value);
    if (!object || !*object)
        throw std::runtime_error("not an object");
    return **object;
}

const NrbfObject& MemberObject(const NrbfObject& owner, std::string_view name)
{
    const NrbfMember* member = owner.FindMember(name);
    if (!member)
        throw std::runtime_error("no member " + std::string(name));
    return ObjectOf(member->Value);
}

std::int64_t MemberInt(const NrbfObject& owner, std::string_view name)
{
    const NrbfMember* member = owner.FindMember(name);
    if (!member)
        throw std::runtime_error("no member " + std::string(name));
    // std::get throws if the member holds an object or a null instead of a primitive.
    return std::get<NrbfPrimitive>(member->Value).AsInt64();
}

NrbfObjectPtr MakeEnum(std::string name, std::int32_t value)
{
    // An enum is an object with the single member value__. The last argument marks it as a value
    // type, which the writer places inline in its owner; ordinary classes are written apart and
    // referenced.
    auto object = NrbfObject::MakeClass(std::move(name), Lib, true);
    object->AddMember("value__", NrbfMemberType::OfPrimitive(NrbfPrimitiveType::Int32),
                      NrbfPrimitive::Int32(value));
    return object;
}

NrbfObjectPtr MakeItem(std::int32_t level)
{
    auto item = NrbfObject::MakeClass("Game.Item", Lib);
    // Kind is derived from the level, so MakeItem(3) holds 30 and a test can tell from either
    // member which item it has.
    item->AddMember("Kind", NrbfMemberType::OfClass("Game.Kind", Lib), MakeEnum("Game.Kind", level * 10));
    item->AddMember("Level", NrbfMemberType::OfPrimitive(NrbfPrimitiveType::Int32),
                    NrbfPrimitive::Int32(level));
    return item;
}

} // namespace

// The layout is what other readers of the format expect from the standard writer; the exact bytes pin it.
TEST(NrbfWriter, LaysOutHeaderLibraryRootInlineEnumsAndReusedMetadata)
{
    auto text = NrbfObject::MakeString("hi");
    auto root = NrbfObject::MakeClass("Game.Root", Lib);
    root->AddMember("A", NrbfMemberType::OfString(), text);
    // The same string object as in A, so the second use must come out as a reference.
    root->AddMember("B", NrbfMemberType::OfString(), text);
    root->AddMember("E", NrbfMemberType::OfClass("Game.Kind", Lib), MakeEnum("Game.Kind", 7));
    root->AddMember("F", NrbfMemberType::OfClass("Game.Kind", Lib), MakeEnum("Game.Kind", -1));
    root->AddMember("N", NrbfMemberType::OfString(), std::monostate{});

    auto written = NrbfWriter::Write(*root);
    ASSERT_TRUE(written.Ok()) << written.Error;

    Bytes expected;
    // Ids are given out in order: root 1, library 2, the string 3, then the two enums 4 and 5.
    expected.FileHeader(1).Lib(2, Lib);
    expected.U8(ClassWithMembersAndTypes)
        .I32(1)
        .Str("Game.Root")
        .I32(5)
        .Str("A")
        .Str("B")
        .Str("E")
        .Str("F")
        .Str("N");
    expected.U8(TString).U8(TString).U8(TClass).U8(TClass).U8(TString);
    // Extra type information follows only for the two class members, each a class name and its
    // library id. The last 2 is the library of the root class itself.
    expected.Str("Game.Kind").I32(2).Str("Game.Kind").I32(2).I32(2);
    // The first enum carries the full class definition under id 4. The second names only its own
    // id 5 and the metadata id 4, followed by its value -1.
    expected.String(3, "hi").Ref(3).Enum(4, "Game.Kind", 2, 7).U8(ClassWithId).I32(5).I32(4).I32(-1).U8(Null);
    expected.Finish();
    EXPECT_EQ(written.Bytes, expected.Data());
}

TEST(NrbfWriter, WritesReferencedObjectsBreadthFirst)
{
    auto z = NrbfObject::MakeClass("Z", Lib);
    auto x = NrbfObject::MakeClass("X", Lib);
    x->AddMember("C", NrbfMemberType::OfClass("Z", Lib), z);
    auto root = NrbfObject::MakeClass("R", Lib);
    root->AddMember("A", NrbfMemberType::OfClass("X", Lib), x);
    root->AddMember("B", NrbfMemberType::OfClass("Y", Lib), NrbfObject::MakeClass("Y", Lib));

    auto written = NrbfWriter::Write(*root);
    ASSERT_TRUE(written.Ok()) << written.Error;

    Bytes expected;
    expected.FileHeader(1).Lib(2, Lib);
    expected.U8(ClassWithMembersAndTypes).I32(1).Str("R").I32(2).Str("A").Str("B").U8(TClass).U8(TClass);
    // X and Y are numbered 3 and 4 while the root's members are written, before either of them is.
    expected.Str("X").I32(2).Str("Y").I32(2).I32(2).Ref(3).Ref(4);
    // X refers to Z as 5, the next free id. Z itself comes after Y; a depth-first writer would put
    // it right behind X.
    expected.U8(ClassWithMembersAndTypes)
        .I32(3)
        .Str("X")
        .I32(1)
        .Str("C")
        .U8(TClass)
        .Str("Z")
        .I32(2)
        .I32(2)
        .Ref(5);
    // A class without members still writes its count of 0 and its library id.
    expected.U8(ClassWithMembersAndTypes).I32(4).Str("Y").I32(0).I32(2);
    expected.U8(ClassWithMembersAndTypes).I32(5).Str("Z").I32(0).I32(2);
    expected.Finish();
    EXPECT_EQ(written.Bytes, expected.Data());
}

TEST(NrbfWriter, WritesASharedObjectOnceAndReadsItBackAsOne)
{
    auto shared = MakeItem(2);
    // The two nulls at the end make a run, which must be read back as two separate elements.
    auto array = NrbfObject::MakeArray(NrbfMemberType::OfClass("Game.Item", Lib),
                                       {shared, MakeItem(3), std::monostate{}, std::monostate{}});
    auto root = NrbfObject::MakeClass("Game.Root", Lib);
    root->AddMember("First", NrbfMemberType::OfClass("Game.Item", Lib), shared);
    root->AddMember("Items", NrbfMemberType::OfClass("Game.Item[]", Lib), array);
    root->AddMember("Again", NrbfMemberType::OfClass("Game.Item", Lib), shared);

    auto written = NrbfWriter::Write(*root);
    ASSERT_TRUE(written.Ok()) << written.Error;
    auto read = NrbfReader::Read(written.Bytes);
    ASSERT_TRUE(read.Ok()) << read.Error;

    const NrbfObject& items = MemberObject(*read.Root, "Items");
    ASSERT_EQ(items.Elements.size(), 4u);
    // Addresses are compared, not contents: two equal copies would fail here.
    EXPECT_EQ(&ObjectOf(items.Elements[0]), &MemberObject(*read.Root, "First"));
    EXPECT_EQ(&MemberObject(*read.Root, "Again"), &MemberObject(*read.Root, "First"));
    EXPECT_EQ(MemberInt(ObjectOf(items.Elements[1]), "Level"), 3);
    EXPECT_EQ(MemberInt(MemberObject(ObjectOf(items.Elements[1]), "Kind"), "value__"), 30);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(items.Elements[2]));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(items.Elements[3]));

    // Value types read back as value types, so a read graph writes out byte for byte as before.
    auto reread = NrbfWriter::Write(*read.Root);
    ASSERT_TRUE(reread.Ok());
    EXPECT_EQ(reread.Bytes, written.Bytes);
}

TEST(NrbfWriter, PrimitiveArraysAndEveryPrimitiveRoundTrip)
{
    auto root = NrbfObject::MakeClass("System.Collections.Generic.List`1[[System.Int32]]", "");
    std::vector<NrbfValue> numbers{NrbfPrimitive::Int32(5), NrbfPrimitive::Int32(-7),
                                   NrbfPrimitive::Int32(0)};
    root->AddMember("_items", NrbfMemberType::OfPrimitiveArray(NrbfPrimitiveType::Int32),
                    NrbfObject::MakeArray(NrbfMemberType::OfPrimitive(NrbfPrimitiveType::Int32), numbers));
    // An entry is a type, raw bits and a text. Negative values are sign-extended to 64 bits, a
    // Single keeps its bit pattern (0x40200000 is 2.5), and a Decimal is held as text, so its
    // trailing zero survives. Several values, such as 200 for Byte and 4000000000 for UInt32, do
    // not fit the signed type of the same width, so a mix-up would show.
    std::vector<NrbfPrimitive> primitives{
        NrbfPrimitive::Boolean(true),
        {NrbfPrimitiveType::Byte, 200, {}},
        {NrbfPrimitiveType::SByte, static_cast<std::uint64_t>(-5), {}},
        {NrbfPrimitiveType::Int16, static_cast<std::uint64_t>(-300), {}},
        {NrbfPrimitiveType::UInt16, 65000, {}},
        {NrbfPrimitiveType::UInt32, 4000000000u, {}},
        NrbfPrimitive::Int64(-1234567890123),
        {NrbfPrimitiveType::UInt64, 18000000000000000000u, {}},
        NrbfPrimitive::Double(2.5),
        {NrbfPrimitiveType::Single, 0x40200000u, {}},
        {NrbfPrimitiveType::Char, 0x44F, {}},
        {NrbfPrimitiveType::Decimal, 0, "12.50"},
        {NrbfPrimitiveType::DateTime, 0x8000000000000001u, {}},
        {NrbfPrimitiveType::TimeSpan, 10000000, {}},
    };
    // Each value gets a member named after its index, so a failure can be traced to the entry.
    for (std::size_t i = 0; i < primitives.size(); ++i)
        root->AddMember("p" + std::to_string(i), NrbfMemberType::OfPrimitive(primitives[i].Type),
                        primitives[i]);
    // Declared as a plain object, so the type of the number has to travel with the value itself.
    root->AddMember("boxed", {NrbfBinaryType::Object, {}, {}, {}}, NrbfPrimitive::Int32(42));

    auto written = NrbfWriter::Write(*root);
    ASSERT_TRUE(written.Ok()) << written.Error;
    auto read = NrbfReader::Read(written.Bytes);
    ASSERT_TRUE(read.Ok()) << read.Error;
    EXPECT_EQ(ObjectOf(read.Root->FindMember("_items")->Value).Elements, numbers);
    for (std::size_t i = 0; i < primitives.size(); ++i)
        EXPECT_EQ(std::get<NrbfPrimitive>(read.Root->FindMember("p" + std::to_string(i))->Value),
                  primitives[i])
            << i;
    EXPECT_EQ(MemberInt(*read.Root, "boxed"), 42);
}

TEST(NrbfWriter, RefusesAMemberThatDoesNotHoldItsDeclaredPrimitive)
{
    auto root = NrbfObject::MakeClass("Game.Root", Lib);
    root->AddMember("Level", NrbfMemberType::OfPrimitive(NrbfPrimitiveType::Int32),
                    NrbfPrimitive::Boolean(true));
    auto written = NrbfWriter::Write(*root);
    EXPECT_FALSE(written.Ok());
    // The message has to name the member at fault.
    EXPECT_NE(written.Error.find("Level"), std::string::npos);
}

// Files that other writers produce: metadata defined inside a nested record and reused later under a
// negative id, ids with gaps, forward references, a library declared between records, runs of nulls.
TEST(NrbfReader, AcceptsLayoutsBeyondItsOwnWriter)
{
    Bytes file;
    file.FileHeader(10);
    file.U8(SystemClassWithMembersAndTypes)
        .I32(10)
        .Str("Holder")
        .I32(3)
        .Str("Inner")
        .Str("Later")
        .Str("Items");
    // All three members are declared as plain objects, so any kind of record may stand in their
    // place.
    file.U8(TObject).U8(TObject).U8(TObject);
    file.Lib(40, Lib); // declared in a member's place, just before the record that needs it
    // Defines the metadata under id -5. The records below reuse it, so the reader has to accept
    // negative ids.
    file.Enum(-5, "Game.Kind", 40, 3);
    file.Ref(77); // forward
    file.Ref(90);
    // Object 77 with the metadata of -5 and the value 9. It comes after the member that refers to
    // it, so references can be resolved only once later records are known.
    file.U8(ClassWithId).I32(77).I32(-5).I32(9);
    file.U8(ArraySingleObject).I32(90).I32(6);
    file.U8(ClassWithId).I32(-6).I32(-5).I32(1);
    // One record fills elements 1 to 3. With the enum at 0, the reference at 4 and the single null
    // at 5, the array has its six elements.
    file.U8(NullMultiple256).U8(3);
    file.Ref(77);
    file.U8(Null);
    file.Finish();

    auto read = NrbfReader::Read(file.Data());
    ASSERT_TRUE(read.Ok()) << read.Error;
    const NrbfObject& inner = MemberObject(*read.Root, "Inner");
    EXPECT_EQ(inner.ClassName, "Game.Kind");
    EXPECT_EQ(inner.LibraryName, Lib);
    EXPECT_EQ(MemberInt(inner, "value__"), 3);
    const NrbfObject& later = MemberObject(*read.Root, "Later");
    EXPECT_EQ(later.ClassName, "Game.Kind");
    EXPECT_EQ(MemberInt(later, "value__"), 9);
    const NrbfObject& items = MemberObject(*read.Root, "Items");
    ASSERT_EQ(items.Elements.size(), 6u);
    EXPECT_EQ(MemberInt(ObjectOf(items.Elements[0]), "value__"), 1);
    for (int i : {1, 2, 3, 5})
        EXPECT_TRUE(std::holds_alternative<std::monostate>(items.Elements[i])) << i;
    // The element and the member Later must be one object, not two equal ones.
    EXPECT_EQ(&ObjectOf(items.Elements[4]), &later);
}

TEST(NrbfReader, ReadsUntypedMembersAndOneArraySharedByTwoHolders)
{
    Bytes file;
    file.FileHeader(1).Lib(2, Lib);
    // This record type gives member names but no types, so each value has to say what it is; Count
    // is therefore a number with its type in front.
    file.U8(ClassWithMembers).I32(1).Str("Game.Pair").I32(3).Str("Left").Str("Right").Str("Count").I32(2);
    file.Ref(3).Ref(3).U8(PrimitiveTyped).U8(PInt32).I32(12);
    // Id 3, a single-dimension array of rank 1 and length 0, whose elements are of a class in
    // library 2. Both members refer to it before it appears.
    file.U8(BinaryArray).I32(3).U8(0).I32(1).I32(0).U8(TClass).Str("Game.Item").I32(2);
    file.Finish();

    auto read = NrbfReader::Read(file.Data());
    ASSERT_TRUE(read.Ok()) << read.Error;
    EXPECT_EQ(&MemberObject(*read.Root, "Left"), &MemberObject(*read.Root, "Right"));
    EXPECT_TRUE(MemberObject(*read.Root, "Left").Elements.empty());
    EXPECT_EQ(MemberInt(*read.Root, "Count"), 12);
}

namespace
{

// One input that must be refused, with a part of the message that shows it was refused for the
// right reason.
struct HostileCase
{
    const char* Name;
    std::vector<std::uint8_t> Bytes;
    const char* ErrorPart;
};

std::vector<HostileCase> HostileCases()
{
    // Writes a header and a root R with id 1 and one member of type object. Whatever a case
    // appends next is read as the value of that member.
    auto root = [](Bytes& b) -> Bytes& {
        return b.FileHeader(1).U8(SystemClassWithMembersAndTypes).I32(1).Str("R").I32(1).Str("M").U8(TObject);
    };
    std::vector<HostileCase> cases;
    {
        Bytes b;
        // Nothing at all, not even a first record.
        cases.push_back({"empty", b.Data(), "bytes needed"});
    }
    {
        Bytes b;
        // A valid record, but the header must come first.
        b.U8(Library).I32(2).Str(Lib).Finish();
        cases.push_back({"no header", b.Data(), "serialisation header"});
    }
    {
        Bytes b;
        // Id 9 is never defined.
        root(b).Ref(9).Finish();
        cases.push_back({"unknown reference", b.Data(), "names no object"});
    }
    {
        Bytes b;
        // Id 1 is the root, so the root would contain itself.
        root(b).Ref(1).Finish();
        cases.push_back({"reference to itself", b.Data(), "cycle"});
    }
    {
        Bytes b;
        root(b).Ref(2);
        // Object 2 points back to the root, which closes the loop 1, 2, 1.
        b.U8(SystemClassWithMembersAndTypes).I32(2).Str("S").I32(1).Str("Back").U8(TObject).Ref(1).Finish();
        cases.push_back({"cycle of two", b.Data(), "cycle"});
    }
    {
        Bytes b;
        // The string claims id 1, which the root already has.
        root(b).String(1, "twice").Finish();
        cases.push_back({"duplicate id", b.Data(), "used twice"});
    }
    {
        Bytes b;
        // The length is stored seven bits to a byte, so these four bytes stand for 268435455. The
        // limit has to apply before that much is read.
        root(b).U8(ObjectString).I32(2).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x7F).Finish();
        cases.push_back({"huge string length", b.Data(), "exceeds the limit"});
    }
    {
        Bytes b;
        // The length says 50, but only 6 bytes follow: the prefix of the short string and its five
        // letters.
        root(b).U8(ObjectString).I32(2).U8(50).Str("short");
        cases.push_back({"string past the end", b.Data(), "bytes needed"});
    }
    {
        Bytes b;
        // 2147483647 elements are announced and none given.
        root(b).Ref(2).U8(ArraySingleObject).I32(2).I32(0x7FFFFFFF).Finish();
        cases.push_back({"huge array length", b.Data(), "exceeds the limit"});
    }
    {
        Bytes b;
        // The announced 60000 numbers would take 240000 bytes, while just one number follows.
        root(b).Ref(2).U8(ArraySinglePrimitive).I32(2).I32(60000).U8(PInt32).I32(1).Finish();
        cases.push_back({"primitive array past the end", b.Data(), "bytes needed"});
    }
    {
        Bytes b;
        // The array has room for 2 elements and the run covers 3.
        root(b).Ref(2).U8(ArraySingleObject).I32(2).I32(2).U8(NullMultiple).I32(3).Finish();
        cases.push_back({"nulls past the array", b.Data(), "past the end of its array"});
    }
    {
        Bytes b;
        // A negative length must be refused as such, not turned into a huge unsigned count.
        root(b).Ref(2).U8(ArraySingleObject).I32(2).I32(-1).Finish();
        cases.push_back({"negative array length", b.Data(), "negative"});
    }
    {
        Bytes b;
        // The class refers to library 5, and no library record precedes it.
        root(b).U8(ClassWithMembersAndTypes).I32(2).Str("C").I32(0).I32(5).Finish();
        cases.push_back({"library never declared", b.Data(), "library id 5"});
    }
    {
        Bytes b;
        // Asks for the class definition of object 8, which does not exist.
        root(b).U8(ClassWithId).I32(2).I32(8).Finish();
        cases.push_back({"metadata never declared", b.Data(), "metadata id 8"});
    }
    {
        Bytes b;
        root(b).U8(99).Finish();
        cases.push_back({"unknown record type", b.Data(), "unknown record type"});
    }
    {
        Bytes b;
        root(b).U8(PrimitiveTyped).U8(18).Finish();
        cases.push_back({"string as a primitive", b.Data(), "unknown primitive type"});
    }
    {
        Bytes b;
        // The header names 5 as the root, but the sole object has id 1.
        b.FileHeader(5).String(1, "x").Finish();
        cases.push_back({"missing root", b.Data(), "root id 5"});
    }
    {
        Bytes b;
        b.FileHeader(1);
        // Every record sits in the member of the one before, so a reader that recurses for members
        // would go 200 levels down.
        for (int i = 0; i < 200; ++i)
            b.U8(SystemClassWithMembersAndTypes).I32(i + 1).Str("N").I32(1).Str("M").U8(TObject);
        b.U8(Null).Finish();
        cases.push_back({"deep inline nesting", b.Data(), "nest too deep"});
    }
    {
        Bytes b;
        b.FileHeader(1);
        // Here the records lie side by side, each pointing to the next id, so the depth appears
        // only when the references are followed. Object 200 borrows the metadata of object 1 and
        // ends the chain with a null.
        for (int i = 1; i < 200; ++i)
            b.U8(SystemClassWithMembersAndTypes).I32(i).Str("N").I32(1).Str("M").U8(TObject).Ref(i + 1);
        b.U8(ClassWithId).I32(200).I32(1).U8(Null).Finish();
        cases.push_back({"long reference chain", b.Data(), "references nest too deep"});
    }
    {
        Bytes b;
        // A complete graph, but Finish is left out, so the closing record is absent.
        root(b).U8(Null);
        cases.push_back({"no message end", b.Data(), "bytes needed"});
    }
    {
        // Small on disk, but every object of the type would copy its 100 KB member name.
        Bytes b;
        b.FileHeader(1).U8(ArraySingleObject).I32(1).I32(800);
        b.U8(SystemClassWithMembersAndTypes).I32(2).Str("R").I32(1).Str(std::string(100000, 'm'));
        b.U8(TPrimitive).U8(PBoolean).U8(1);
        // Ids 3 to 801 add 799 objects of 10 bytes each to the one that defines the class. The
        // file is about 108 KB, while 800 copies of the name would take 80 MB.
        for (int i = 3; i < 802; ++i)
            b.U8(ClassWithId).I32(i).I32(2).U8(0);
        b.Finish();
        cases.push_back({"names reused past the limit", b.Data(), "far more memory than its file"});
    }
    return cases;
}

} // namespace

TEST(NrbfReader, RefusesHostileFilesWithAReason)
{
    for (const auto& testCase : HostileCases())
    {
        auto read = NrbfReader::Read(testCase.Bytes);
        EXPECT_FALSE(read.Ok()) << testCase.Name;
        // Checking the message as well keeps a case from passing because some other rule refused
        // it first.
        EXPECT_NE(read.Error.find(testCase.ErrorPart), std::string::npos)
            << testCase.Name << ": " << read.Error;
    }
}

TEST(NrbfReader, EveryTruncationOfAValidFileFails)
{
    auto shared = MakeItem(1);
    auto root = NrbfObject::MakeClass("Game.Root", Lib);
    root->AddMember(
        "Items", NrbfMemberType::OfClass("Game.Item[]", Lib),
        NrbfObject::MakeArray(NrbfMemberType::OfClass("Game.Item", Lib), {shared, shared, MakeItem(4)}));
    root->AddMember("Name", NrbfMemberType::OfString(), NrbfObject::MakeString("abc"));
    auto written = NrbfWriter::Write(*root);
    ASSERT_TRUE(written.Ok());
    // Tries each length from 0 to one byte short of the whole. Even the loss of the last byte must
    // be noticed, since it belongs to the closing record.
    for (std::size_t length = 0; length < written.Bytes.size(); ++length)
    {
        auto read = NrbfReader::Read(std::span(written.Bytes).first(length));
        EXPECT_FALSE(read.Ok()) << length;
    }
    // Shows that the failures above come from the cut and not from the file.
    EXPECT_TRUE(NrbfReader::Read(written.Bytes).Ok());
}

TEST(NrbfReader, EnforcesTheSizeAndCountLimits)
{
    auto root = NrbfObject::MakeClass("Game.Root", Lib);
    root->AddMember("Name", NrbfMemberType::OfString(), NrbfObject::MakeString(std::string(100, 'x')));
    auto written = NrbfWriter::Write(*root);
    ASSERT_TRUE(written.Ok());

    struct Case
    {
        NrbfReadLimits Limits;
        const char* ErrorPart;
    };
    // Each copy tightens one limit and leaves the others at their defaults, so the message shows
    // which one took effect.
    NrbfReadLimits bytes, strings, records;
    // One byte less than the file needs.
    bytes.MaxBytes = written.Bytes.size() - 1;
    // The 100 byte name is the only string in the file above this limit; the library name has 59
    // characters.
    strings.MaxStringBytes = 99;
    // The library, the root and the string already make three records.
    records.MaxRecords = 2;
    for (const auto& [limits, part] : {Case{bytes, "exceeds the limit"}, Case{strings, "string of 100 bytes"},
                                       Case{records, "too many records"}})
    {
        auto read = NrbfReader::Read(written.Bytes, limits);
        EXPECT_FALSE(read.Ok());
        EXPECT_NE(read.Error.find(part), std::string::npos) << read.Error;
    }
}
