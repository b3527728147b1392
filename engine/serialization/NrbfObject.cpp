/*
 * Builds the values and nodes of the object graph. Each factory for a primitive packs its number
 * into the 64 raw bits of Bits, so one field serves several widths. The object factories return a
 * shared node of one kind and leave the fields of the other kinds at their defaults; members are
 * then appended one at a time and found by name.
 */
#include "engine/serialization/NrbfObject.h"

#include <bit>

namespace Engine
{

NrbfPrimitive NrbfPrimitive::Int32(std::int32_t value)
{
    // Widening through int64 extends the sign, so -1 becomes 64 one bits and AsInt64 gives -1
    // back.
    return {NrbfPrimitiveType::Int32, static_cast<std::uint64_t>(static_cast<std::int64_t>(value)), {}};
}

NrbfPrimitive NrbfPrimitive::Int64(std::int64_t value)
{
    return {NrbfPrimitiveType::Int64, static_cast<std::uint64_t>(value), {}};
}

NrbfPrimitive NrbfPrimitive::Boolean(bool value)
{
    return {NrbfPrimitiveType::Boolean, value ? 1u : 0u, {}};
}

NrbfPrimitive NrbfPrimitive::Double(double value)
{
    return {NrbfPrimitiveType::Double, std::bit_cast<std::uint64_t>(value), {}};
}

bool NrbfPrimitive::IsInteger() const
{
    // UInt64 counts as no integer here: AsInt64 would turn a value with the top bit set negative.
    switch (Type)
    {
    case NrbfPrimitiveType::Byte:
    case NrbfPrimitiveType::SByte:
    case NrbfPrimitiveType::Int16:
    case NrbfPrimitiveType::UInt16:
    case NrbfPrimitiveType::Int32:
    case NrbfPrimitiveType::UInt32:
    case NrbfPrimitiveType::Int64:
        return true;
    default:
        return false;
    }
}

NrbfObjectPtr NrbfObject::MakeString(std::string text)
{
    auto object = std::make_shared<NrbfObject>();
    object->Kind = NrbfObjectKind::String;
    object->Text = std::move(text);
    return object;
}

NrbfObjectPtr NrbfObject::MakeClass(std::string className, std::string libraryName, bool isValueType)
{
    auto object = std::make_shared<NrbfObject>();
    object->Kind = NrbfObjectKind::Class;
    object->ClassName = std::move(className);
    object->LibraryName = std::move(libraryName);
    object->IsValueType = isValueType;
    return object;
}

NrbfObjectPtr NrbfObject::MakeArray(NrbfMemberType elementType, std::vector<NrbfValue> elements)
{
    auto object = std::make_shared<NrbfObject>();
    object->Kind = NrbfObjectKind::Array;
    object->ElementType = std::move(elementType);
    object->Elements = std::move(elements);
    return object;
}

// The pointer aims into Members, so a later AddMember may leave it dangling.
const NrbfMember* NrbfObject::FindMember(std::string_view name) const
{
    for (const auto& member : Members)
        if (member.Name == name)
            return &member;
    return nullptr;
}

void NrbfObject::AddMember(std::string name, NrbfMemberType type, NrbfValue value)
{
    Members.push_back({std::move(name), std::move(type), std::move(value)});
}

} // namespace Engine
