#pragma once

namespace Cindervault::GameLogic::Player
{

enum class TableCardKind
{
    None,
    Monster,
    Boss,
    Other,
};

// What the ultimate reads of the table zone: the kind of card lying on it.
class IUltimateTable
{
public:
    virtual ~IUltimateTable() = default;
    virtual TableCardKind CurrentCardKind() const = 0;
};

} // namespace Cindervault::GameLogic::Player
