#pragma once

#include "game/battle/monsters/IBossDialogueReplyHandler.h"
#include "game/composition/placeholders/PlaceholderWarning.h"

namespace Cindervault::Composition
{

// Until the dungeon's boss reply handler exists: the boss's replies do nothing.
class BossDialogueReplyHandlerPlaceholder : public GameLogic::IBossDialogueReplyHandler
{
public:
    void Initialize(const Storages::Datas::CardBossConfigData&, GameLogic::CardBoss&,
                    GameLogic::Cards::ICardDropZone*) override
    {
        _warning.Warn();
    }
    void HandleDialogueReply(const Storages::Datas::DialogueReplyData*) override { _warning.Warn(); }

private:
    PlaceholderWarning _warning{"The boss reply handler"};
};

} // namespace Cindervault::Composition
