#include "engine/serialization/NrbfReader.h"

#include "engine/serialization/NrbfRecordType.h"

#include <fmt/format.h>

#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace Engine
{
namespace
{

struct FormatError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

struct ClassMetadata
{
    std::string ClassName;
    std::string LibraryName;
    std::vector<std::string> MemberNames;
    std::vector<NrbfMemberType> MemberTypes; // empty when the record carried no types
    bool HasTypes = false;
    std::size_t NameBytes = 0; // what one object of this type copies
};

class Reader
{
public:
    Reader(std::span<const std::uint8_t> bytes, const NrbfReadLimits& limits) : _bytes(bytes), _limits(limits)
    {
    }

    ~Reader()
    {
        // Clearing every object's values first frees the graph flat: no cycle survives, and a long chain does
        // not unwind recursively.
        for (auto& [id, object] : _objects)
            if (!_keep || !_reachable.contains(object.get()))
                Clear(*object);
    }

    NrbfObjectPtr Run()
    {
        if (_bytes.size() > _limits.MaxBytes)
            throw FormatError(
                fmt::format("file of {} bytes exceeds the limit of {}", _bytes.size(), _limits.MaxBytes));
        if (ReadRecordType() != NrbfRecordType::SerializedStreamHeader)
            Fail("the file does not start with a serialisation header");
        _rootId = ReadInt32();
        ReadInt32(); // header id
        std::int32_t major = ReadInt32();
        std::int32_t minor = ReadInt32();
        if (major != 1 || minor != 0)
            Fail(fmt::format("unsupported format version {}.{}", major, minor));

        while (true)
        {
            std::size_t start = _pos;
            auto type = ReadRecordType();
            if (type == NrbfRecordType::MessageEnd)
                break;
            if (type == NrbfRecordType::BinaryLibrary)
            {
                ReadLibrary();
                continue;
            }
            NrbfValue ignored;
            if (!ReadObjectRecord(type, ignored, 0))
                FailAt(start,
                       fmt::format("record type {} cannot stand at the top level", static_cast<int>(type)));
        }

        ResolveReferences();
        auto root = _objects.find(_rootId);
        if (root == _objects.end())
            Fail(fmt::format("the root id {} names no object", _rootId));
        CheckAcyclic(root->second.get());
        _keep = root->second;
        return root->second;
    }

private:
    static void Clear(NrbfObject& object)
    {
        object.Members.clear();
        object.Elements.clear();
    }

    [[noreturn]] void FailAt(std::size_t offset, const std::string& message)
    {
        throw FormatError(fmt::format("at byte {}: {}", offset, message));
    }
    [[noreturn]] void Fail(const std::string& message) { FailAt(_pos, message); }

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

    std::uint64_t ReadLittleEndian(int size)
    {
        Need(static_cast<std::size_t>(size));
        std::uint64_t value = 0;
        for (int i = 0; i < size; ++i)
            value |= static_cast<std::uint64_t>(_bytes[_pos++]) << (8 * i);
        return value;
    }

    std::int32_t ReadInt32()
    {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(ReadLittleEndian(4)));
    }

    std::size_t ReadCount(std::size_t limit, const char* what)
    {
        std::int32_t count = ReadInt32();
        if (count < 0)
            Fail(fmt::format("negative {} {}", what, count));
        if (static_cast<std::size_t>(count) > limit)
            Fail(fmt::format("{} {} exceeds the limit of {}", what, count, limit));
        return static_cast<std::size_t>(count);
    }

    NrbfRecordType ReadRecordType()
    {
        if (++_records > _limits.MaxRecords)
            Fail("too many records");
        std::uint8_t type = ReadByte();
        if (type > static_cast<std::uint8_t>(NrbfRecordType::ArraySingleString) || (type == 0 && _pos != 1))
            FailAt(_pos - 1, fmt::format("unknown record type {}", type));
        return static_cast<NrbfRecordType>(type);
    }

    std::string ReadString()
    {
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7)
        {
            std::uint8_t part = ReadByte();
            if (shift == 28 && (part & 0xF8))
                Fail("string length does not fit 31 bits");
            length |= static_cast<std::uint32_t>(part & 0x7F) << shift;
            if (!(part & 0x80))
                break;
        }
        if (length > _limits.MaxStringBytes)
            Fail(fmt::format("string of {} bytes exceeds the limit of {}", length, _limits.MaxStringBytes));
        Need(length);
        std::string text(reinterpret_cast<const char*>(_bytes.data() + _pos), length);
        _pos += length;
        return text;
    }

    void CountValues(std::size_t count)
    {
        if (count > _limits.MaxValues - _values)
            Fail("too many values in the file");
        _values += count;
    }

    void RegisterId(std::int32_t id, const NrbfObjectPtr& object)
    {
        if (id == 0)
            Fail("object id 0");
        if (!_objects.emplace(id, object).second)
            Fail(fmt::format("object id {} is used twice", id));
    }

    void ReadLibrary()
    {
        std::int32_t id = ReadInt32();
        std::string name = ReadString();
        if (!_libraries.emplace(id, std::move(name)).second)
            Fail(fmt::format("library id {} is used twice", id));
    }

    const std::string& Library(std::int32_t id)
    {
        auto found = _libraries.find(id);
        if (found == _libraries.end())
            Fail(fmt::format("library id {} is not defined before its use", id));
        return found->second;
    }

    static bool IsValidPrimitive(std::uint8_t type) { return type >= 1 && type <= 16 && type != 4; }

    NrbfPrimitiveType ReadPrimitiveType()
    {
        std::uint8_t type = ReadByte();
        if (!IsValidPrimitive(type))
            FailAt(_pos - 1, fmt::format("unknown primitive type {}", type));
        return static_cast<NrbfPrimitiveType>(type);
    }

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

    static std::uint64_t SignExtend(std::uint64_t value, int size)
    {
        int shift = 64 - 8 * size;
        return static_cast<std::uint64_t>(static_cast<std::int64_t>(value << shift) >> shift);
    }

    NrbfPrimitive ReadPrimitiveValue(NrbfPrimitiveType type)
    {
        NrbfPrimitive value;
        value.Type = type;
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
            value.DecimalText = ReadString();
            break;
        default:
            Fail("unknown primitive type");
        }
        return value;
    }

    NrbfMemberType ReadAdditionalTypeInfo(NrbfBinaryType binary)
    {
        NrbfMemberType type;
        type.Binary = binary;
        switch (binary)
        {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray:
            type.Primitive = ReadPrimitiveType();
            break;
        case NrbfBinaryType::SystemClass:
            type.ClassName = ReadString();
            break;
        case NrbfBinaryType::Class:
            type.ClassName = ReadString();
            type.LibraryName = Library(ReadInt32());
            break;
        default:
            break;
        }
        return type;
    }

    NrbfBinaryType ReadBinaryType()
    {
        std::uint8_t binary = ReadByte();
        if (binary > static_cast<std::uint8_t>(NrbfBinaryType::PrimitiveArray))
            FailAt(_pos - 1, fmt::format("unknown member type {}", binary));
        return static_cast<NrbfBinaryType>(binary);
    }

    // Reads a class record's metadata (after its object id) and keeps it for later ClassWithId records.
    ClassMetadata ReadClassMetadata(NrbfRecordType type)
    {
        ClassMetadata metadata;
        metadata.ClassName = ReadString();
        std::size_t count = ReadCount(_bytes.size() - _pos, "member count");
        metadata.MemberNames.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            metadata.MemberNames.push_back(ReadString());
        metadata.HasTypes = type == NrbfRecordType::ClassWithMembersAndTypes ||
                            type == NrbfRecordType::SystemClassWithMembersAndTypes;
        if (metadata.HasTypes)
        {
            std::vector<NrbfBinaryType> binaries;
            binaries.reserve(count);
            for (std::size_t i = 0; i < count; ++i)
                binaries.push_back(ReadBinaryType());
            metadata.MemberTypes.reserve(count);
            for (auto binary : binaries)
                metadata.MemberTypes.push_back(ReadAdditionalTypeInfo(binary));
        }
        if (type == NrbfRecordType::ClassWithMembersAndTypes || type == NrbfRecordType::ClassWithMembers)
        {
            metadata.LibraryName = Library(ReadInt32());
            if (metadata.LibraryName.empty())
                Fail("class library with an empty name");
        }
        metadata.NameBytes = metadata.ClassName.size() + metadata.LibraryName.size();
        for (const auto& name : metadata.MemberNames)
            metadata.NameBytes += name.size();
        for (const auto& memberType : metadata.MemberTypes)
            metadata.NameBytes += memberType.ClassName.size() + memberType.LibraryName.size();
        return metadata;
    }

    void ReadClassBody(const ClassMetadata& metadata, std::int32_t id, NrbfValue& slot, int depth)
    {
        if (metadata.NameBytes > _limits.MaxCopiedNameBytes - _copiedNameBytes)
            Fail("reused type names add up past the limit");
        _copiedNameBytes += metadata.NameBytes;
        // A class record that stands in a value's place is how the format stores a value type.
        auto object = NrbfObject::MakeClass(metadata.ClassName, metadata.LibraryName, depth > 0);
        RegisterId(id, object);
        slot = object;
        std::size_t count = metadata.MemberNames.size();
        CountValues(count);
        object->Members.resize(count);
        for (std::size_t i = 0; i < count; ++i)
        {
            NrbfMember& member = object->Members[i];
            member.Name = metadata.MemberNames[i];
            if (metadata.HasTypes)
                member.Type = metadata.MemberTypes[i];
            if (metadata.HasTypes && member.Type.Binary == NrbfBinaryType::Primitive)
                member.Value = ReadPrimitiveValue(member.Type.Primitive);
            else if (ReadValueRecord(member.Value, depth + 1) != 1)
                Fail("a run of nulls in place of one member");
        }
    }

    // Reads one record standing for a value (a member or an array element) into slot. Returns how many
    // slots it fills: more than one only for a run of nulls.
    std::size_t ReadValueRecord(NrbfValue& slot, int depth)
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
                continue;
            case NrbfRecordType::ObjectNull:
                slot = std::monostate{};
                return 1;
            case NrbfRecordType::ObjectNullMultiple256:
                slot = std::monostate{};
                return std::max<std::size_t>(ReadByte(), 1);
            case NrbfRecordType::ObjectNullMultiple:
                slot = std::monostate{};
                return std::max<std::size_t>(ReadCount(SIZE_MAX, "null count"), 1);
            case NrbfRecordType::MemberPrimitiveTyped:
                slot = ReadPrimitiveValue(ReadPrimitiveType());
                return 1;
            case NrbfRecordType::MemberReference:
                _pending.push_back({&slot, ReadInt32()});
                return 1;
            default:
                if (!ReadObjectRecord(type, slot, depth))
                    FailAt(start,
                           fmt::format("record type {} cannot stand for a value", static_cast<int>(type)));
                return 1;
            }
        }
    }

    void ReadElements(NrbfObject& array, std::size_t length, const NrbfMemberType& type, int depth)
    {
        CountValues(length);
        if (type.Binary == NrbfBinaryType::Primitive)
        {
            // Every primitive takes at least one byte, so the length is checked against the bytes left
            // before anything is allocated.
            Need(length);
            array.Elements.reserve(length);
            for (std::size_t i = 0; i < length; ++i)
                array.Elements.emplace_back(ReadPrimitiveValue(type.Primitive));
            return;
        }
        array.Elements.resize(length);
        for (std::size_t i = 0; i < length;)
        {
            std::size_t filled = ReadValueRecord(array.Elements[i], depth + 1);
            if (filled > length - i)
                Fail("a run of nulls runs past the end of its array");
            i += filled;
        }
    }

    NrbfObjectPtr NewArray(std::int32_t id, NrbfValue& slot, NrbfMemberType type)
    {
        auto array = NrbfObject::MakeArray(std::move(type), {});
        RegisterId(id, array);
        slot = array;
        return array;
    }

    // Reads a record that defines an object. Returns false when the record type is no object record.
    bool ReadObjectRecord(NrbfRecordType type, NrbfValue& slot, int depth)
    {
        if (depth > _limits.MaxDepth)
            Fail("records nest too deep");
        switch (type)
        {
        case NrbfRecordType::ClassWithId:
        {
            std::int32_t id = ReadInt32();
            std::int32_t metadataId = ReadInt32();
            auto found = _metadata.find(metadataId);
            if (found == _metadata.end())
                Fail(fmt::format("class metadata id {} is not defined before its use", metadataId));
            ReadClassBody(found->second, id, slot, depth);
            return true;
        }
        case NrbfRecordType::SystemClassWithMembers:
        case NrbfRecordType::ClassWithMembers:
        case NrbfRecordType::SystemClassWithMembersAndTypes:
        case NrbfRecordType::ClassWithMembersAndTypes:
        {
            std::int32_t id = ReadInt32();
            auto metadata = ReadClassMetadata(type);
            if (!_metadata.emplace(id, metadata).second)
                Fail(fmt::format("object id {} is used twice", id));
            ReadClassBody(_metadata.at(id), id, slot, depth);
            return true;
        }
        case NrbfRecordType::BinaryObjectString:
        {
            std::int32_t id = ReadInt32();
            auto text = NrbfObject::MakeString(ReadString());
            RegisterId(id, text);
            slot = text;
            return true;
        }
        case NrbfRecordType::ArraySinglePrimitive:
        {
            std::int32_t id = ReadInt32();
            std::size_t length = ReadCount(_limits.MaxArrayLength, "array length");
            auto array = NewArray(id, slot, NrbfMemberType::OfPrimitive(ReadPrimitiveType()));
            ReadElements(*array, length, array->ElementType, depth);
            return true;
        }
        case NrbfRecordType::ArraySingleObject:
        case NrbfRecordType::ArraySingleString:
        {
            std::int32_t id = ReadInt32();
            std::size_t length = ReadCount(_limits.MaxArrayLength, "array length");
            NrbfMemberType elementType;
            elementType.Binary =
                type == NrbfRecordType::ArraySingleString ? NrbfBinaryType::String : NrbfBinaryType::Object;
            auto array = NewArray(id, slot, std::move(elementType));
            ReadElements(*array, length, array->ElementType, depth);
            return true;
        }
        case NrbfRecordType::BinaryArray:
        {
            std::int32_t id = ReadInt32();
            std::uint8_t arrayType = ReadByte();
            if (arrayType > static_cast<std::uint8_t>(NrbfArrayType::RectangularOffset))
                Fail(fmt::format("unknown array type {}", arrayType));
            std::int32_t rank = ReadInt32();
            if (rank != 1)
                Fail(fmt::format("arrays of rank {} are not supported", rank));
            std::size_t length = ReadCount(_limits.MaxArrayLength, "array length");
            if (arrayType >= static_cast<std::uint8_t>(NrbfArrayType::SingleOffset))
                ReadInt32(); // lower bound: the graph keeps elements by position only
            auto binary = ReadBinaryType();
            auto array = NewArray(id, slot, ReadAdditionalTypeInfo(binary));
            ReadElements(*array, length, array->ElementType, depth);
            return true;
        }
        default:
            return false;
        }
    }

    void ResolveReferences()
    {
        for (const auto& [slot, id] : _pending)
        {
            auto found = _objects.find(id);
            if (found == _objects.end())
                throw FormatError(fmt::format("reference to id {}, which names no object", id));
            *slot = found->second;
        }
    }

    // Depth-first walk over the reached objects with an explicit stack: a reference back to an object on the
    // current path is a cycle, which no stored record graph has.
    void CheckAcyclic(NrbfObject* root)
    {
        struct Frame
        {
            NrbfObject* Object;
            std::size_t Next;
        };
        std::unordered_set<NrbfObject*> onPath;
        std::vector<Frame> stack{{root, 0}};
        onPath.insert(root);
        _reachable.insert(root);
        while (!stack.empty())
        {
            Frame& frame = stack.back();
            NrbfObject& object = *frame.Object;
            std::size_t count = object.Members.size() + object.Elements.size();
            if (frame.Next == count)
            {
                onPath.erase(frame.Object);
                stack.pop_back();
                continue;
            }
            std::size_t index = frame.Next++;
            const NrbfValue& value = index < object.Members.size()
                                         ? object.Members[index].Value
                                         : object.Elements[index - object.Members.size()];
            const auto* child = std::get_if<NrbfObjectPtr>(&value);
            if (!child || !*child)
                continue;
            NrbfObject* next = child->get();
            if (onPath.contains(next))
                throw FormatError("the object graph has a reference cycle");
            if (!_reachable.insert(next).second)
                continue;
            if (static_cast<int>(stack.size()) >= _limits.MaxDepth)
                throw FormatError("references nest too deep");
            onPath.insert(next);
            stack.push_back({next, 0});
        }
    }

    std::span<const std::uint8_t> _bytes;
    const NrbfReadLimits& _limits;
    std::size_t _pos = 0;
    std::size_t _records = 0;
    std::size_t _values = 0;
    std::size_t _copiedNameBytes = 0;
    std::int32_t _rootId = 0;
    std::unordered_map<std::int32_t, NrbfObjectPtr> _objects;
    std::unordered_map<std::int32_t, ClassMetadata> _metadata;
    std::unordered_map<std::int32_t, std::string> _libraries;
    std::vector<std::pair<NrbfValue*, std::int32_t>> _pending;
    std::unordered_set<NrbfObject*> _reachable;
    NrbfObjectPtr _keep;
};

} // namespace

NrbfReadResult NrbfReader::Read(std::span<const std::uint8_t> bytes, const NrbfReadLimits& limits)
{
    NrbfReadResult result;
    try
    {
        Reader reader(bytes, limits);
        result.Root = reader.Run();
    }
    catch (const FormatError& error)
    {
        result.Error = error.what();
    }
    catch (const std::bad_alloc&)
    {
        result.Error = "out of memory while reading";
    }
    catch (const std::exception& error)
    {
        result.Error = error.what();
    }
    return result;
}

} // namespace Engine
