/*
 * Turns a binary serialisation stream into the flat tables of an NrbfDocument in one forward pass,
 * then ties up its references. Parse builds a parser that empties the document, and Run reads the
 * header and then records until the end record. Class members and array elements get runs of slots
 * in the value table; an object written inside another is read by recursion and linked by node
 * index, while a reference by id is queued. Once the records are read, the queue is resolved, the
 * root is looked up and the graph is walked for cycles. A failure on the way is thrown as an
 * exception, which Parse turns into false and a message.
 */
#include "engine/serialization/NrbfDocument.h"

#include "engine/core/Utf8.h"
#include "engine/serialization/NrbfRecordType.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Engine
{
namespace
{

// Carries the text of a refusal up through the recursive readers to Parse, which catches it as
// std::exception and copies what() into error.
struct FormatError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Ids of the file (any non-zero 32-bit number, in any order) to indexes of the document: open addressing,
// grown at three quarters, so a hostile file's ids cost a fixed few bytes each.
class IdTable
{
public:
    // Marks a free slot as well as a failed lookup, so it must not be stored as a value. Being
    // equal to NoIndex, a failed Find can go straight into a field such as the document's root.
    static constexpr std::uint32_t Missing = NrbfDocument::NoIndex;

    // Must run before the first Find or Insert: both take the slot count minus one as a mask,
    // which needs a table that is not empty and whose size is a power of two. 64 is the starting
    // size, and Grow doubles it.
    void Clear()
    {
        _slots.assign(64, {0, Missing});
        _count = 0;
    }

    std::uint32_t Find(std::int32_t id) const
    {
        std::size_t mask = _slots.size() - 1;
        // Linear probing that wraps at the end of the table. It stops because Insert leaves at
        // least a quarter of the slots free, so a search for an absent id meets a free one.
        for (std::size_t at = Hash(id) & mask;; at = (at + 1) & mask)
        {
            const auto& slot = _slots[at];
            if (slot.Value == Missing)
                return Missing;
            if (slot.Id == id)
                return slot.Value;
        }
    }

    // False when the id is there already.
    bool Insert(std::int32_t id, std::uint32_t value)
    {
        // With 64 slots the 48th entry still fits (4 * 48 = 192, not above 192); the 49th gives
        // 196 and doubles the table to 128 first.
        if (4 * (_count + 1) > 3 * _slots.size())
            Grow();
        std::size_t mask = _slots.size() - 1;
        for (std::size_t at = Hash(id) & mask;; at = (at + 1) & mask)
        {
            auto& slot = _slots[at];
            if (slot.Value == Missing)
            {
                slot = {id, value};
                ++_count;
                return true;
            }
            if (slot.Id == id)
                return false;
        }
    }

private:
    struct Slot
    {
        std::int32_t Id;
        std::uint32_t Value;
    };

    // Callers keep just the low bits of the product. The multiplier is odd, so ids that differ in
    // those low bits get different starting slots: in a table of 64, id 1 starts at 49, id 2 at
    // 34, and 64 consecutive ids do not collide.
    static std::size_t Hash(std::int32_t id)
    {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(id) * 2654435761u);
    }

    void Grow()
    {
        // After the swap, old holds the previous entries and _slots the empty table of twice the
        // size. Entries must be inserted again since their place depends on the mask, and _count
        // restarts at zero because Insert counts them anew.
        std::vector<Slot> old(_slots.size() * 2, {0, Missing});
        old.swap(_slots);
        _count = 0;
        for (const auto& slot : old)
            if (slot.Value != Missing)
                Insert(slot.Id, slot.Value);
    }

    std::vector<Slot> _slots;
    std::size_t _count = 0;
};

} // namespace

// Serves one run over one input: the constructor empties the document, and Run is to be called
// once, as the position and the counters are not reset. The limits are held by reference and must
// outlive the parser.
class NrbfParser
{
public:
    NrbfParser(NrbfDocument& document, std::span<const std::uint8_t> bytes, const NrbfReadLimits& limits)
        : _doc(document), _bytes(bytes), _limits(limits)
    {
        // Set before any record is read, because the string case of ReadObjectRecord already looks
        // at its text through the document's TextOf.
        _doc._bytes = bytes;
        _doc._root = NrbfDocument::NoIndex;
        _doc._nodes.clear();
        _doc._values.clear();
        _doc._members.clear();
        _doc._layouts.clear();
        _doc._elementTypes.clear();
        _doc._libraryNames.clear();
        _objects.Clear();
        _layoutIds.Clear();
        _libraries.Clear();
    }

    void Run()
    {
        // Checked before anything is read. Text offsets are kept in 32 bits, which the default
        // limit of 16 MiB stays well within.
        if (_bytes.size() > _limits.MaxBytes)
            throw FormatError(
                fmt::format("file of {} bytes exceeds the limit of {}", _bytes.size(), _limits.MaxBytes));
        if (ReadRecordType() != NrbfRecordType::SerializedStreamHeader)
            Fail("the file does not start with a serialisation header");
        std::int32_t rootId = ReadInt32();
        ReadInt32(); // header id
        std::int32_t major = ReadInt32();
        std::int32_t minor = ReadInt32();
        if (major != 1 || minor != 0)
            Fail(fmt::format("unsupported format version {}.{}", major, minor));

        while (true)
        {
            // Kept so that a misplaced record is reported at its type byte and not at the position
            // after it.
            std::size_t start = _pos;
            auto type = ReadRecordType();
            if (type == NrbfRecordType::MessageEnd)
                break;
            if (type == NrbfRecordType::BinaryLibrary)
            {
                ReadLibrary();
                continue;
            }
            // Depth 0 marks a record that stands by itself, which ReadClassBody uses to tell it
            // from a value type stored in place.
            if (ReadObjectRecord(type, 0) == NoNode)
                FailAt(start,
                       fmt::format("record type {} cannot stand at the top level", static_cast<int>(type)));
        }

        // References wait until here because they may name an object that comes later in the
        // stream. Slots are stored as indexes, so they stay valid however often the value table
        // moved. An id of 0 fails here too, since AddNode refuses to register it.
        for (const auto& [slot, id] : _pending)
        {
            std::uint32_t node = _objects.Find(id);
            if (node == IdTable::Missing)
                throw FormatError(fmt::format("reference to id {}, which names no object", id));
            _doc._values[slot].Node = node;
        }
        _doc._root = _objects.Find(rootId);
        if (_doc._root == IdTable::Missing)
            Fail(fmt::format("the root id {} names no object", rootId));
        // Must follow the loop above: the walk uses the node index of every object slot it meets,
        // and an unresolved one would still hold NoIndex.
        CheckAcyclic(_doc._root);
    }

private:
    static constexpr std::uint32_t NoNode = NrbfDocument::NoIndex;
    using Value = NrbfDocument::Value;
    using ValueKind = NrbfDocument::ValueKind;

    [[noreturn]] void FailAt(std::size_t offset, const std::string& message)
    {
        throw FormatError(fmt::format("at byte {}: {}", offset, message));
    }
    [[noreturn]] void Fail(const std::string& message) { FailAt(_pos, message); }

    // Compares with the bytes left rather than adding count to _pos, so a huge count cannot wrap
    // round. This relies on _pos not passing the end, which holds because the readers call Need
    // before they advance.
    void Need(std::size_t count)
    {
        if (count > _bytes.size() - _pos)
            Fail(fmt::format("{} bytes needed, {} left", count, _bytes.size() - _pos));
    }

    std::uint8_t ReadByte()
    {
        Need(1);
        return _bytes[_pos++];
    }

    // Bytes 34 12 (hex) with size 2 give 0x1234. The result is zero-extended; callers that want a
    // signed value go through SignExtend or a cast. Size may be at most 8.
    std::uint64_t ReadLittleEndian(int size)
    {
        Need(static_cast<std::size_t>(size));
        std::uint64_t value = 0;
        for (int i = 0; i < size; ++i)
            value |= static_cast<std::uint64_t>(_bytes[_pos + i]) << (8 * i);
        _pos += static_cast<std::size_t>(size);
        return value;
    }

    std::int32_t ReadInt32()
    {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(ReadLittleEndian(4)));
    }

    std::size_t ReadCount(std::size_t limit, const char* what)
    {
        std::int32_t count = ReadInt32();
        // Tested before the conversion to an unsigned size, where a negative count would turn into
        // a huge one. The null run passes SIZE_MAX as its limit and so depends on this test alone.
        if (count < 0)
            Fail(fmt::format("negative {} {}", what, count));
        if (static_cast<std::size_t>(count) > limit)
            Fail(fmt::format("{} {} exceeds the limit of {}", what, count, limit));
        return static_cast<std::size_t>(count);
    }

    NrbfRecordType ReadRecordType()
    {
        // Counts libraries, nulls and references as well as objects, so it also bounds loops that
        // read records without filling any slot.
        if (++_records > _limits.MaxRecords)
            Fail("too many records");
        std::uint8_t type = ReadByte();
        // Type 0, the header, is accepted only as the first byte of the file, when _pos has just
        // become 1. A type that passes may still be wrong for its place; the callers decide that.
        if (type > static_cast<std::uint8_t>(NrbfRecordType::ArraySingleString) || (type == 0 && _pos != 1))
            FailAt(_pos - 1, fmt::format("unknown record type {}", type));
        return static_cast<NrbfRecordType>(type);
    }

    // Reads a length in 7-bit groups, lowest first, and returns where the text lies without
    // copying it. The length bytes AC 02 give 0x2C + (2 << 7) = 300. The encoding of the text is
    // not checked here.
    NrbfDocument::Text ReadString()
    {
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7)
        {
            std::uint8_t part = ReadByte();
            // The fifth byte may add three bits to the 28 already read, 31 in all. The mask also
            // covers the continuation bit, so the loop ends after five bytes at the latest.
            if (shift == 28 && (part & 0xF8))
                Fail("string length does not fit 31 bits");
            length |= static_cast<std::uint32_t>(part & 0x7F) << shift;
            if (!(part & 0x80))
                break;
        }
        if (length > _limits.MaxStringBytes)
            Fail(fmt::format("string of {} bytes exceeds the limit of {}", length, _limits.MaxStringBytes));
        Need(length);
        NrbfDocument::Text text{static_cast<std::uint32_t>(_pos), length};
        _pos += length;
        return text;
    }

    // Charges slots to one budget for the whole file, before they are allocated. Declared member
    // names count too: a class of 3 members with two objects costs 3 + 3 + 3 = 9. The subtraction
    // cannot wrap, as _values stays within the limit.
    void CountValues(std::size_t count)
    {
        if (count > _limits.MaxValues - _values)
            Fail("too many values in the file");
        _values += count;
    }

    // Registers the id and appends the node together, so that the index stored in _objects is the
    // node's position. Class and array readers call it before reading their contents, hence an
    // outer object has a lower index than those written inside it.
    std::uint32_t AddNode(std::int32_t id, const NrbfDocument::Node& node)
    {
        if (id == 0)
            Fail("object id 0");
        auto index = static_cast<std::uint32_t>(_doc._nodes.size());
        if (!_objects.Insert(id, index))
            Fail(fmt::format("object id {} is used twice", id));
        _doc._nodes.push_back(node);
        return index;
    }

    // Libraries have their own id table, so a library and an object may share a number.
    void ReadLibrary()
    {
        std::int32_t id = ReadInt32();
        auto name = ReadString();
        if (!_libraries.Insert(id, static_cast<std::uint32_t>(_doc._libraryNames.size())))
            Fail(fmt::format("library id {} is used twice", id));
        _doc._libraryNames.push_back(name);
    }

    // Unlike an object reference, a library id is resolved at once, so its record has to come
    // earlier in the stream.
    std::uint32_t Library(std::int32_t id)
    {
        std::uint32_t found = _libraries.Find(id);
        if (found == IdTable::Missing)
            Fail(fmt::format("library id {} is not defined before its use", id));
        return found;
    }

    // Leaves fifteen codes, one for each type that ReadPrimitiveValue has a case for.
    static bool IsValidPrimitive(std::uint8_t type) { return type >= 1 && type <= 16 && type != 4; }

    NrbfPrimitiveType ReadPrimitiveType()
    {
        std::uint8_t type = ReadByte();
        if (!IsValidPrimitive(type))
            FailAt(_pos - 1, fmt::format("unknown primitive type {}", type));
        return static_cast<NrbfPrimitiveType>(type);
    }

    // Reads one character of one to four bytes and returns its code. The lead byte tells how many
    // continuation bytes follow, and 0x3F >> extra keeps its payload bits: for C3 A9, C3 & 0x1F =
    // 3, then (3 << 6) | 0x29 = 0xE9.
    std::uint64_t ReadCharUtf8()
    {
        std::uint8_t lead = ReadByte();
        int extra = lead < 0x80             ? 0
                    : (lead & 0xE0) == 0xC0 ? 1
                    : (lead & 0xF0) == 0xE0 ? 2
                    : (lead & 0xF8) == 0xF0 ? 3
                                            : -1;
        if (extra < 0)
            Fail("malformed char");
        std::uint64_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int i = 0; i < extra; ++i)
        {
            std::uint8_t next = ReadByte();
            if ((next & 0xC0) != 0x80)
                Fail("malformed char");
            code = (code << 6) | (next & 0x3F);
        }
        return code;
    }

    // Moves the value's sign bit to bit 63 and shifts back arithmetically, which copies it down:
    // FE with size 1 becomes 0xFFFFFFFFFFFFFFFE, that is -2.
    static std::uint64_t SignExtend(std::uint64_t value, int size)
    {
        int shift = 64 - 8 * size;
        return static_cast<std::uint64_t>(static_cast<std::int64_t>(value << shift) >> shift);
    }

    // Reads a bare value, with no record or type byte before it. Signed integers are widened with
    // their sign, so a cast of Bits to a signed 64-bit number gives the value; unsigned and
    // floating-point ones keep their raw bits with zeros above.
    Value ReadPrimitiveValue(NrbfPrimitiveType type)
    {
        Value value;
        value.Kind = ValueKind::Primitive;
        value.Primitive = type;
        switch (type)
        {
        case NrbfPrimitiveType::Boolean:
            value.Bits = ReadByte() != 0;
            break;
        case NrbfPrimitiveType::Byte:
            value.Bits = ReadByte();
            break;
        case NrbfPrimitiveType::SByte:
            value.Bits = SignExtend(ReadByte(), 1);
            break;
        case NrbfPrimitiveType::Int16:
            value.Bits = SignExtend(ReadLittleEndian(2), 2);
            break;
        case NrbfPrimitiveType::UInt16:
            value.Bits = ReadLittleEndian(2);
            break;
        case NrbfPrimitiveType::Int32:
            value.Bits = SignExtend(ReadLittleEndian(4), 4);
            break;
        case NrbfPrimitiveType::UInt32:
        case NrbfPrimitiveType::Single:
            value.Bits = ReadLittleEndian(4);
            break;
        case NrbfPrimitiveType::Int64:
        case NrbfPrimitiveType::UInt64:
        case NrbfPrimitiveType::Double:
        case NrbfPrimitiveType::TimeSpan:
        case NrbfPrimitiveType::DateTime:
            value.Bits = ReadLittleEndian(8);
            break;
        case NrbfPrimitiveType::Char:
            value.Bits = ReadCharUtf8();
            break;
        case NrbfPrimitiveType::Decimal:
        {
            auto text = ReadString();
            // The layout DecimalText takes apart again: a text of 4 bytes at offset 100 is stored
            // as 0x0000006400000004.
            value.Bits = (static_cast<std::uint64_t>(text.Offset) << 32) | text.Length;
            break;
        }
        default:
            Fail("unknown primitive type");
        }
        return value;
    }

    // Reads just the extra bytes that the member's binary type calls for, so Binary must be set
    // beforehand. The types under default have none, and reading any for them would put the rest
    // of the stream out of step.
    void ReadAdditionalTypeInfo(NrbfDocument::Member& type)
    {
        switch (type.Binary)
        {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray:
            type.Primitive = ReadPrimitiveType();
            break;
        case NrbfBinaryType::SystemClass:
            type.TypeName = ReadString();
            break;
        case NrbfBinaryType::Class:
            type.TypeName = ReadString();
            type.Library = Library(ReadInt32());
            break;
        default:
            break;
        }
    }

    NrbfBinaryType ReadBinaryType()
    {
        std::uint8_t binary = ReadByte();
        if (binary > static_cast<std::uint8_t>(NrbfBinaryType::PrimitiveArray))
            FailAt(_pos - 1, fmt::format("unknown member type {}", binary));
        return static_cast<NrbfBinaryType>(binary);
    }

    // Reads a class record's metadata (after its object id) into a new layout; returns its index.
    std::uint32_t ReadLayout(NrbfRecordType type, std::int32_t id)
    {
        NrbfDocument::Layout layout;
        layout.ClassName = ReadString();
        layout.HasTypes = type == NrbfRecordType::ClassWithMembersAndTypes ||
                          type == NrbfRecordType::SystemClassWithMembersAndTypes;
        // Every member takes at least a byte for its name (and one for its type): the count is checked
        // against the bytes left and the value budget before anything is reserved.
        std::size_t count = ReadCount((_bytes.size() - _pos) / (layout.HasTypes ? 2 : 1), "member count");
        CountValues(count);
        layout.FirstMember = static_cast<std::uint32_t>(_doc._members.size());
        layout.MemberCount = static_cast<std::uint32_t>(count);
        _doc._members.resize(_doc._members.size() + count);
        // This view stays valid through the three loops because none of the readers they call adds
        // to _members.
        auto members = std::span(_doc._members).subspan(layout.FirstMember, count);
        for (auto& member : members)
            member.Name = ReadString();
        if (layout.HasTypes)
        {
            // The stream holds all the type bytes first and then all the extra type data, so these
            // two loops cannot be merged.
            for (auto& member : members)
                member.Binary = ReadBinaryType();
            for (auto& member : members)
                ReadAdditionalTypeInfo(member);
        }
        // The library id comes after the member data. System classes have none and keep NoIndex.
        if (type == NrbfRecordType::ClassWithMembersAndTypes || type == NrbfRecordType::ClassWithMembers)
        {
            layout.Library = Library(ReadInt32());
            // LibraryName returns empty text for a system class, so a library with an empty name
            // could not be told from having none.
            if (_doc._libraryNames[layout.Library].Length == 0)
                Fail("class library with an empty name");
        }
        auto index = static_cast<std::uint32_t>(_doc._layouts.size());
        // A layout goes by the id of the object it was first written with, and later ClassWithId
        // records name that id. It is registered before the members are read, so an object nested
        // in them can already reuse it.
        if (!_layoutIds.Insert(id, index))
            Fail(fmt::format("object id {} is used twice", id));
        _doc._layouts.push_back(layout);
        return index;
    }

    // Adds the object's node, reserves a slot for each member and fills the slots in order. As the
    // slots are reserved first, they stay side by side: if an outer object takes slots 0 and 1, a
    // three-member object nested in its first member gets 2 to 4.
    std::uint32_t ReadClassBody(std::uint32_t layoutIndex, std::int32_t id, int depth)
    {
        // Copied: reading the members may add layouts and members, which moves the tables.
        const NrbfDocument::Layout layout = _doc._layouts[layoutIndex];
        std::size_t count = layout.MemberCount;
        CountValues(count);
        NrbfDocument::Node node;
        node.Kind = NrbfObjectKind::Class;
        // A class record that stands in a value's place is how the format stores a value type.
        node.IsValueType = depth > 0;
        node.Layout = layoutIndex;
        node.First = static_cast<std::uint32_t>(_doc._values.size());
        node.Count = static_cast<std::uint32_t>(count);
        std::uint32_t index = AddNode(id, node);
        _doc._values.resize(_doc._values.size() + count);
        for (std::size_t i = 0; i < count; ++i)
        {
            // Looked up afresh on each turn and not used after ReadValueRecord, which may grow the
            // member table and leave this reference dangling.
            const auto& member = _doc._members[layout.FirstMember + i];
            std::size_t slot = node.First + i;
            // A member declared primitive is stored as bare bytes. Anything else, including each
            // member of a layout without types, starts with a record type.
            if (layout.HasTypes && member.Binary == NrbfBinaryType::Primitive)
                _doc._values[slot] = ReadPrimitiveValue(member.Primitive);
            else if (ReadValueRecord(slot, depth + 1) != 1)
                Fail("a run of nulls in place of one member");
        }
        return index;
    }

    // Reads one record standing for a value (a member or an array element) into its slot. Returns how many
    // slots it fills: more than one only for a run of nulls, which leaves them null.
    std::size_t ReadValueRecord(std::size_t slot, int depth)
    {
        if (depth > _limits.MaxDepth)
            Fail("records nest too deep");
        while (true)
        {
            std::size_t start = _pos;
            auto type = ReadRecordType();
            switch (type)
            {
            case NrbfRecordType::BinaryLibrary:
                ReadLibrary();
                // A library record may stand ahead of the value that needs it. It fills no slot,
                // so the loop goes on to the next record.
                continue;
            case NrbfRecordType::ObjectNull:
                // Nothing to write: the slot was created as Null when the owner reserved its
                // range.
                return 1;
            case NrbfRecordType::ObjectNullMultiple256:
                // A run of zero counts as one, so the array loop that adds this result moves
                // forward on each pass.
                return std::max<std::size_t>(ReadByte(), 1);
            case NrbfRecordType::ObjectNullMultiple:
                // No limit of its own is needed, since the callers compare the result with the
                // slots they have left.
                return std::max<std::size_t>(ReadCount(SIZE_MAX, "null count"), 1);
            case NrbfRecordType::MemberPrimitiveTyped:
            {
                Value value = ReadPrimitiveValue(ReadPrimitiveType());
                _doc._values[slot] = value;
                return 1;
            }
            case NrbfRecordType::MemberReference:
            {
                std::int32_t id = ReadInt32();
                _doc._values[slot].Kind = ValueKind::Object;
                // Node stays NoIndex until Run resolves the queue.
                _pending.push_back({slot, id});
                return 1;
            }
            default:
            {
                std::uint32_t node = ReadObjectRecord(type, depth);
                if (node == NoNode)
                    FailAt(start,
                           fmt::format("record type {} cannot stand for a value", static_cast<int>(type)));
                // The slot is indexed anew after the nested read, which may have moved the value
                // table; a reference taken before it would dangle.
                _doc._values[slot].Kind = ValueKind::Object;
                _doc._values[slot].Node = node;
                return 1;
            }
            }
        }
    }

    std::uint32_t ReadArray(std::int32_t id, std::size_t length, const NrbfDocument::Member& elementType,
                            int depth)
    {
        // For arrays of records this budget and the length limit are what bound the allocation: a
        // few bytes can stand for a long run of nulls, so the bytes left say nothing about the
        // length.
        CountValues(length);
        // Every primitive takes at least one byte, so the length is checked against the bytes left before
        // anything is allocated.
        bool primitive = elementType.Binary == NrbfBinaryType::Primitive;
        if (primitive)
            Need(length);
        NrbfDocument::Node node;
        node.Kind = NrbfObjectKind::Array;
        // For an array, Layout is an index into _elementTypes, where each array has an entry of
        // its own, and not into _layouts.
        node.Layout = static_cast<std::uint32_t>(_doc._elementTypes.size());
        _doc._elementTypes.push_back(elementType);
        node.First = static_cast<std::uint32_t>(_doc._values.size());
        node.Count = static_cast<std::uint32_t>(length);
        std::uint32_t index = AddNode(id, node);
        _doc._values.resize(_doc._values.size() + length);
        if (primitive)
        {
            for (std::size_t i = 0; i < length; ++i)
                _doc._values[node.First + i] = ReadPrimitiveValue(elementType.Primitive);
            return index;
        }
        // Advances by the slots filled. For length 5, a reference, a run of three nulls and a
        // string move i from 0 to 1, 4 and 5.
        for (std::size_t i = 0; i < length;)
        {
            std::size_t filled = ReadValueRecord(node.First + i, depth + 1);
            if (filled > length - i)
                Fail("a run of nulls runs past the end of its array");
            i += filled;
        }
        return index;
    }

    // Reads a record that defines an object; returns its node, or none when the record type is no object
    // record.
    std::uint32_t ReadObjectRecord(NrbfRecordType type, int depth)
    {
        if (depth > _limits.MaxDepth)
            Fail("records nest too deep");
        switch (type)
        {
        case NrbfRecordType::ClassWithId:
        {
            std::int32_t id = ReadInt32();
            std::int32_t metadataId = ReadInt32();
            std::uint32_t layout = _layoutIds.Find(metadataId);
            if (layout == IdTable::Missing)
                Fail(fmt::format("class metadata id {} is not defined before its use", metadataId));
            return ReadClassBody(layout, id, depth);
        }
        case NrbfRecordType::SystemClassWithMembers:
        case NrbfRecordType::ClassWithMembers:
        case NrbfRecordType::SystemClassWithMembersAndTypes:
        case NrbfRecordType::ClassWithMembersAndTypes:
        {
            std::int32_t id = ReadInt32();
            // ReadLayout runs first, as the argument, and leaves the position at the first member
            // value, where ReadClassBody goes on.
            return ReadClassBody(ReadLayout(type, id), id, depth);
        }
        case NrbfRecordType::BinaryObjectString:
        {
            std::int32_t id = ReadInt32();
            auto text = ReadString();
            NrbfDocument::Node node;
            node.Kind = NrbfObjectKind::String;
            // A string takes no slots: First and Count hold its text's offset and length, so code
            // must look at Kind before treating them as a slot range.
            node.First = text.Offset;
            node.Count = text.Length;
            // Bad UTF-8 is recorded on the node and does not fail the parse.
            node.ValidUtf8 = Utf8::IsValid(_doc.TextOf(text));
            return AddNode(id, node);
        }
        case NrbfRecordType::ArraySinglePrimitive:
        {
            std::int32_t id = ReadInt32();
            std::size_t length = ReadCount(_limits.MaxArrayLength, "array length");
            NrbfDocument::Member elementType;
            elementType.Binary = NrbfBinaryType::Primitive;
            elementType.Primitive = ReadPrimitiveType();
            return ReadArray(id, length, elementType, depth);
        }
        case NrbfRecordType::ArraySingleObject:
        case NrbfRecordType::ArraySingleString:
        {
            std::int32_t id = ReadInt32();
            std::size_t length = ReadCount(_limits.MaxArrayLength, "array length");
            NrbfDocument::Member elementType;
            elementType.Binary =
                type == NrbfRecordType::ArraySingleString ? NrbfBinaryType::String : NrbfBinaryType::Object;
            return ReadArray(id, length, elementType, depth);
        }
        case NrbfRecordType::BinaryArray:
        {
            std::int32_t id = ReadInt32();
            std::uint8_t arrayType = ReadByte();
            if (arrayType > static_cast<std::uint8_t>(NrbfArrayType::RectangularOffset))
                Fail(fmt::format("unknown array type {}", arrayType));
            std::int32_t rank = ReadInt32();
            // With rank 1 there is exactly one length and at most one lower bound to read below.
            if (rank != 1)
                Fail(fmt::format("arrays of rank {} are not supported", rank));
            std::size_t length = ReadCount(_limits.MaxArrayLength, "array length");
            // Relies on the kinds with lower bounds coming last in NrbfArrayType. The bound must
            // be read even though it is dropped, or the element type would be taken from the wrong
            // byte.
            if (arrayType >= static_cast<std::uint8_t>(NrbfArrayType::SingleOffset))
                ReadInt32(); // lower bound: elements are kept by position only
            NrbfDocument::Member elementType;
            elementType.Binary = ReadBinaryType();
            ReadAdditionalTypeInfo(elementType);
            return ReadArray(id, length, elementType, depth);
        }
        default:
            // Nothing past the type byte has been read at this point; the caller turns this into
            // an error that suits the place.
            return NoNode;
        }
    }

    // Depth-first walk over the reached nodes with an explicit stack: a reference back to a node on the
    // current path is a cycle, which no stored record graph has.
    void CheckAcyclic(std::uint32_t root)
    {
        enum : std::uint8_t
        {
            Unseen,
            OnPath,
            Done
        };
        struct Frame
        {
            // Node is the object being walked and Next the offset of its next slot to look at, so
            // that a parent resumes where it left off.
            std::uint32_t Node;
            std::uint32_t Next;
        };
        std::vector<std::uint8_t> state(_doc._nodes.size(), Unseen);
        std::vector<Frame> stack{{root, 0}};
        state[root] = OnPath;
        while (!stack.empty())
        {
            Frame& frame = stack.back();
            const auto& node = _doc._nodes[frame.Node];
            // The string test comes first because a string's Count is a text length, and its First
            // would be used as a slot number below.
            if (node.Kind == NrbfObjectKind::String || frame.Next == node.Count)
            {
                state[frame.Node] = Done;
                stack.pop_back();
                continue;
            }
            // Next moves on before any push, since push_back may move the stack and leave frame
            // dangling.
            const Value& value = _doc._values[node.First + frame.Next++];
            if (value.Kind != ValueKind::Object)
                continue;
            std::uint32_t next = value.Node;
            if (state[next] == OnPath)
                throw FormatError("the object graph has a reference cycle");
            // An object shared by several owners is no cycle. Its contents were walked already, so
            // it is passed over and no node is pushed twice.
            if (state[next] == Done)
                continue;
            // The stack includes the root, so with a limit of 64 it holds at most 64 nodes.
            if (static_cast<int>(stack.size()) >= _limits.MaxDepth)
                throw FormatError("references nest too deep");
            state[next] = OnPath;
            stack.push_back({next, 0});
        }
    }

    NrbfDocument& _doc;
    std::span<const std::uint8_t> _bytes;
    const NrbfReadLimits& _limits;
    std::size_t _pos = 0;
    std::size_t _records = 0;
    // The budget spent so far. It can exceed the size of the document's value table, since
    // declared member names are charged to it as well.
    std::size_t _values = 0;
    IdTable _objects;
    IdTable _layoutIds;
    IdTable _libraries;
    // Pairs of a value slot and the object id it refers to, in reading order.
    std::vector<std::pair<std::size_t, std::int32_t>> _pending;
};

// Leaves error untouched on success.
bool NrbfDocument::Parse(std::span<const std::uint8_t> bytes, std::string& error,
                         const NrbfReadLimits& limits)
{
    try
    {
        NrbfParser parser(*this, bytes, limits);
        parser.Run();
        return true;
    }
    catch (const std::bad_alloc&)
    {
        error = "out of memory while reading";
    }
    catch (const std::exception& exception)
    {
        error = exception.what();
    }
    // Reached after a failure alone. The tables may hold a partly read file, and a root of NoIndex
    // shows that there is no usable result.
    _root = NoIndex;
    return false;
}

} // namespace Engine
