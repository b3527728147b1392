/*
 * Keeps what one quest row needs between being drawn and being claimed. The owner calls SetParts
 * with the built scene objects and Inject with the container, then Initialize for each quest to
 * show; the claim button leads to OnClaimBtnClick, which relies on the quest and the rewards that
 * Initialize left behind.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/DropDatas.h"
#include "game/data/QuestDatas.h"
#include "game/foundation/injection/ISceneInjectable.h"
#include "game/hud/QuestRewardItem.h"
#include "game/player/quests/QuestStatus.h"
#include "game/ui/kit/ViewList.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class Prefs;
class SignalBus;
} // namespace Engine
namespace Cindervault::Storages
{
class DropConfigStorage;
class LocalizationConfigStorage;
} // namespace Cindervault::Storages
namespace Cindervault::GameLogic::Player
{
class PlayerProfile;
class QuestManager;
} // namespace Cindervault::GameLogic::Player
namespace Cindervault::SaveLoadLogic
{
class SaveLoadManager;
}

namespace Cindervault::UI
{

// One quest of the quest window in one of three looks: in progress (its progress text and bar), completed
// (its rewards and the claim button, with a dot) or claimed.
class QuestItem : public Engine::Component, public Installers::ISceneInjectable
{
public:
    // References to objects built elsewhere. The code that draws the row tests each reference
    // before use, so a row can do without some of them.
    struct Parts
    {
        Engine::Ref<Engine::Text> TitleText;
        Engine::Ref<Engine::Text> DescText;
        Engine::Ref<Engine::GameObject> Notification;
        Engine::Ref<Engine::GameObject> ActiveContainer;
        Engine::Ref<Engine::Text> ProgressText;
        Engine::Ref<Engine::Slider> ProgressSlider;
        Engine::Ref<Engine::GameObject> CompletedContainer;
        // Views are taken from this list for each completed quest and hidden again before the next
        // filling.
        ViewList<QuestRewardItem> RewardItems;
        Engine::Ref<Engine::Button> ClaimButton;
        Engine::Ref<Engine::GameObject> ClaimedContainer;
    };

    // Also binds the claim button's click, so the button must already be in the parts.
    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }
    void Inject(Engine::Container& container) override;

    // May be called again on the same row with another quest or status; it resets the looks and
    // the rewards first. The row keeps a pointer to questData, not a copy.
    void Initialize(GameLogic::Player::QuestStatus status, const Storages::Datas::QuestConfigData& questData);
    void OnClaimBtnClick();

    // Null until the first Initialize.
    const Storages::Datas::QuestConfigData* QuestData() const { return _questData; }
    std::vector<QuestRewardItem*> Rewards() const { return _parts.RewardItems.Active(); }
    // The amount a claim pays for a reward row: the lower end of its first range.
    static std::string RewardAmount(const Storages::Datas::DropConfigResourceDetails& reward);

private:
    void HideLooks();
    void SetActive();
    void SetCompleted();
    void SetClaimed();

    Parts _parts;
    // The rewards a claim will pay, filled by SetCompleted and empty for a quest in another
    // status.
    std::vector<std::shared_ptr<const Storages::Datas::DropConfigResourceDetails>> _currentRewards;
    const Storages::Datas::QuestConfigData* _questData = nullptr;

    // Handed to the reward views as they are taken. This pointer and the ones below are set by
    // Inject and not owned.
    Engine::Container* _container = nullptr;
    GameLogic::Player::QuestManager* _questManager = nullptr;
    Storages::DropConfigStorage* _dropConfigStorage = nullptr;
    Storages::LocalizationConfigStorage* _localization = nullptr;
    GameLogic::Player::PlayerProfile* _playerProfile = nullptr;
    SaveLoadLogic::SaveLoadManager* _saveLoadManager = nullptr;
    Engine::Prefs* _prefs = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
};

} // namespace Cindervault::UI
