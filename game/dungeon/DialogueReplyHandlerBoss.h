#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Ref.h"
#include "game/battle/monsters/IBossDialogueReplyHandler.h"
#include "game/data/CardConfigDatas.h"
#include "game/data/DialogueDatas.h"
#include "game/ui/IUIWindowArgs.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{
class Container;
class Prefs;
class SignalBus;
} // namespace Engine

namespace Cindervault::Storages
{
class LocalizationConfigStorage;
}

namespace Cindervault::UI
{
class UIManager;
}

namespace Cindervault::GameLogic::Cards
{
class CardsPoolManager;
class ILootDrop;
} // namespace Cindervault::GameLogic::Cards

namespace Cindervault::GameLogic
{
class IRoomPassage;
}

namespace Cindervault::Dungeon
{

class IDialogueReplyServices;

// The boss's side of its dialogues: the branch ("root") a reply reaches is stored with its impact and
// applied (the boss's stats or the hero's debuffs), bound action keys retry after the hero's death by a
// rewarded advertisement, leave the boss or end a won fight with its loot, and a trade reply conducts the
// card trade through the trade window.
class DialogueReplyHandlerBoss final : public GameLogic::IBossDialogueReplyHandler
{
public:
    enum class Action
    {
        Retry,
        Leave,
        Victory
    };
    // Which action keys of the dialogue table run which actions, and the leaving boss's fade
    // (assets/scene/loot.json).
    struct SceneValues
    {
        std::map<std::string, std::vector<Action>> ActionsByKey{
            {"retry", {Action::Retry}}, {"leave", {Action::Leave}}, {"victory", {Action::Victory}}};
        double LeaveScaleTime = 0.5;
    };

    // The trade window's title names the boss by this text key.
    static constexpr const char* BossNameKey = "boss_1_direct_name";

    DialogueReplyHandlerBoss();
    explicit DialogueReplyHandlerBoss(SceneValues values);

    void Inject(Engine::Container& container);

    void Initialize(const Storages::Datas::CardBossConfigData& config, GameLogic::CardBoss& boss,
                    GameLogic::Cards::ICardDropZone* initialDropZone) override;
    void HandleDialogueReply(const Storages::Datas::DialogueReplyData* reply) override;

    void OnRetry();
    void OnLeave();
    void OnVictory();
    // The trade window's confirm action: the number of cards the player gave.
    void OnTrade(int cardsCount);

    // The result of a trade of that many cards: the first range holding it (the last has no upper end), 0
    // when none does.
    static int TradeResultIndex(const Storages::Datas::DialogueReplyTrade& trade, int cardsCount);
    bool IsTradeRunning() const { return _tradeData.has_value(); }

private:
    void TryHandleRootChange(const Storages::Datas::DialogueReplyData& reply);
    void HandleDialogueImpact(const std::string& impactKey);
    const Storages::Datas::BossDialogueImpactData* FindImpact(const std::string& impactKey) const;
    void StoreImpact(const Storages::Datas::BossDialogueImpactData& impact);
    void TryShowFloatingMessage(const std::string& key);
    void RunActions(const std::string& actionKey);
    bool TryStartTrade(const Storages::Datas::DialogueReplyTrade& trade);
    void ContinueDialogue(int nextDialogueGroup);
    Engine::Task<void> ShowTradeWindow(std::shared_ptr<UI::IUIWindowArgs> args);
    Engine::Task<void> LeaveFlow();
    Engine::Task<void> ShowNextDialogue(int dialogueId);
    void OnAdShown(bool isSuccess);

    SceneValues _values;
    UI::UIManager* _ui = nullptr;
    Engine::SignalBus* _bus = nullptr;
    Engine::Prefs* _prefs = nullptr;
    const Storages::LocalizationConfigStorage* _texts = nullptr;
    GameLogic::Cards::ILootDrop* _lootDrop = nullptr;
    GameLogic::Cards::CardsPoolManager* _pool = nullptr;
    GameLogic::IRoomPassage* _rooms = nullptr;
    IDialogueReplyServices* _services = nullptr;

    Engine::Ref<GameLogic::CardBoss> _boss;
    const Storages::Datas::CardBossConfigData* _bossConfig = nullptr;
    GameLogic::Cards::ICardDropZone* _initialDropZone = nullptr;
    std::optional<Storages::Datas::DialogueReplyTrade> _tradeData;
};

} // namespace Cindervault::Dungeon
