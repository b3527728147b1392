/*
 * Turns the profile and card records into the bytes of the .NET binary format and back. Both
 * directions use the same class descriptions, which ClassOf, EnumClassOf and ListClassOf build
 * from the record types. An Encoder writes the root and then works through a queue of referenced
 * objects. For reading, an NrbfDocument parses the bytes first, and a Decoder then fills records
 * from it, giving up the whole read at the first mismatch. Descriptions are compared by address,
 * so there must be exactly one static object per type.
 */
#include "game/player/save/SaveRecordCodec.h"

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/serialization/NrbfBytes.h"
#include "engine/serialization/NrbfDocument.h"
#include "engine/serialization/NrbfRecordType.h"
#include "game/player/save/SaveRecordFields.h"

#include <fmt/format.h>

#include <deque>
#include <stdexcept>
#include <tuple>
#include <typeinfo>

namespace Cindervault::SaveLoadLogic
{
namespace
{

using Engine::NrbfBinaryType;
using Engine::NrbfDocument;
using Engine::NrbfObjectKind;
using Engine::NrbfPrimitiveType;
using Engine::NrbfRecordType;

// A list's stored name goes on with the element type, a comma, that type's library and the closing
// brackets; ListName and ListMatchOf both build on this start.
constexpr std::string_view ListPrefix = "System.Collections.Generic.List`1[[";
constexpr std::string_view Int32TypeName = "System.Int32";
constexpr std::string_view SystemLibraryName =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// ---------------------------------------------------------------------------------------------- kinds

template <typename T>
concept Enum = GlobalEnums::ReflectedEnum<T>;
template <typename T>
concept Record = SaveRecord<T>;
template <typename T>
concept Card = std::is_base_of_v<CardSaveData, T>;

template <Enum E> const std::string& EnumName()
{
    // TutorialType belongs to another namespace than the other enums, so its stored name is
    // spelled out. Being static, the text is joined once and can be returned by reference.
    static const std::string name =
        std::is_same_v<E, Tutorial::TutorialType>
            ? std::string("Cindervault.Tutorial.TutorialType")
            : "Cindervault.GlobalEnums." + std::string(GlobalEnums::EnumTypeName<E>());
    return name;
}

template <Record R> const std::string& RecordName()
{
    static const std::string name = std::string(SaveRecordPrefix) + std::string(SaveFields<R>::Name);
    return name;
}

// Names what a list holds. A shared pointer gives the name of its record, so lists of records by
// value and by pointer have the same stored type. WriteList uses the address of the result as a
// key, so it must refer to one static string per type.
template <typename X> const std::string& ElementName()
{
    if constexpr (std::is_same_v<X, std::int32_t>)
    {
        static const std::string name(Int32TypeName);
        return name;
    }
    else if constexpr (Enum<X>)
        return EnumName<X>();
    else if constexpr (SharedRecord<X>::value)
        return RecordName<typename SharedRecord<X>::Record>();
    else
        return RecordName<X>();
}

template <typename X> const std::string& ListName()
{
    // The element is qualified with its own library: the system one for an int, SaveLibraryName
    // for enums and records.
    static const std::string name =
        std::string(ListPrefix) + ElementName<X>() + ", " +
        std::string(std::is_same_v<X, std::int32_t> ? SystemLibraryName : SaveLibraryName) + "]]";
    return name;
}

// ---------------------------------------------------------------------------------------------- layouts

struct WireMember
{
    std::string Name;
    std::string AltName; // a card kind's base member also matches its name without the base's prefix
    // Decides which of the next two fields count: Primitive for numbers and arrays of them,
    // TypeName for classes and lists. A string needs neither.
    NrbfBinaryType Binary = NrbfBinaryType::Object;
    NrbfPrimitiveType Primitive = NrbfPrimitiveType::None;
    std::string TypeName;
};

// A stored class's metadata, built once per record type.
struct WireClass
{
    std::string Name;
    bool MatchesByPrefix = false; // a generic list matches whatever library its element type names
    bool System = false;
    // Set when the class header has to carry a library id, be it for the class itself or for the
    // class of a member.
    bool NeedsLibrary = false;
    std::vector<WireMember> Members;

    bool Matches(std::string_view stored) const
    {
        return MatchesByPrefix ? stored.starts_with(Name) : stored == Name;
    }
};

// Maps a field's C++ type to its stored kind at compile time; a type that fits no branch stops the
// build. Lists count as system classes even when their elements are game types, because the list
// type itself comes from the system library.
template <typename T> WireMember MemberOf(std::string name)
{
    WireMember member;
    member.Name = std::move(name);
    if constexpr (std::is_same_v<T, std::int32_t>)
    {
        member.Binary = NrbfBinaryType::Primitive;
        member.Primitive = NrbfPrimitiveType::Int32;
    }
    else if constexpr (std::is_same_v<T, bool>)
    {
        member.Binary = NrbfBinaryType::Primitive;
        member.Primitive = NrbfPrimitiveType::Boolean;
    }
    else if constexpr (std::is_same_v<T, std::string>)
        member.Binary = NrbfBinaryType::String;
    else if constexpr (Enum<T>)
    {
        member.Binary = NrbfBinaryType::Class;
        member.TypeName = EnumName<T>();
    }
    else if constexpr (SharedRecord<T>::value)
    {
        member.Binary = NrbfBinaryType::Class;
        member.TypeName = RecordName<typename SharedRecord<T>::Record>();
    }
    else
    {
        static_assert(ListOf<T>::value, "a save record member of a type the codec does not store");
        member.Binary = NrbfBinaryType::SystemClass;
        member.TypeName = ListName<typename ListOf<T>::Element>();
    }
    return member;
}

// Must run once the members are in place. A list is a system class, yet its array member may name
// a game type, and then the library record is needed all the same.
void FinishClass(WireClass& wire)
{
    wire.NeedsLibrary = !wire.System;
    for (const auto& member : wire.Members)
        wire.NeedsLibrary |= member.Binary == NrbfBinaryType::Class;
}

// Describes a record from its field table. Members stand in the order of ForEachField, which
// WriteRecord and Fill follow as well, so an index means the same field in all three.
template <Record R> const WireClass& ClassOf()
{
    static const WireClass wire = []
    {
        WireClass built;
        built.Name = RecordName<R>();
        ForEachField<R>(
            [&](const auto& field, bool isBase)
            {
                using Value = std::remove_cvref_t<decltype(std::declval<R&>().*(field.Pointer))>;
                std::string stored(field.Stored);
                // An inherited field is stored as the base's name, a plus sign and the field's
                // name. The bare name goes to AltName, which Resolve tries when the long one is
                // not found.
                if (isBase)
                    stored = std::string(SaveFields<CardSaveData>::Name) + "+" + stored;
                WireMember member = MemberOf<Value>(std::move(stored));
                if (isBase)
                    member.AltName = std::string(field.Stored);
                built.Members.push_back(std::move(member));
            });
        FinishClass(built);
        return built;
    }();
    return wire;
}

// An enum is stored as a class with a single int, under the name that .NET gives an enum's
// underlying field.
template <Enum E> const WireClass& EnumClassOf()
{
    static const WireClass wire = []
    {
        WireClass built;
        built.Name = EnumName<E>();
        built.Members.push_back(MemberOf<std::int32_t>("value__"));
        FinishClass(built);
        return built;
    }();
    return wire;
}

// Mirrors the fields of the .NET list: its array, the count in use and a change counter.
// ListElements relies on this order, as it takes the array from index 0 and the count from index
// 1.
template <typename X> const WireClass& ListClassOf()
{
    static const WireClass wire = []
    {
        WireClass built;
        built.Name = ListName<X>();
        built.System = true;
        WireMember items;
        items.Name = "_items";
        if constexpr (std::is_same_v<X, std::int32_t>)
        {
            // An int array has no type name, which keeps the game library out of int lists.
            items.Binary = NrbfBinaryType::PrimitiveArray;
            items.Primitive = NrbfPrimitiveType::Int32;
        }
        else
        {
            items.Binary = NrbfBinaryType::Class;
            items.TypeName = ElementName<X>() + "[]";
        }
        built.Members.push_back(std::move(items));
        built.Members.push_back(MemberOf<std::int32_t>("_size"));
        built.Members.push_back(MemberOf<std::int32_t>("_version"));
        FinishClass(built);
        return built;
    }();
    return wire;
}

// A list of any library: matched on the element type's name and the comma that follows it.
template <typename X> const WireClass& ListMatchOf()
{
    static const WireClass wire = []
    {
        WireClass built = ListClassOf<X>();
        // The closing comma keeps a type from matching another whose name merely begins the same
        // way.
        built.Name = std::string(ListPrefix) + ElementName<X>() + ",";
        built.MatchesByPrefix = true;
        return built;
    }();
    return wire;
}

// Objects the writer has given an id, by address: open addressing, so a file's worth of cards costs one
// allocation.
class AddressIds
{
public:
    // The size must be a power of two, since size - 1 serves as a bit mask; Insert keeps it so by
    // doubling.
    AddressIds() : _slots(256) {}

    // Returns 0 for an unknown address, so no entry may have the id 0. The search ends because
    // Insert leaves at least half of the slots free.
    std::int32_t Find(const void* address) const
    {
        std::size_t mask = _slots.size() - 1;
        for (std::size_t at = Hash(address) & mask;; at = (at + 1) & mask)
        {
            if (!_slots[at].Address)
                return 0;
            if (_slots[at].Address == address)
                return _slots[at].Id;
        }
    }

    // Does not look for an existing entry, so callers use Find first. The table doubles before it
    // would become more than half full: with 256 slots, the 129th insert takes it to 512.
    void Insert(const void* address, std::int32_t id)
    {
        if (2 * (_count + 1) > _slots.size())
        {
            std::vector<Slot> old(_slots.size() * 2);
            // After the swap the member is the larger empty table and the old entries are inserted
            // anew, because their places depend on the mask. They fill a quarter of it, so these
            // nested calls cannot grow it again.
            old.swap(_slots);
            // Reset because the nested calls count every entry once more.
            _count = 0;
            for (const auto& slot : old)
                if (slot.Address)
                    Insert(slot.Address, slot.Id);
        }
        std::size_t mask = _slots.size() - 1;
        std::size_t at = Hash(address) & mask;
        while (_slots[at].Address)
            at = (at + 1) & mask;
        _slots[at] = {address, id};
        ++_count;
    }

private:
    struct Slot
    {
        // Null marks a free slot, so null itself cannot be a key.
        const void* Address = nullptr;
        std::int32_t Id = 0;
    };

    // Alignment leaves the low bits of addresses much alike, and using them directly would crowd
    // the slots. The multiplication mixes the bits, and the shift takes them from the upper half
    // of the product.
    static std::size_t Hash(const void* address)
    {
        auto bits = reinterpret_cast<std::uintptr_t>(address);
        return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32);
    }

    std::vector<Slot> _slots;
    std::size_t _count = 0;
};

// ---------------------------------------------------------------------------------------------- writing

struct WriteError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Lays records out the way the standard .NET formatter does, so files stay readable by any reader of the
// format: header, the root, then referenced objects in the order they were first reached; the library
// just before its first use; strings inline the first time and referenced after; each class's metadata
// once, reused through ClassWithId; enums inline; a list's array as long as its capacity, grown as the
// runtime grows it, and every empty list of one element type sharing one empty array.
class Encoder
{
public:
    // An Encoder serves one run: ids, known classes and the queue are not reset, and the buffer is
    // moved out at the end.
    template <Record R> std::vector<std::uint8_t> Run(const R& root)
    {
        _bytes.reserve(16384);
        Byte(NrbfRecordType::SerializedStreamHeader);
        // These four numbers are the root's id, a header id and the format version, 1.0. The root
        // must therefore take the first id, which is 1.
        Int32(1);
        Int32(-1);
        Int32(1);
        Int32(0);
        WriteRecord(root, NextId());
        while (_head < _queue.size())
        {
            // Copied, because the job may append to the queue and so move its storage. Such
            // additions are also why the loop asks for the size each time.
            Job job = _queue[_head++];
            job.Write(*this, job.Object, job.Id);
        }
        Byte(NrbfRecordType::MessageEnd);
        return std::move(_bytes);
    }

private:
    using WriteFunction = void (*)(Encoder&, const void*, std::int32_t);
    struct Job
    {
        WriteFunction Write;
        // A plain pointer into the record being saved, which must stay alive and unchanged until
        // Run ends.
        const void* Object;
        std::int32_t Id;
    };

    // Ids start at 1, which leaves 0 free to mean "none yet" for the library, the shared records
    // and the empty arrays. It throws before the counter could overflow.
    std::int32_t NextId()
    {
        if (_nextId == INT32_MAX)
            throw WriteError("too many objects");
        return _nextId++;
    }

    void Byte(std::uint8_t value) { _bytes.push_back(value); }
    void Byte(NrbfRecordType type) { _bytes.push_back(static_cast<std::uint8_t>(type)); }

    void Int32(std::int32_t value) { Engine::NrbfBytes::AppendInt32(_bytes, value); }
    void Text(std::string_view text) { Engine::NrbfBytes::AppendString(_bytes, text); }

    void Reference(std::int32_t id)
    {
        Byte(NrbfRecordType::MemberReference);
        Int32(id);
    }

    // The first call writes a record of its own, so it must not fall in the middle of another one.
    // WriteArray does call it in mid-record, which works because the header of the list has
    // already brought the library in.
    std::int32_t Library()
    {
        if (!_library)
        {
            _library = NextId();
            Byte(NrbfRecordType::BinaryLibrary);
            Int32(_library);
            Text(SaveLibraryName);
        }
        return _library;
    }

    void ClassHeader(const WireClass& wire, std::int32_t id)
    {
        // The id kept with a class is that of the first object written with it, and ClassWithId
        // refers back to that object for the names and types of the members.
        for (const auto& [written, metadataId] : _classes)
            if (written == &wire)
            {
                Byte(NrbfRecordType::ClassWithId);
                Int32(id);
                Int32(metadataId);
                return;
            }
        // Has to precede the first byte of the header and sets the _library used below. The
        // object's id was taken earlier, so in a new file the root has id 1 and the library id 2.
        if (wire.NeedsLibrary)
            Library();
        _classes.emplace_back(&wire, id);
        Byte(wire.System ? NrbfRecordType::SystemClassWithMembersAndTypes
                         : NrbfRecordType::ClassWithMembersAndTypes);
        Int32(id);
        Text(wire.Name);
        Int32(static_cast<std::int32_t>(wire.Members.size()));
        for (const auto& member : wire.Members)
            Text(member.Name);
        // The format wants all names, then all kinds, then the extra type details, hence three
        // passes. Strings and plain objects add nothing in the third.
        for (const auto& member : wire.Members)
            Byte(static_cast<std::uint8_t>(member.Binary));
        for (const auto& member : wire.Members)
        {
            if (member.Binary == NrbfBinaryType::Primitive || member.Binary == NrbfBinaryType::PrimitiveArray)
                Byte(static_cast<std::uint8_t>(member.Primitive));
            else if (member.Binary == NrbfBinaryType::SystemClass)
                Text(member.TypeName);
            else if (member.Binary == NrbfBinaryType::Class)
            {
                Text(member.TypeName);
                Int32(_library);
            }
        }
        // A system class has no library id; its record type already tells a reader so.
        if (!wire.System)
            Int32(_library);
    }

    template <Record R> void WriteRecord(const R& record, std::int32_t id)
    {
        ClassHeader(ClassOf<R>(), id);
        // The values carry no names, so their order must be the one that ClassOf recorded.
        ForEachField<R>([&](const auto& field, bool) { WriteMember(record.*(field.Pointer)); });
    }

    void WriteMember(std::int32_t value) { Int32(value); }
    void WriteMember(bool value) { Byte(value ? 1 : 0); }

    // Equal texts share one stored object, whichever records they come from. The table keeps views
    // into those records and no copies. An empty text is stored as a string too, not as null.
    void WriteMember(const std::string& text)
    {
        for (const auto& [written, id] : _strings)
            if (written == text)
                return Reference(id);
        std::int32_t id = NextId();
        _strings.emplace_back(text, id);
        Byte(NrbfRecordType::BinaryObjectString);
        Int32(id);
        Text(text);
    }

    template <Enum E> void WriteMember(E value)
    {
        // Takes an id of its own although no reference is written to it: if the enum type is new
        // to the file, this id is the one later values refer to for the metadata.
        ClassHeader(EnumClassOf<E>(), NextId());
        Int32(static_cast<std::int32_t>(value));
    }

    // Gives a queued object its type back. For cards the pointer must have been a CardSaveData
    // pointer when it became void, which WriteMember sees to; casting back to any other type would
    // be undefined.
    template <Record R> static void WriteQueued(Encoder& encoder, const void* object, std::int32_t id)
    {
        if constexpr (Card<R>)
        {
            const auto& card = *static_cast<const CardSaveData*>(object);
            // Compares the object's real type, so a weapon in a list of plain cards keeps its own
            // members.
            if (typeid(card) == typeid(WeaponCardSaveData))
                encoder.WriteRecord(static_cast<const WeaponCardSaveData&>(card), id);
            else if (typeid(card) == typeid(ArmorCardSaveData))
                encoder.WriteRecord(static_cast<const ArmorCardSaveData&>(card), id);
            else
                encoder.WriteRecord(card, id);
        }
        else
            encoder.WriteRecord(*static_cast<const R*>(object), id);
    }

    // A record held by reference: written once, later in the file, and referenced from every place.
    template <Record R> void WriteMember(const std::shared_ptr<R>& record)
    {
        if (!record)
            return Byte(NrbfRecordType::ObjectNull);
        const void* address = record.get();
        // The same card may be held as a weapon in a hand and as a plain card in a container.
        // Taking the base address in both cases makes Find see one object.
        if constexpr (Card<R>)
            address = static_cast<const CardSaveData*>(record.get());
        if (std::int32_t id = _shared.Find(address))
            return Reference(id);
        std::int32_t id = NextId();
        // Registered before the job runs, so reaching the record again, even from within itself,
        // gives a reference and no second job.
        _shared.Insert(address, id);
        _queue.push_back({&WriteQueued<R>, address, id});
        Reference(id);
    }

    template <typename X> void WriteMember(const std::optional<std::vector<X>>& list)
    {
        // An absent list is stored as null and an empty one as a list object, so the difference
        // survives a save and a load.
        if (!list)
            return Byte(NrbfRecordType::ObjectNull);
        WriteMember(*list);
    }

    // Hands out the id at once and leaves the contents to the queue. Lists are not looked up in
    // _shared, so each gets an object of its own.
    template <typename X> void WriteMember(const std::vector<X>& list)
    {
        std::int32_t id = NextId();
        _queue.push_back({&WriteList<X>, &list, id});
        Reference(id);
    }

    template <typename X> static void WriteList(Encoder& encoder, const void* object, std::int32_t id)
    {
        const auto& list = *static_cast<const std::vector<X>*>(object);
        // The limit leaves room for the doubling in WriteArray: the longest list let through,
        // 1073741823 elements, has a capacity of 1073741824, which still fits in an Int32.
        if (list.size() > static_cast<std::size_t>(INT32_MAX) / 2)
            throw WriteError("list too long");
        encoder.ClassHeader(ListClassOf<X>(), id);
        if (list.empty())
        {
            // The address of the static name stands for the element type and saves comparing
            // texts.
            const void* key = &ElementName<X>();
            std::int32_t arrayId = 0;
            for (const auto& [element, written] : encoder._emptyArrays)
                if (element == key)
                    arrayId = written;
            if (arrayId)
                encoder.Reference(arrayId);
            else
            {
                arrayId = encoder.NextId();
                encoder._emptyArrays.emplace_back(key, arrayId);
                encoder._queue.push_back({&WriteArray<X>, &list, arrayId});
                encoder.Reference(arrayId);
            }
        }
        else
        {
            std::int32_t arrayId = encoder.NextId();
            encoder._queue.push_back({&WriteArray<X>, &list, arrayId});
            encoder.Reference(arrayId);
        }
        auto size = static_cast<std::int32_t>(list.size());
        encoder.Int32(size);
        // Equals the size, which is what adding that many elements one by one to a new .NET list
        // would leave.
        encoder.Int32(size); // _version
    }

    // Chooses the shortest form for a run of nulls: no bytes for 0, one for a single null, two for
    // up to 255 and five from 256 on, where the count no longer fits in a byte.
    void NullRun(std::size_t count)
    {
        if (count == 0)
            return;
        if (count == 1)
            Byte(NrbfRecordType::ObjectNull);
        else if (count < 256)
        {
            Byte(NrbfRecordType::ObjectNullMultiple256);
            Byte(static_cast<std::uint8_t>(count));
        }
        else
        {
            Byte(NrbfRecordType::ObjectNullMultiple);
            Int32(static_cast<std::int32_t>(count));
        }
    }

    template <typename X> static void WriteArray(Encoder& encoder, const void* object, std::int32_t id)
    {
        const auto& list = *static_cast<const std::vector<X>*>(object);
        std::size_t capacity = 0;
        // Starts at 4 and doubles until the list fits: 4 elements give 4, 5 give 8, and an empty
        // list keeps 0.
        if (!list.empty())
            for (capacity = 4; capacity < list.size();)
                capacity *= 2;
        if constexpr (std::is_same_v<X, std::int32_t>)
        {
            encoder.Byte(NrbfRecordType::ArraySinglePrimitive);
            encoder.Int32(id);
            encoder.Int32(static_cast<std::int32_t>(capacity));
            encoder.Byte(static_cast<std::uint8_t>(NrbfPrimitiveType::Int32));
            for (std::int32_t value : list)
                encoder.Int32(value);
            // The length announced above is the capacity, so a reader expects the spare slots as
            // well.
            for (std::size_t i = list.size(); i < capacity; ++i)
                encoder.Int32(0);
            return;
        }
        else
        {
            encoder.Byte(NrbfRecordType::BinaryArray);
            encoder.Int32(id);
            encoder.Byte(static_cast<std::uint8_t>(Engine::NrbfArrayType::Single));
            // The number of dimensions; a single length follows.
            encoder.Int32(1);
            encoder.Int32(static_cast<std::int32_t>(capacity));
            encoder.Byte(static_cast<std::uint8_t>(NrbfBinaryType::Class));
            encoder.Text(ElementName<X>());
            encoder.Int32(encoder.Library());
            if constexpr (Enum<X>)
            {
                // The spare slots of an enum array hold the enum's zero, as the runtime leaves them.
                for (X value : list)
                    encoder.WriteMember(value);
                for (std::size_t i = list.size(); i < capacity; ++i)
                    encoder.WriteMember(X{});
            }
            else
            {
                // Counts nulls not written yet. They go out just before the next element, and
                // those at the end join the spare slots: three entries with a null in last place
                // have a capacity of 4 and end in one run of 2.
                std::size_t nulls = 0;
                for (const auto& element : list)
                {
                    if constexpr (SharedRecord<X>::value)
                    {
                        if (!element)
                        {
                            ++nulls;
                            continue;
                        }
                        encoder.NullRun(nulls);
                        nulls = 0;
                        encoder.WriteMember(element);
                    }
                    else
                    {
                        // Records held by value are objects of their own, one per element.
                        encoder.NullRun(nulls);
                        nulls = 0;
                        std::int32_t elementId = encoder.NextId();
                        encoder._queue.push_back({&WriteQueued<X>, &element, elementId});
                        encoder.Reference(elementId);
                    }
                }
                encoder.NullRun(nulls + capacity - list.size());
            }
        }
    }

    std::vector<std::uint8_t> _bytes;
    std::int32_t _nextId = 1;
    std::int32_t _library = 0;
    std::vector<std::pair<const WireClass*, std::int32_t>> _classes;
    // A file holds a dozen distinct texts; a scan is quicker than hashing them.
    std::vector<std::pair<std::string_view, std::int32_t>> _strings;
    std::vector<std::pair<const void*, std::int32_t>> _emptyArrays;
    AddressIds _shared;
    // Finished jobs stay in place and _head moves past them, which gives first in, first out
    // without shifting anything.
    std::vector<Job> _queue;
    std::size_t _head = 0;
};

// Any failure is logged and gives an empty vector. This cannot be mistaken for success, since a
// written file has at least its header.
template <Record R> std::vector<std::uint8_t> Encode(const R& record, std::string_view what)
{
    try
    {
        return Encoder().Run(record);
    }
    catch (const std::exception& error)
    {
        Engine::Log::Error("The {} could not be written: {}", what, error.what());
        return {};
    }
}

// ---------------------------------------------------------------------------------------------- reading

struct MappingError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Indexed by the type's stored number, so the names must keep the enum's order. A number past the
// end reads as "?", like the gap at 4.
const char* PrimitiveName(NrbfPrimitiveType type)
{
    static constexpr const char* names[] = {"none",     "Boolean",  "Byte",   "Char",   "?",     "Decimal",
                                            "Double",   "Int16",    "Int32",  "Int64",  "SByte", "Single",
                                            "TimeSpan", "DateTime", "UInt16", "UInt32", "UInt64"};
    auto index = static_cast<std::size_t>(type);
    return index < std::size(names) ? names[index] : "?";
}

// Reads records straight from a checked document. Members are found by name once per stored class (a file
// may order them otherwise, lack some or carry more); every object is checked against the one record type
// (or kinds of it) its place allows, every primitive against its member's type; objects reached twice come
// back as one shared record.
class Decoder
{
public:
    // Keeps a reference to the document, which must outlive the decoder.
    explicit Decoder(const NrbfDocument& document) : _doc(document), _layouts(document.LayoutCount()) {}

    std::size_t RepairedTexts() const { return _repairedTexts; }

    template <Record R> void ReadRoot(R& record)
    {
        const auto& node = _doc.NodeAt(_doc.RootIndex());
        // The root is compared before anything is read, so a file of another kind gets a message
        // that names what it holds.
        if (node.Kind != NrbfObjectKind::Class || _doc.ClassNameOf(node) != RecordName<R>())
            throw MappingError(fmt::format("the file holds \"{}\", not {}",
                                           node.Kind == NrbfObjectKind::Class ? _doc.ClassNameOf(node) : "",
                                           SaveFields<R>::Name));
        Fill(record, node, Resolve(node, ClassOf<R>(), "the root"));
    }

private:
    using Value = NrbfDocument::Value;
    using ValueKind = NrbfDocument::ValueKind;
    using Node = NrbfDocument::Node;

    // Where a value sits, for the error message; formatted only when something is wrong.
    struct Place
    {
        const WireClass* Owner;
        std::size_t Member;
    };

    [[noreturn]] static void Fail(Place place, std::string_view what)
    {
        throw MappingError(
            fmt::format("{} of {} {}", place.Owner->Members[place.Member].Name, place.Owner->Name, what));
    }

    static std::string Describe(const Value& value)
    {
        if (value.Kind == ValueKind::Primitive)
            return fmt::format("is stored as {}", PrimitiveName(value.Primitive));
        return "holds an object";
    }

    // The member slots of a stored class for each member of the expected one, built once per class.
    struct LayoutMap
    {
        const WireClass* Wire = nullptr;
        std::uint32_t Offset = 0;
    };

    // Returns where the class's member slots start in _slots (which may move as other classes are added).
    std::uint32_t Resolve(const Node& node, const WireClass& wire, std::string_view place)
    {
        // A stored class keeps one map. If a second description matches it, as with lists by value
        // and by pointer of the same record, the map is replaced, but the old entries stay in
        // _slots and offsets already handed out remain good.
        LayoutMap& cached = _layouts[node.Layout];
        if (cached.Wire == &wire)
            return cached.Offset;
        std::string_view stored = _doc.ClassNameOf(node);
        if (!wire.Matches(stored))
            throw MappingError(fmt::format("{} holds the foreign type \"{}\"", place, stored));
        cached.Wire = &wire;
        cached.Offset = static_cast<std::uint32_t>(_slots.size());
        auto members = _doc.Members(_doc.LayoutOf(node));
        for (const auto& expected : wire.Members)
        {
            // -1 marks a member that the file lacks; Fill then resets the field.
            std::int16_t found = -1;
            for (std::size_t i = 0; i < members.size() && found < 0; ++i)
                if (_doc.TextOf(members[i].Name) == expected.Name)
                    found = static_cast<std::int16_t>(i);
            for (std::size_t i = 0; i < members.size() && found < 0 && !expected.AltName.empty(); ++i)
                if (_doc.TextOf(members[i].Name) == expected.AltName)
                    found = static_cast<std::int16_t>(i);
            // Positions are kept in 16 bits, so a class with more than 32767 members is refused
            // before a cut-off index can enter _slots.
            if (members.size() > INT16_MAX)
                throw MappingError(fmt::format("{} declares {} members", stored, members.size()));
            _slots.push_back(found);
        }
        return cached.Offset;
    }

    // Takes the offset from Resolve: if a class's map starts at 5, its expected member 1 is found
    // at 6.
    std::int16_t SlotOf(std::uint32_t map, std::size_t member) const { return _slots[map + member]; }

    // Gives null for a stored null and fails for anything else that is not a class object, so
    // callers have just the null to test for.
    const Node* ClassNode(const Value& value, Place place)
    {
        if (value.Kind == ValueKind::Null)
            return nullptr;
        if (value.Kind != ValueKind::Object || _doc.NodeAt(value.Node).Kind != NrbfObjectKind::Class)
            Fail(place, "holds no record");
        return &_doc.NodeAt(value.Node);
    }

    // The map must come from Resolve for this same record type, because the index counts the
    // members of ClassOf.
    template <Record R> void Fill(R& record, const Node& node, std::uint32_t map)
    {
        const WireClass& wire = ClassOf<R>();
        auto slots = _doc.Slots(node);
        std::size_t index = 0;
        ForEachField<R>(
            [&](const auto& field, bool)
            {
                auto& target = record.*(field.Pointer);
                std::int16_t at = SlotOf(map, index);
                // A missing member becomes the empty value of its type and not the default
                // declared in the record: a bool declared as true ends up false.
                if (at < 0)
                    target = {};
                else
                    Read(target, slots[static_cast<std::size_t>(at)], Place{&wire, index});
                ++index;
            });
    }

    void Read(std::int32_t& target, const Value& value, Place place)
    {
        // Null counts as zero, while a number of another width is refused and not converted.
        if (value.Kind == ValueKind::Null)
            target = 0;
        else if (value.Kind == ValueKind::Primitive && value.Primitive == NrbfPrimitiveType::Int32)
            target = static_cast<std::int32_t>(value.Bits);
        else
            Fail(place, Describe(value) + ", not Int32");
    }

    void Read(bool& target, const Value& value, Place place)
    {
        if (value.Kind == ValueKind::Null)
            target = false;
        else if (value.Kind == ValueKind::Primitive && value.Primitive == NrbfPrimitiveType::Boolean)
            target = value.Bits != 0;
        else
            Fail(place, Describe(value) + ", not Boolean");
    }

    void Read(std::string& target, const Value& value, Place place)
    {
        if (value.Kind == ValueKind::Null)
        {
            // Null and empty texts become the same here, and the next save stores both as an empty
            // string.
            target.clear();
            return;
        }
        if (value.Kind != ValueKind::Object || _doc.NodeAt(value.Node).Kind != NrbfObjectKind::String)
            Fail(place, "is no string");
        const Node& node = _doc.NodeAt(value.Node);
        if (node.ValidUtf8)
            target.assign(_doc.StringOf(node));
        else
        {
            // Bad bytes do not fail the read. The repair is counted so that the caller can be told
            // of it.
            target = Engine::Utf8::Repair(_doc.StringOf(node));
            ++_repairedTexts;
        }
    }

    template <Enum E> void Read(E& target, const Value& value, Place place)
    {
        if (value.Kind == ValueKind::Null)
        {
            target = E{};
            return;
        }
        // Another writer may store an enum as its plain number.
        if (value.Kind == ValueKind::Primitive)
        {
            std::int32_t number = 0;
            Read(number, value, place);
            // The number is not compared with the enum's entries, so a value unknown to this build
            // is kept as it is.
            target = static_cast<E>(number);
            return;
        }
        const Node* node = ClassNode(value, place);
        const WireClass& wire = EnumClassOf<E>();
        // The description of an enum has a single member, hence index 0.
        std::int16_t at = SlotOf(Resolve(*node, wire, place.Owner->Members[place.Member].Name), 0);
        if (at < 0)
            Fail(place, "has no value");
        const Value& number = _doc.Slots(*node)[static_cast<std::size_t>(at)];
        if (number.Kind != ValueKind::Primitive || number.Primitive != NrbfPrimitiveType::Int32)
            Fail(place, Describe(number) + ", not Int32");
        target = static_cast<E>(static_cast<std::int32_t>(number.Bits));
    }

    struct Memo
    {
        std::shared_ptr<void> Record;
        // Null until the record is made. Afterwards it tells the type that Record has lost as a
        // void pointer, so it must be checked before any cast back.
        const WireClass* Kind = nullptr;
    };

    // The records made so far, by node; only shared records are looked up here, so it stays small.
    Memo& MemoOf(std::uint32_t node)
    {
        // Uses the node's index plus 1 as if it were an address, since node 0 would otherwise be
        // the null key. The ids are positions in _memo plus 1, as 0 means not found: the first
        // memo has id 1 and is read from position 0.
        std::int32_t at =
            _memoIndex.Find(reinterpret_cast<const void*>(static_cast<std::uintptr_t>(node) + 1));
        if (at)
            return _memo[static_cast<std::size_t>(at - 1)];
        _memo.emplace_back();
        _memoIndex.Insert(reinterpret_cast<const void*>(static_cast<std::uintptr_t>(node) + 1),
                          static_cast<std::int32_t>(_memo.size()));
        return _memo.back();
    }

    // A card place takes any kind the place allows; the object's stored name decides which it is.
    template <Card R> std::shared_ptr<R> SharedCard(std::uint32_t index, Place place)
    {
        const Node& node = _doc.NodeAt(index);
        Memo& memo = MemoOf(index);
        if (!memo.Kind)
        {
            std::string_view stored = _doc.ClassNameOf(node);
            std::shared_ptr<CardSaveData> card;
            auto make = [&]<Record K>(std::type_identity<K>)
            {
                auto record = std::make_shared<K>();
                // Set together with Record before the members are read, so a node that leads back
                // to itself finds this record instead of being read without end.
                memo.Kind = &ClassOf<K>();
                // Converted to the base before it becomes a void pointer, because the code below
                // casts it back to CardSaveData whatever its kind.
                memo.Record = std::static_pointer_cast<CardSaveData>(record);
                Fill(*record, node, Resolve(node, ClassOf<K>(), "a card"));
            };
            if (ClassOf<WeaponCardSaveData>().Matches(stored))
                make(std::type_identity<WeaponCardSaveData>{});
            else if (ClassOf<ArmorCardSaveData>().Matches(stored))
                make(std::type_identity<ArmorCardSaveData>{});
            else if (ClassOf<CardSaveData>().Matches(stored))
                make(std::type_identity<CardSaveData>{});
            else
                Fail(place, fmt::format("holds the foreign type \"{}\"", stored));
        }
        auto card = std::static_pointer_cast<CardSaveData>(memo.Record);
        // A place for plain cards takes all three kinds, one for weapons or armour just its own.
        // The test also covers a card that was read earlier through another place, so one object
        // can be in a container and in a hand.
        if constexpr (std::is_same_v<R, CardSaveData>)
        {
            if (memo.Kind == &ClassOf<WeaponCardSaveData>() || memo.Kind == &ClassOf<ArmorCardSaveData>() ||
                memo.Kind == &ClassOf<CardSaveData>())
                return card;
        }
        else if (memo.Kind == &ClassOf<R>())
            return std::static_pointer_cast<R>(card);
        Fail(place, fmt::format("holds the foreign type \"{}\"", _doc.ClassNameOf(node)));
    }

    template <Record R> std::shared_ptr<R> Shared(std::uint32_t index, Place place)
    {
        if constexpr (Card<R>)
            return SharedCard<R>(index, place);
        else
        {
            Memo& memo = MemoOf(index);
            if (memo.Kind)
            {
                // The node was first read as another type, and a cast would treat that record as
                // something it is not.
                if (memo.Kind != &ClassOf<R>())
                    Fail(place,
                         fmt::format("holds the foreign type \"{}\"", _doc.ClassNameOf(_doc.NodeAt(index))));
                return std::static_pointer_cast<R>(memo.Record);
            }
            const Node& node = _doc.NodeAt(index);
            std::uint32_t map = Resolve(node, ClassOf<R>(), place.Owner->Members[place.Member].Name);
            auto record = std::make_shared<R>();
            // Marked before Fill for the same reason as in SharedCard: a cycle then ends at this
            // record.
            memo.Kind = &ClassOf<R>();
            memo.Record = record;
            Fill(*record, node, map);
            return record;
        }
    }

    template <Record R> void Read(std::shared_ptr<R>& target, const Value& value, Place place)
    {
        target.reset();
        if (ClassNode(value, place))
            target = Shared<R>(value.Node, place);
    }

    // The first _size elements of a list; none when the place holds null.
    std::optional<std::span<const Value>> ListElements(const Value& value, Place place, const WireClass& wire)
    {
        const Node* list = ClassNode(value, place);
        // Keeps absent and empty apart: a null place gives no span, while a list without an array
        // and with a count of 0 gives an empty one.
        if (!list)
            return std::nullopt;
        std::uint32_t map = Resolve(*list, wire, place.Owner->Members[place.Member].Name);
        auto slots = _doc.Slots(*list);
        std::int32_t size = 0;
        if (std::int16_t at = SlotOf(map, 1); at >= 0)
            Read(size, slots[static_cast<std::size_t>(at)], Place{&wire, 1});
        std::int16_t itemsAt = SlotOf(map, 0);
        const Value* items = itemsAt >= 0 ? &slots[static_cast<std::size_t>(itemsAt)] : nullptr;
        if (!items || items->Kind == ValueKind::Null)
        {
            if (size != 0)
                Fail(place, "has elements but no array");
            return std::span<const Value>();
        }
        if (items->Kind != ValueKind::Object || _doc.NodeAt(items->Node).Kind != NrbfObjectKind::Array)
            Fail(place, "has no element array");
        auto elements = _doc.Slots(_doc.NodeAt(items->Node));
        // Checked before first() is called, which must not be given more than the array holds. A
        // longer array is normal: with a count of 5 in an array of 8, the last three slots are
        // ignored.
        if (size < 0 || static_cast<std::size_t>(size) > elements.size())
            Fail(place, fmt::format("counts {} elements in an array of {}", size, elements.size()));
        return elements.first(static_cast<std::size_t>(size));
    }

    template <typename X> void ReadElement(X& target, const Value& value, Place place)
    {
        if constexpr (Record<X>)
        {
            // A null where the list holds records by value reads as a new record, so no position shifts.
            target = X{};
            // Records by value are filled in place and have no memo, so two references to one
            // object give two separate copies.
            if (const Node* node = ClassNode(value, place))
                Fill(target, *node, Resolve(*node, ClassOf<X>(), place.Owner->Members[place.Member].Name));
        }
        else
            Read(target, value, place);
    }

    template <typename X> void ReadList(std::vector<X>& target, std::span<const Value> elements, Place place)
    {
        target.clear();
        // Sized before the loop, so each element is read straight into its final place.
        target.resize(elements.size());
        for (std::size_t i = 0; i < elements.size(); ++i)
            ReadElement(target[i], elements[i], place);
    }

    template <typename X> void Read(std::optional<std::vector<X>>& target, const Value& value, Place place)
    {
        // Stays unset for null but holds an empty vector for an empty list.
        // ProfileSaveData::Initialize depends on this, as it fills in absent lists alone.
        target.reset();
        if (auto elements = ListElements(value, place, ListMatchOf<X>()))
            ReadList(target.emplace(), *elements, place);
    }

    template <typename X> void Read(std::vector<X>& target, const Value& value, Place place)
    {
        // A plain vector has no absent state, so null and an empty list read alike.
        target.clear();
        if (auto elements = ListElements(value, place, ListMatchOf<X>()))
            ReadList(target, *elements, place);
    }

    const NrbfDocument& _doc;
    // Indexed by the document's layout number, so the objects of one stored class share the lookup
    // of their member names.
    std::vector<LayoutMap> _layouts;
    std::vector<std::int16_t> _slots;
    std::deque<Memo> _memo; // stable while records nest
    AddressIds _memoIndex;
    std::size_t _repairedTexts = 0;
};

template <Record R> std::optional<R> Decode(std::span<const std::uint8_t> bytes, SaveReadReport& report)
{
    // Cleared first, so a reused report carries nothing over from an earlier read.
    report = {};
    try
    {
        NrbfDocument document;
        if (!document.Parse(bytes, report.Error))
            return std::nullopt;
        Decoder decoder(document);
        // Filled locally and returned after the whole read has succeeded, so a caller does not get
        // a half-read record.
        R record;
        decoder.ReadRoot(record);
        report.RepairedTexts = decoder.RepairedTexts();
        return record;
    }
    catch (const std::bad_alloc&)
    {
        // This handler has to stand before the general one, since bad_alloc is itself a
        // std::exception.
        report.Error = "out of memory while reading";
    }
    catch (const std::exception& error)
    {
        report.Error = error.what();
    }
    return std::nullopt;
}

// Puts the report into the log instead of handing it back: an error when there is no record, a
// warning when the record is returned with repaired texts.
template <Record R> std::optional<R> DecodeLogged(std::span<const std::uint8_t> bytes)
{
    SaveReadReport report;
    auto record = Decode<R>(bytes, report);
    if (!record)
        Engine::Log::Error("The save file of {} could not be read: {}", SaveFields<R>::Name, report.Error);
    else if (report.RepairedTexts)
        Engine::Log::Warning(
            "The save file of {} held {} texts that were not valid UTF-8; their bad bytes now "
            "read as U+FFFD",
            SaveFields<R>::Name, report.RepairedTexts);
    return record;
}

} // namespace

// An empty result means failure, so callers should test for it before replacing a stored file.
std::vector<std::uint8_t> Serialize(const ProfileSaveData& profile)
{
    return Encode(profile, "profile");
}

std::vector<std::uint8_t> Serialize(const PlayerCardsSaveData& cards)
{
    return Encode(cards, "card collections");
}

std::optional<ProfileSaveData> DeserializeProfile(std::span<const std::uint8_t> bytes)
{
    return DecodeLogged<ProfileSaveData>(bytes);
}

std::optional<PlayerCardsSaveData> DeserializePlayerCards(std::span<const std::uint8_t> bytes)
{
    return DecodeLogged<PlayerCardsSaveData>(bytes);
}

// Unlike the overload without a report, this one logs nothing and leaves the error and the count
// of repaired texts to the caller.
std::optional<ProfileSaveData> DeserializeProfile(std::span<const std::uint8_t> bytes, SaveReadReport& report)
{
    return Decode<ProfileSaveData>(bytes, report);
}

std::optional<PlayerCardsSaveData> DeserializePlayerCards(std::span<const std::uint8_t> bytes,
                                                          SaveReadReport& report)
{
    return Decode<PlayerCardsSaveData>(bytes, report);
}

// Has three outcomes: no value when the bytes cannot be parsed, an empty string when the root is
// not a class object, and otherwise the stored name. No record is filled, so the root may be of a
// class this codec does not know.
std::optional<std::string> StoredRootTypeName(std::span<const std::uint8_t> bytes, std::string& error)
{
    NrbfDocument document;
    if (!document.Parse(bytes, error))
        return std::nullopt;
    const auto& root = document.NodeAt(document.RootIndex());
    if (root.Kind != NrbfObjectKind::Class)
        return std::string();
    return std::string(document.ClassNameOf(root));
}

} // namespace Cindervault::SaveLoadLogic
