/*
 * Serialises an object graph to bytes in one forward pass. The root's record is written first;
 * reference objects met on the way get an id at once, a reference in place, and a spot in a queue
 * that is drained until empty. Value types and first-met strings are written where they are held.
 * Objects, libraries and inline records draw ids from one counter, and a library's record must be
 * out before the record that names it begins. A failure throws, and Write turns it into error text
 * without bytes.
 */
#include "engine/serialization/NrbfWriter.h"

#include "engine/serialization/NrbfBytes.h"
#include "engine/serialization/NrbfRecordType.h"

#include <bit>
#include <deque>
#include <stdexcept>
#include <unordered_map>

namespace Engine
{
namespace
{

// Inline records (value types inside value types) nest on the stack; a graph that nests deeper is malformed.
constexpr int MaxInlineDepth = 64;

struct WriteError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Good for a single Run: the ids, libraries and metadata describe one stream, and the finished
// buffer is moved out at the end. It keeps raw pointers into the graph, which must stay alive and
// unchanged meanwhile.
class Writer
{
public:
    std::vector<std::uint8_t> Run(const NrbfObject& root)
    {
        // The header names the root's id before that id is drawn. The first 1 is right only
        // because _nextId starts at 1 and the root takes the first id.
        WriteByte(NrbfRecordType::SerializedStreamHeader);
        WriteInt32(1);
        WriteInt32(-1);
        WriteInt32(1);
        WriteInt32(0);

        // Entered before the root is written, so a member that points back to the root becomes a
        // reference to it.
        _ids[&root] = NextId();
        WriteObjectRecord(root, 1, 0);
        // Writing one record may queue more, so the loop runs until nothing new turns up. Each
        // queued object got its id when it was first reached, and the references already written
        // rely on that same id.
        while (!_queue.empty())
        {
            const NrbfObject* next = _queue.front();
            _queue.pop_front();
            WriteObjectRecord(*next, _ids.at(next), 0);
        }
        WriteByte(NrbfRecordType::MessageEnd);
        return std::move(_bytes);
    }

private:
    // Ids start at 1, which leaves 0 free to mean "none" in FindMetadata. The check comes before
    // the increment, so the counter never overflows.
    std::int32_t NextId()
    {
        if (_nextId == INT32_MAX)
            throw WriteError("too many objects");
        return _nextId++;
    }

    void WriteByte(std::uint8_t value) { _bytes.push_back(value); }
    void WriteByte(NrbfRecordType type) { _bytes.push_back(static_cast<std::uint8_t>(type)); }

    // Writes the low size bytes, lowest first: 0x0102 in two bytes gives 02 01. Higher bytes are
    // dropped, so a sign-extended Int16 of -1 comes out as FF FF.
    void WriteLittleEndian(std::uint64_t value, int size)
    {
        for (int i = 0; i < size; ++i)
            _bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }

    void WriteInt32(std::int32_t value) { NrbfBytes::AppendInt32(_bytes, value); }

    void WriteString(std::string_view text) { NrbfBytes::AppendString(_bytes, text); }

    // Encodes a char in one to three UTF-8 bytes: 0x41 stays 41, 0xE9 becomes C3 A9 and 0x20AC
    // becomes E2 82 AC. Larger values are refused, because a .NET char is a single UTF-16 unit.
    void WriteCharUtf8(std::uint64_t codePoint)
    {
        if (codePoint < 0x80)
            WriteByte(static_cast<std::uint8_t>(codePoint));
        else if (codePoint < 0x800)
        {
            WriteByte(static_cast<std::uint8_t>(0xC0 | (codePoint >> 6)));
            WriteByte(static_cast<std::uint8_t>(0x80 | (codePoint & 0x3F)));
        }
        else if (codePoint < 0x10000)
        {
            WriteByte(static_cast<std::uint8_t>(0xE0 | (codePoint >> 12)));
            WriteByte(static_cast<std::uint8_t>(0x80 | ((codePoint >> 6) & 0x3F)));
            WriteByte(static_cast<std::uint8_t>(0x80 | (codePoint & 0x3F)));
        }
        else
            throw WriteError("char outside the basic plane");
    }

    // Writes the bare value with no tag. The reader must learn the type elsewhere, from the class
    // metadata, the array header or the tag that WriteValueRecord puts in front.
    void WritePrimitiveValue(const NrbfPrimitive& value)
    {
        switch (value.Type)
        {
        case NrbfPrimitiveType::Boolean:
        case NrbfPrimitiveType::Byte:
        case NrbfPrimitiveType::SByte:
            WriteLittleEndian(value.Bits, 1);
            break;
        case NrbfPrimitiveType::Int16:
        case NrbfPrimitiveType::UInt16:
            WriteLittleEndian(value.Bits, 2);
            break;
        case NrbfPrimitiveType::Int32:
        case NrbfPrimitiveType::UInt32:
        case NrbfPrimitiveType::Single:
            WriteLittleEndian(value.Bits, 4);
            break;
        case NrbfPrimitiveType::Int64:
        case NrbfPrimitiveType::UInt64:
        case NrbfPrimitiveType::Double:
        case NrbfPrimitiveType::TimeSpan:
        case NrbfPrimitiveType::DateTime:
            WriteLittleEndian(value.Bits, 8);
            break;
        case NrbfPrimitiveType::Char:
            WriteCharUtf8(value.Bits);
            break;
        case NrbfPrimitiveType::Decimal:
            WriteString(value.DecimalText);
            break;
        default:
            throw WriteError("primitive of unknown type");
        }
    }

    // The first call for a library also writes its record, so call this only between records; in
    // the middle of one, the library's bytes would land among its fields. Later calls just return
    // the id.
    std::int32_t LibraryId(const std::string& library)
    {
        auto found = _libraries.find(library);
        if (found != _libraries.end())
            return found->second;
        std::int32_t id = NextId();
        _libraries.emplace(library, id);
        WriteByte(NrbfRecordType::BinaryLibrary);
        WriteInt32(id);
        WriteString(library);
        return id;
    }

    void EnsureLibrariesOf(const NrbfMemberType& type)
    {
        if (type.Binary == NrbfBinaryType::Class)
            LibraryId(type.LibraryName);
    }

    // Looks the library id up with at() and not LibraryId, since a record is already under way
    // here. EnsureLibrariesOf must have run for the type before, or at() throws.
    void WriteAdditionalTypeInfo(const NrbfMemberType& type)
    {
        switch (type.Binary)
        {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray:
            WriteByte(static_cast<std::uint8_t>(type.Primitive));
            break;
        case NrbfBinaryType::SystemClass:
            WriteString(type.ClassName);
            break;
        case NrbfBinaryType::Class:
            WriteString(type.ClassName);
            WriteInt32(_libraries.at(type.LibraryName));
            break;
        default:
            break;
        }
    }

    // Order counts as well as content: a reused record brings no names, so the values must follow
    // in exactly the order of the first one.
    static bool SameLayout(const NrbfObject& a, const NrbfObject& b)
    {
        if (a.Members.size() != b.Members.size())
            return false;
        for (std::size_t i = 0; i < a.Members.size(); ++i)
            if (a.Members[i].Name != b.Members[i].Name || !(a.Members[i].Type == b.Members[i].Type))
                return false;
        return true;
    }

    // The id of an earlier record of the same type and member layout, or 0.
    std::int32_t FindMetadata(const NrbfObject& object)
    {
        // The key borrows the object's own strings but is compared by their text, so equal names
        // in different objects match.
        auto found = _metadata.find(TypeKey{&object.LibraryName, &object.ClassName});
        if (found == _metadata.end())
            return 0;
        // One class name may have several layouts, for instance when a member's declared type
        // differs between instances; each layout keeps its own first record.
        for (const auto& [first, id] : found->second)
            if (SameLayout(*first, object))
                return id;
        return 0;
    }

    // Writes the metadata in full for the first object of a layout and only the earlier record's
    // id for later ones. The member values follow in both cases.
    void WriteClassRecord(const NrbfObject& object, std::int32_t id, int depth)
    {
        if (std::int32_t metadataId = FindMetadata(object))
        {
            WriteByte(NrbfRecordType::ClassWithId);
            WriteInt32(id);
            WriteInt32(metadataId);
        }
        else
        {
            // Library records for the members' types and for the class itself go out before this
            // record's first byte.
            for (const auto& member : object.Members)
                EnsureLibrariesOf(member.Type);
            std::int32_t libraryId = object.IsSystemClass() ? 0 : LibraryId(object.LibraryName);
            // Recorded before the values are written, so an inline value of the same type and
            // layout inside this object can already refer to it.
            _metadata[TypeKey{&object.LibraryName, &object.ClassName}].emplace_back(&object, id);
            WriteByte(object.IsSystemClass() ? NrbfRecordType::SystemClassWithMembersAndTypes
                                             : NrbfRecordType::ClassWithMembersAndTypes);
            WriteInt32(id);
            WriteString(object.ClassName);
            WriteInt32(static_cast<std::int32_t>(object.Members.size()));
            // The format groups metadata by kind: all the names, then all the type bytes, then the
            // extra type info. One loop over the members would interleave them.
            for (const auto& member : object.Members)
                WriteString(member.Name);
            for (const auto& member : object.Members)
                WriteByte(static_cast<std::uint8_t>(member.Type.Binary));
            for (const auto& member : object.Members)
                WriteAdditionalTypeInfo(member.Type);
            if (!object.IsSystemClass())
                WriteInt32(libraryId);
        }
        for (const auto& member : object.Members)
        {
            // A primitive member is stored without a record header, so its width comes from the
            // declared type alone. An Int64 held in a member declared Int32 would shift everything
            // after it, hence the check.
            if (member.Type.Binary == NrbfBinaryType::Primitive)
            {
                const auto* primitive = std::get_if<NrbfPrimitive>(&member.Value);
                if (!primitive || primitive->Type != member.Type.Primitive)
                    throw WriteError("member " + member.Name + " of " + object.ClassName +
                                     " does not hold its declared primitive");
                WritePrimitiveValue(*primitive);
            }
            else
                WriteValueRecord(member.Value, depth + 1);
        }
    }

    void WriteValueRecord(const NrbfValue& value, int depth)
    {
        // Depth grows only through value types held in value types, because queued objects start
        // again at 0. A value at depth 64 still passes; 65 throws, which also stops a value type
        // that contains itself.
        if (depth > MaxInlineDepth)
            throw WriteError("value types nest too deep");
        if (std::holds_alternative<std::monostate>(value))
        {
            WriteByte(NrbfRecordType::ObjectNull);
            return;
        }
        // Here the declared type is not a primitive one, so the value carries its own type byte.
        if (const auto* primitive = std::get_if<NrbfPrimitive>(&value))
        {
            WriteByte(NrbfRecordType::MemberPrimitiveTyped);
            WriteByte(static_cast<std::uint8_t>(primitive->Type));
            WritePrimitiveValue(*primitive);
            return;
        }
        const NrbfObject* object = std::get<NrbfObjectPtr>(value).get();
        if (!object)
        {
            WriteByte(NrbfRecordType::ObjectNull);
            return;
        }
        // Tested before the id lookup and never entered in _ids: a value type held in two places
        // is written twice, each time under a fresh id.
        if (object->Kind == NrbfObjectKind::Class && object->IsValueType)
        {
            WriteClassRecord(*object, NextId(), depth);
            return;
        }
        if (auto found = _ids.find(object); found != _ids.end())
        {
            WriteByte(NrbfRecordType::MemberReference);
            WriteInt32(found->second);
            return;
        }
        std::int32_t id = NextId();
        // The id is recorded at first sight, before the object's own record exists, so a second
        // holder finds it and no object is queued twice.
        _ids.emplace(object, id);
        if (object->Kind == NrbfObjectKind::String)
        {
            WriteByte(NrbfRecordType::BinaryObjectString);
            WriteInt32(id);
            WriteString(object->Text);
            return;
        }
        // Only classes and arrays are queued. The reference written now points forward to a record
        // that follows later, which keeps the writer from recursing along long chains.
        _queue.push_back(object);
        WriteByte(NrbfRecordType::MemberReference);
        WriteInt32(id);
    }

    // Picks the shortest form for a run: 1 null takes the plain record, 2 to 255 a one-byte count,
    // and 256 or more a four-byte count. Callers must not pass 0.
    void WriteNullRun(std::size_t count)
    {
        if (count == 1)
            WriteByte(NrbfRecordType::ObjectNull);
        else if (count < 256)
        {
            WriteByte(NrbfRecordType::ObjectNullMultiple256);
            WriteByte(static_cast<std::uint8_t>(count));
        }
        else
        {
            WriteByte(NrbfRecordType::ObjectNullMultiple);
            WriteInt32(static_cast<std::int32_t>(count));
        }
    }

    void WriteArrayRecord(const NrbfObject& array, std::int32_t id)
    {
        if (array.Elements.size() > static_cast<std::size_t>(INT32_MAX))
            throw WriteError("array too long");
        auto length = static_cast<std::int32_t>(array.Elements.size());
        const NrbfMemberType& type = array.ElementType;
        // Primitive elements are packed with no record headers, and the type is given once for the
        // whole array. There is no way to express a null here, so one is refused like a wrong
        // type.
        if (type.Binary == NrbfBinaryType::Primitive)
        {
            WriteByte(NrbfRecordType::ArraySinglePrimitive);
            WriteInt32(id);
            WriteInt32(length);
            WriteByte(static_cast<std::uint8_t>(type.Primitive));
            for (const auto& element : array.Elements)
            {
                const auto* primitive = std::get_if<NrbfPrimitive>(&element);
                if (!primitive || primitive->Type != type.Primitive)
                    throw WriteError("primitive array holds a value of another type");
                WritePrimitiveValue(*primitive);
            }
            return;
        }
        if (type.Binary == NrbfBinaryType::String || type.Binary == NrbfBinaryType::Object)
        {
            WriteByte(type.Binary == NrbfBinaryType::String ? NrbfRecordType::ArraySingleString
                                                            : NrbfRecordType::ArraySingleObject);
            WriteInt32(id);
            WriteInt32(length);
        }
        else
        {
            // Arrays of other element types need the general record with full type info. A class
            // element's library must be written before that record starts.
            EnsureLibrariesOf(type);
            WriteByte(NrbfRecordType::BinaryArray);
            WriteInt32(id);
            WriteByte(static_cast<std::uint8_t>(NrbfArrayType::Single));
            // The number of dimensions, followed by the length of the only one.
            WriteInt32(1);
            WriteInt32(length);
            WriteByte(static_cast<std::uint8_t>(type.Binary));
            WriteAdditionalTypeInfo(type);
        }
        // Nulls are held back and written as one run before the next real element. The elements
        // null, null, A, null give a run of 2, then A, then a single null.
        std::size_t nulls = 0;
        for (const auto& element : array.Elements)
        {
            // An element is null either as the empty alternative or as an object pointer that
            // holds nothing; both join the run.
            const auto* object = std::get_if<NrbfObjectPtr>(&element);
            if (std::holds_alternative<std::monostate>(element) || (object && !*object))
            {
                ++nulls;
                continue;
            }
            if (nulls)
                WriteNullRun(nulls);
            nulls = 0;
            WriteValueRecord(element, 1);
        }
        // A run that reaches the end has no later element to flush it.
        if (nulls)
            WriteNullRun(nulls);
    }

    // A string gets here only as the root; strings found inside the graph are written in place and
    // never queued.
    void WriteObjectRecord(const NrbfObject& object, std::int32_t id, int depth)
    {
        switch (object.Kind)
        {
        case NrbfObjectKind::Class:
            WriteClassRecord(object, id, depth);
            break;
        case NrbfObjectKind::String:
            WriteByte(NrbfRecordType::BinaryObjectString);
            WriteInt32(id);
            WriteString(object.Text);
            break;
        case NrbfObjectKind::Array:
            WriteArrayRecord(object, id);
            break;
        }
    }

    std::vector<std::uint8_t> _bytes;
    std::int32_t _nextId = 1;
    std::unordered_map<const NrbfObject*, std::int32_t> _ids;
    std::unordered_map<std::string, std::int32_t> _libraries;
    // Keyed by the names inside the graph's own objects, which outlive the writer.
    struct TypeKey
    {
        const std::string* Library;
        const std::string* Class;
        bool operator==(const TypeKey& other) const
        {
            return *Library == *other.Library && *Class == *other.Class;
        }
    };
    struct TypeKeyHash
    {
        // The shift keeps the two hashes apart: with a plain xor, equal class and library names
        // would cancel to 0, and swapped names would collide.
        std::size_t operator()(const TypeKey& key) const
        {
            return std::hash<std::string>()(*key.Class) ^ (std::hash<std::string>()(*key.Library) << 1);
        }
    };
    std::unordered_map<TypeKey, std::vector<std::pair<const NrbfObject*, std::int32_t>>, TypeKeyHash>
        _metadata;
    std::deque<const NrbfObject*> _queue;
};

} // namespace

NrbfWriteResult NrbfWriter::Write(const NrbfObject& root)
{
    NrbfWriteResult result;
    try
    {
        // When Run throws, the assignment never happens, so a failed result has no half-written
        // bytes.
        result.Bytes = Writer().Run(root);
    }
    catch (const std::exception& error)
    {
        result.Error = error.what();
    }
    return result;
}

} // namespace Engine
