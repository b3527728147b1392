#pragma once

#include "engine/serialization/NrbfObject.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine
{

struct NrbfWriteResult
{
    std::vector<std::uint8_t> Bytes;
    std::string Error; // empty on success

    bool Ok() const { return Error.empty(); }
};

// Writes an object graph the way the standard .NET formatter lays it out, so that files stay readable by
// any reader of the format: header, the root, then referenced objects in the order they were first reached;
// each library record just before its first use; strings inline the first time and referenced after; class
// metadata once per type, reused through ClassWithId; value types inline.
class NrbfWriter
{
public:
    static NrbfWriteResult Write(const NrbfObject& root);
};

} // namespace Engine
