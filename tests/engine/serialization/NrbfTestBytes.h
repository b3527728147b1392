#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Hand-assembles files of the binary format, one field at a time, so a test shows exactly the bytes it feeds.
namespace NrbfTest
{

enum Rec : std::uint8_t
{
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    ObjectString = 6,
    BinaryArray = 7,
    PrimitiveTyped = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    NullMultiple256 = 13,
    NullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// Member type codes and primitive type codes of the format.
enum : std::uint8_t
{
    TPrimitive = 0,
    TString = 1,
    TObject = 2,
    TSystemClass = 3,
    TClass = 4,
    TPrimitiveArray = 7,
    PBoolean = 1,
    PInt32 = 8,
};

class Bytes
{
public:
    Bytes& U8(std::uint8_t value)
    {
        _data.push_back(value);
        return *this;
    }
    Bytes& I32(std::int32_t value)
    {
        for (int i = 0; i < 4; ++i)
            _data.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
        return *this;
    }
    // A length-prefixed string with its 7-bit encoded length.
    Bytes& Str(std::string_view text)
    {
        auto length = static_cast<std::uint32_t>(text.size());
        do
        {
            std::uint8_t part = length & 0x7F;
            length >>= 7;
            _data.push_back(length ? part | 0x80 : part);
        } while (length);
        _data.insert(_data.end(), text.begin(), text.end());
        return *this;
    }
    Bytes& FileHeader(std::int32_t rootId = 1) { return U8(Header).I32(rootId).I32(-1).I32(1).I32(0); }
    Bytes& Lib(std::int32_t id, std::string_view name) { return U8(Library).I32(id).Str(name); }
    Bytes& Ref(std::int32_t id) { return U8(Reference).I32(id); }
    Bytes& String(std::int32_t id, std::string_view text) { return U8(ObjectString).I32(id).Str(text); }
    // An inline enum record of the single Int32 member value__.
    Bytes& Enum(std::int32_t id, std::string_view name, std::int32_t libraryId, std::int32_t value)
    {
        return U8(ClassWithMembersAndTypes)
            .I32(id)
            .Str(name)
            .I32(1)
            .Str("value__")
            .U8(TPrimitive)
            .U8(PInt32)
            .I32(libraryId)
            .I32(value);
    }
    Bytes& Finish() { return U8(End); }

    const std::vector<std::uint8_t>& Data() const { return _data; }
    operator const std::vector<std::uint8_t>&() const { return _data; }

private:
    std::vector<std::uint8_t> _data;
};

} // namespace NrbfTest
