#pragma once

namespace Cindervault::Storages::Datas
{
struct CardNpcConfigData;
struct DialogueReplyData;
} // namespace Cindervault::Storages::Datas

namespace Cindervault::GameLogic::Cards
{

class CardNpc;
class ICardDropZone;

// A character's dialogue replies (the merchant's shop, leaving), brought by the dungeon.
class INpcDialogueReplyHandler
{
public:
    virtual ~INpcDialogueReplyHandler() = default;
    virtual void Initialize(const Storages::Datas::CardNpcConfigData& config, CardNpc& npc,
                            ICardDropZone* initialDropZone) = 0;
    virtual void HandleDialogueReply(const Storages::Datas::DialogueReplyData& reply) = 0;
};

} // namespace Cindervault::GameLogic::Cards
