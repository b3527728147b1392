#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The generic object graph of the .NET binary serialisation format: class records, strings, single-dimension
// arrays, primitives, null. Identity is the shared_ptr: an object held in two places is written once and
// referenced, and a read graph hands back one shared object for every id.
namespace Engine
{

enum class NrbfPrimitiveType : std::uint8_t
{
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

enum class NrbfBinaryType : std::uint8_t
{
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// The declared type of a member or of an array's elements, as the format's type info carries it.
struct NrbfMemberType
{
    NrbfBinaryType Binary = NrbfBinaryType::Object;
    NrbfPrimitiveType Primitive = NrbfPrimitiveType::None; // Primitive and PrimitiveArray
    std::string ClassName;                                 // SystemClass and Class
    std::string LibraryName;                               // Class

    static NrbfMemberType OfPrimitive(NrbfPrimitiveType type)
    {
        return {NrbfBinaryType::Primitive, type, {}, {}};
    }
    static NrbfMemberType OfString() { return {NrbfBinaryType::String, NrbfPrimitiveType::None, {}, {}}; }
    static NrbfMemberType OfPrimitiveArray(NrbfPrimitiveType type)
    {
        return {NrbfBinaryType::PrimitiveArray, type, {}, {}};
    }
    static NrbfMemberType OfSystemClass(std::string name)
    {
        return {NrbfBinaryType::SystemClass, NrbfPrimitiveType::None, std::move(name), {}};
    }
    static NrbfMemberType OfClass(std::string name, std::string library)
    {
        return {NrbfBinaryType::Class, NrbfPrimitiveType::None, std::move(name), std::move(library)};
    }
    bool operator==(const NrbfMemberType&) const = default;
};

// A primitive value. Integers of every width live in Bits (signed ones sign-extended), Single and Double as
// their IEEE bits, Char as its code point; Decimal keeps the format's own decimal text.
struct NrbfPrimitive
{
    NrbfPrimitiveType Type = NrbfPrimitiveType::Int32;
    std::uint64_t Bits = 0;
    std::string DecimalText;

    static NrbfPrimitive Int32(std::int32_t value);
    static NrbfPrimitive Int64(std::int64_t value);
    static NrbfPrimitive Boolean(bool value);
    static NrbfPrimitive Double(double value);

    std::int64_t AsInt64() const { return static_cast<std::int64_t>(Bits); }
    bool IsInteger() const;
    bool operator==(const NrbfPrimitive&) const = default;
};

struct NrbfObject;
using NrbfObjectPtr = std::shared_ptr<NrbfObject>;

// A member or element value: null, a primitive, or an object (class record, string or array).
using NrbfValue = std::variant<std::monostate, NrbfPrimitive, NrbfObjectPtr>;

struct NrbfMember
{
    std::string Name;
    NrbfMemberType Type;
    NrbfValue Value;
};

enum class NrbfObjectKind
{
    Class,
    String,
    Array,
};

struct NrbfObject
{
    NrbfObjectKind Kind = NrbfObjectKind::Class;

    // Class: an empty library name marks a system class. A value type (an enum, a struct) has no identity of
    // its own and is written inline wherever it is held; every other class object is written once.
    std::string ClassName;
    std::string LibraryName;
    bool IsValueType = false;
    std::vector<NrbfMember> Members;

    // String.
    std::string Text;

    // Array (one dimension).
    NrbfMemberType ElementType;
    std::vector<NrbfValue> Elements;

    static NrbfObjectPtr MakeString(std::string text);
    static NrbfObjectPtr MakeClass(std::string className, std::string libraryName, bool isValueType = false);
    static NrbfObjectPtr MakeArray(NrbfMemberType elementType, std::vector<NrbfValue> elements);

    bool IsSystemClass() const { return Kind == NrbfObjectKind::Class && LibraryName.empty(); }
    // The first member of that name, or null.
    const NrbfMember* FindMember(std::string_view name) const;
    void AddMember(std::string name, NrbfMemberType type, NrbfValue value);
};

} // namespace Engine
