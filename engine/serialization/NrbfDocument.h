#pragma once

#include "engine/serialization/NrbfObject.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

// Bounds on what one file may make a reader hold; a file past any of them is refused whole.
struct NrbfReadLimits
{
    std::size_t MaxBytes = 16u << 20;
    std::size_t MaxStringBytes = 1u << 20;
    std::size_t MaxArrayLength = 1u << 16;
    // Member and element slots over the whole file, declared member names included: what a file can make
    // the reader hold stays a few megabytes whatever counts it declares.
    std::size_t MaxValues = 1u << 19;
    std::size_t MaxRecords = 1u << 20;
    // The object graph copies type and member names into every object of a reused type, so a few long names
    // reused many times would cost far more memory than the file's size.
    std::size_t MaxCopiedNameBytes = 64u << 20;
    int MaxDepth = 64; // inline nesting, and the longest path of references from the root
};

// One file of the .NET binary serialisation format, checked whole and laid out flat: objects are numbered
// nodes, members and elements are slots of one table, texts stay in the file's bytes (which must outlive
// the document). Every length, id and reference is checked, there is no cycle, and the memory it holds is
// bounded by the limits, whatever the file declares. Record mappings read straight from it.
class NrbfDocument
{
public:
    static constexpr std::uint32_t NoIndex = UINT32_MAX;

    struct Text
    {
        std::uint32_t Offset = 0;
        std::uint32_t Length = 0;
    };

    enum class ValueKind : std::uint8_t
    {
        Null,
        Primitive,
        Object,
    };

    // A member or element. A primitive keeps its bits as NrbfPrimitive does; a Decimal its text's offset in
    // the high and its length in the low half.
    struct Value
    {
        std::uint64_t Bits = 0;
        std::uint32_t Node = NoIndex;
        ValueKind Kind = ValueKind::Null;
        NrbfPrimitiveType Primitive = NrbfPrimitiveType::None;
    };

    struct Member
    {
        Text Name;
        Text TypeName;                   // SystemClass and Class
        std::uint32_t Library = NoIndex; // Class
        NrbfBinaryType Binary = NrbfBinaryType::Object;
        NrbfPrimitiveType Primitive = NrbfPrimitiveType::None;
    };

    // A class's metadata, read once and shared by every object of the class.
    struct Layout
    {
        Text ClassName;
        std::uint32_t Library = NoIndex; // none for a system class
        std::uint32_t FirstMember = 0;
        std::uint32_t MemberCount = 0;
        bool HasTypes = false;
    };

    // 16 bytes, so that even a file of nothing but empty strings holds less than three times its size.
    struct Node
    {
        NrbfObjectKind Kind = NrbfObjectKind::Class;
        bool IsValueType = false;       // a class record that stood in a value's place
        bool ValidUtf8 = true;          // String
        std::uint32_t Layout = NoIndex; // Class: its layout; Array: its element type
        std::uint32_t First = 0;        // Class, Array: first slot; String: text offset
        std::uint32_t Count = 0;        // Class, Array: slot count; String: text length
    };

    // Parses the bytes; false with the reason (and the byte it was found at) in error.
    bool Parse(std::span<const std::uint8_t> bytes, std::string& error, const NrbfReadLimits& limits = {});

    std::uint32_t RootIndex() const { return _root; }
    const Node& NodeAt(std::uint32_t index) const { return _nodes[index]; }
    std::size_t NodeCount() const { return _nodes.size(); }
    std::span<const Value> Slots(const Node& node) const
    {
        return std::span(_values).subspan(node.First, node.Count);
    }
    const Layout& LayoutOf(const Node& node) const { return _layouts[node.Layout]; }
    std::uint32_t LayoutCount() const { return static_cast<std::uint32_t>(_layouts.size()); }
    std::span<const Member> Members(const Layout& layout) const
    {
        return std::span(_members).subspan(layout.FirstMember, layout.MemberCount);
    }
    std::string_view TextOf(Text text) const
    {
        return {reinterpret_cast<const char*>(_bytes.data()) + text.Offset, text.Length};
    }
    // An array's element type, in the form of a member's.
    const Member& ElementTypeOf(const Node& node) const { return _elementTypes[node.Layout]; }
    std::string_view StringOf(const Node& node) const { return TextOf({node.First, node.Count}); }
    std::string_view ClassNameOf(const Node& node) const { return TextOf(LayoutOf(node).ClassName); }
    std::string_view LibraryName(std::uint32_t library) const
    {
        return library == NoIndex ? std::string_view() : TextOf(_libraryNames[library]);
    }
    std::string_view DecimalText(const Value& value) const
    {
        return TextOf({static_cast<std::uint32_t>(value.Bits >> 32), static_cast<std::uint32_t>(value.Bits)});
    }
    std::size_t ByteCount() const { return _bytes.size(); }

private:
    friend class NrbfParser;

    std::span<const std::uint8_t> _bytes;
    std::uint32_t _root = NoIndex;
    std::vector<Node> _nodes;
    std::vector<Value> _values;
    std::vector<Member> _members;
    std::vector<Layout> _layouts;
    std::vector<Member> _elementTypes;
    std::vector<Text> _libraryNames;
};

} // namespace Engine
