/*
 * Turns serialised bytes into a graph of shared objects in two stages. The document parses the
 * bytes first; only if that succeeds does a builder walk from the root node, making each reached
 * object once and recursing into its values. The builder charges what it copies against budgets
 * before it allocates, and throws when one runs out. Read catches that and returns it as error
 * text with no root.
 */
#include "engine/serialization/NrbfReader.h"

#include <fmt/format.h>

#include <stdexcept>
#include <unordered_map>

namespace Engine
{
namespace
{

struct GraphError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Builds the objects reached from the root. Objects copy their type and member names, so what they take is
// counted as they are made and held to a multiple of the file's size.
class GraphBuilder
{
public:
    // The budget grows with the file but has a floor for small ones: 1000 bytes give 8000 +
    // 4194304 = 4202304.
    GraphBuilder(const NrbfDocument& document, const NrbfReadLimits& limits)
        : _doc(document), _limits(limits), _budget(8 * document.ByteCount() + (4u << 20))
    {
    }

    // While the loop runs, _objects still holds a reference to each object, so clearing one
    // object's values can't destroy another. Without this, a long chain would be freed by nested
    // destructors, one stack level per link.
    ~GraphBuilder()
    {
        // Clearing every object's values first frees a failed graph flat, without deep recursion.
        if (!_done)
            for (auto& [index, object] : _objects)
                if (object)
                {
                    object->Members.clear();
                    object->Elements.clear();
                }
    }

    NrbfObjectPtr Run()
    {
        auto root = Object(_doc.RootIndex());
        // Set only when the whole walk succeeded; an exception leaves it false and the destructor
        // then empties the objects. After success they must keep their values, as the caller owns
        // the root.
        _done = true;
        return root;
    }

private:
    void Spend(std::size_t bytes)
    {
        // Compared by subtraction because _spent never exceeds _budget, so the difference can't
        // wrap, whereas _spent + bytes could.
        if (bytes > _budget - _spent)
            throw GraphError("the object graph would take far more memory than its file's size");
        _spent += bytes;
    }

    // Names are counted twice, against their own limit and against the whole budget, since many
    // small nodes can share one layout and each copies all its names.
    void CopyNames(std::size_t bytes)
    {
        if (bytes > _limits.MaxCopiedNameBytes - _copiedNameBytes)
            throw GraphError("reused type names add up past the limit");
        _copiedNameBytes += bytes;
        Spend(bytes);
    }

    std::string Text(NrbfDocument::Text text)
    {
        std::string_view view = _doc.TextOf(text);
        return std::string(view);
    }

    NrbfMemberType TypeOf(const NrbfDocument::Member& member)
    {
        NrbfMemberType type;
        type.Binary = member.Binary;
        type.Primitive = member.Primitive;
        // Only the two class kinds carry a type name, and only Class a library as well; the other
        // kinds leave both strings empty.
        if (member.Binary == NrbfBinaryType::SystemClass || member.Binary == NrbfBinaryType::Class)
            type.ClassName = Text(member.TypeName);
        if (member.Binary == NrbfBinaryType::Class)
            type.LibraryName = std::string(_doc.LibraryName(member.Library));
        return type;
    }

    NrbfValue ValueOf(const NrbfDocument::Value& value)
    {
        switch (value.Kind)
        {
        case NrbfDocument::ValueKind::Null:
            return std::monostate{};
        case NrbfDocument::ValueKind::Primitive:
        {
            NrbfPrimitive primitive;
            primitive.Type = value.Primitive;
            // A decimal travels as text and leaves Bits at 0; the other primitives do the reverse.
            if (value.Primitive == NrbfPrimitiveType::Decimal)
                primitive.DecimalText = std::string(_doc.DecimalText(value));
            else
                primitive.Bits = value.Bits;
            return primitive;
        }
        case NrbfDocument::ValueKind::Object:
            return Object(value.Node);
        }
        return std::monostate{};
    }

    // Returns the object already made for this node, or builds it. The lookup is what keeps shared
    // identity: two slots naming the same node get the same pointer, and the node is charged once.
    NrbfObjectPtr Object(std::uint32_t index)
    {
        if (auto made = _objects.find(index); made != _objects.end())
            return made->second;
        const auto& node = _doc.NodeAt(index);
        Spend(sizeof(NrbfObject) + 32);
        NrbfObjectPtr object;
        switch (node.Kind)
        {
        case NrbfObjectKind::String:
            Spend(node.Count);
            object = NrbfObject::MakeString(std::string(_doc.StringOf(node)));
            break;
        case NrbfObjectKind::Class:
        {
            const auto& layout = _doc.LayoutOf(node);
            auto members = _doc.Members(layout);
            std::size_t names = layout.ClassName.Length + _doc.LibraryName(layout.Library).size();
            for (const auto& member : members)
                names +=
                    member.Name.Length + member.TypeName.Length + _doc.LibraryName(member.Library).size();
            CopyNames(names);
            Spend(members.size() * sizeof(NrbfMember));
            object = NrbfObject::MakeClass(Text(layout.ClassName),
                                           std::string(_doc.LibraryName(layout.Library)), node.IsValueType);
            object->Members.reserve(members.size());
            auto slots = _doc.Slots(node);
            for (std::size_t i = 0; i < members.size(); ++i)
            {
                // A layout without types leaves each member with the default type, Object.
                NrbfMemberType type;
                if (layout.HasTypes)
                    type = TypeOf(members[i]);
                object->Members.push_back({Text(members[i].Name), std::move(type), {}});
            }
            // Registered before its values are built, so that if a nested value throws, the
            // destructor still finds this object and clears it.
            _objects[index] = object;
            for (std::size_t i = 0; i < members.size(); ++i)
                object->Members[i].Value = ValueOf(slots[i]);
            return object;
        }
        case NrbfObjectKind::Array:
        {
            const auto& elementType = _doc.ElementTypeOf(node);
            // Charged before the reserve below, so a huge count fails on the budget and not on the
            // allocation.
            Spend(node.Count * sizeof(NrbfValue) + elementType.TypeName.Length);
            object = NrbfObject::MakeArray(TypeOf(elementType), {});
            _objects[index] = object;
            object->Elements.reserve(node.Count);
            for (const auto& slot : _doc.Slots(node))
                object->Elements.push_back(ValueOf(slot));
            return object;
        }
        }
        // Only strings get here; classes and arrays registered themselves before descending.
        _objects[index] = object;
        return object;
    }

    const NrbfDocument& _doc;
    const NrbfReadLimits& _limits;
    std::unordered_map<std::uint32_t, NrbfObjectPtr> _objects; // by node, only those reached
    std::size_t _budget;
    std::size_t _spent = 0;
    std::size_t _copiedNameBytes = 0;
    bool _done = false;
};

} // namespace

NrbfReadResult NrbfReader::Read(std::span<const std::uint8_t> bytes, const NrbfReadLimits& limits)
{
    NrbfReadResult result;
    NrbfDocument document;
    if (!document.Parse(bytes, result.Error, limits))
        return result;
    try
    {
        GraphBuilder builder(document, limits);
        // If Run throws, Root is never assigned and stays null, and the builder has been destroyed
        // by the time a handler runs.
        result.Root = builder.Run();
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
