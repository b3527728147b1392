#pragma once

namespace Cindervault::GameLogic
{
class CardMonster;
}

namespace Cindervault::GameLogic::Player
{

enum class TableCardKind
{
    None,
    Monster,
    Boss,
    Other,
};

// What the ultimate reads of the table zone: the kind of card lying on it, and the monster (a boss counts)
// its damage goes to.
class IUltimateTable
{
public:
    virtual ~IUltimateTable() = default;
    virtual TableCardKind CurrentCardKind() const = 0;
    virtual CardMonster* CurrentMonster() const = 0;
};

} // namespace Cindervault::GameLogic::Player
