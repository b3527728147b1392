#pragma once

#include "game/battle/roomcards/INpcDialogueReplyHandler.h"
#include "game/composition/placeholders/PlaceholderWarning.h"

namespace Cindervault::Composition
{

// Until the dungeon's merchant reply handler exists: a character's replies only close its dialogue.
class NpcDialogueReplyHandlerPlaceholder : public GameLogic::Cards::INpcDialogueReplyHandler
{
public:
    void Initialize(const Storages::Datas::CardNpcConfigData&, GameLogic::Cards::CardNpc&,
                    GameLogic::Cards::ICardDropZone*) override
    {
    }
    void HandleDialogueReply(const Storages::Datas::DialogueReplyData&) override { _warning.Warn(); }

private:
    PlaceholderWarning _warning{"The character's reply handler"};
};

} // namespace Cindervault::Composition
