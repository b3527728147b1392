#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Ref.h"
#include "game/battle/roomcards/INpcDialogueReplyHandler.h"

#include <map>
#include <string>
#include <vector>

namespace Engine
{
class Container;
}

namespace Cindervault::UI
{
class UIManager;
}

namespace Cindervault::GameLogic::Cards
{
class CardBase;
class CardsPoolManager;
} // namespace Cindervault::GameLogic::Cards

namespace Cindervault::GameLogic
{
class IRoomPassage;
}

namespace Cindervault::Dungeon
{

// A character's side of its dialogue, a merchant's above all: bound action keys open the merchant's shop
// or leave the character, and every reply leads on to its next group or closes the dialogue.
class DialogueReplyHandlerNpcMerchant final : public GameLogic::Cards::INpcDialogueReplyHandler
{
public:
    enum class Action
    {
        OpenShop,
        Leave
    };
    // Which action keys of the dialogue table run which actions (assets/scene/loot.json).
    struct SceneValues
    {
        std::map<std::string, std::vector<Action>> ActionsByKey{{"open_shop", {Action::OpenShop}},
                                                                {"leave", {Action::Leave}}};
    };

    DialogueReplyHandlerNpcMerchant();
    explicit DialogueReplyHandlerNpcMerchant(SceneValues values);

    void Inject(Engine::Container& container);

    void Initialize(const Storages::Datas::CardNpcConfigData& config, GameLogic::Cards::CardNpc& npc,
                    GameLogic::Cards::ICardDropZone* initialDropZone) override;
    void HandleDialogueReply(const Storages::Datas::DialogueReplyData& reply) override;

    void OnOpenShopReply();
    void OnLeaveReply();

    int SellerId() const { return _sellerId; }

private:
    void RunActions(const std::string& actionKey);
    Engine::Task<void> OpenShopFlow();
    Engine::Task<void> HideCard();

    SceneValues _values;
    UI::UIManager* _ui = nullptr;
    GameLogic::Cards::CardsPoolManager* _pool = nullptr;
    GameLogic::IRoomPassage* _rooms = nullptr;

    Engine::Ref<GameLogic::Cards::CardBase> _card;
    int _sellerId = -1;
};

} // namespace Cindervault::Dungeon
