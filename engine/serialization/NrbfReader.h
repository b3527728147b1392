#pragma once

#include "engine/serialization/NrbfDocument.h"
#include "engine/serialization/NrbfObject.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace Engine
{

struct NrbfReadResult
{
    NrbfObjectPtr Root; // null on failure
    std::string Error;  // what was wrong and at which byte; empty on success

    bool Ok() const { return Root != nullptr; }
};

// Reads one serialised graph into objects, for tools and tests that look at a file's own structure (the
// game's records read straight from NrbfDocument). Files are outside input: every length, id and reference
// is checked, the graph handed back has no cycles, what it holds stays within a small multiple of the
// file's size, and nothing throws; a bad file yields an error text and no root.
class NrbfReader
{
public:
    static NrbfReadResult Read(std::span<const std::uint8_t> bytes, const NrbfReadLimits& limits = {});
};

} // namespace Engine
