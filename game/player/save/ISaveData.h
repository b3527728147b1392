#pragma once

namespace Cindervault::SaveLoadLogic
{

// Marks the root records that the save queue accepts.
class ISaveData
{
public:
    virtual ~ISaveData() = default;

protected:
    ISaveData() = default;
    ISaveData(const ISaveData&) = default;
    ISaveData& operator=(const ISaveData&) = default;
    ISaveData(ISaveData&&) = default;
    ISaveData& operator=(ISaveData&&) = default;
};

} // namespace Cindervault::SaveLoadLogic
