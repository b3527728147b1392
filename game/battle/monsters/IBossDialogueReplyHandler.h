#pragma once

namespace Cindervault::Storages::Datas
{
struct CardBossConfigData;
struct DialogueReplyData;
} // namespace Cindervault::Storages::Datas

namespace Cindervault::GameLogic::Cards
{
class ICardDropZone;
}

namespace Cindervault::GameLogic
{

class CardBoss;

// The boss's dialogue replies (impacts, trades, leaving, retrying, a won fight), brought by the dungeon.
class IBossDialogueReplyHandler
{
public:
    virtual ~IBossDialogueReplyHandler() = default;
    virtual void Initialize(const Storages::Datas::CardBossConfigData& config, CardBoss& boss,
                            Cards::ICardDropZone* initialDropZone) = 0;
    // The reply the player tapped; none when the dialogue ended without one.
    virtual void HandleDialogueReply(const Storages::Datas::DialogueReplyData* reply) = 0;
};

} // namespace Cindervault::GameLogic
