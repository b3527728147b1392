#pragma once

#include "engine/serialization/NrbfObject.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace Engine
{

// Bounds on what one file may make the reader allocate; a file past any of them is refused whole.
struct NrbfReadLimits
{
    std::size_t MaxBytes = 16u << 20;
    std::size_t MaxStringBytes = 1u << 20;
    std::size_t MaxArrayLength = 1u << 16;
    std::size_t MaxValues = 1u << 19; // member and element slots over the whole file
    std::size_t MaxRecords = 1u << 20;
    // Type and member names are copied into every object of a reused type, so a few long names reused many
    // times would cost far more memory than the file's size.
    std::size_t MaxCopiedNameBytes = 64u << 20;
    int MaxDepth = 64; // inline nesting, and the longest path of references from the root
};

struct NrbfReadResult
{
    NrbfObjectPtr Root; // null on failure
    std::string Error;  // what was wrong and at which byte; empty on success

    bool Ok() const { return Root != nullptr; }
};

// Reads one serialised graph. Files are outside input: every length, id and reference is checked, the
// graph handed back has no cycles, and nothing throws; a bad file yields an error text and no root.
class NrbfReader
{
public:
    static NrbfReadResult Read(std::span<const std::uint8_t> bytes, const NrbfReadLimits& limits = {});
};

} // namespace Engine
