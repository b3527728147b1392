#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/signals/ScopedSubscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UIWindow.h"

#include <array>
#include <string>
#include <vector>

namespace Cindervault::Storages
{
class LocalizationConfigStorage;
class PlayerProfileConfigStorage;
namespace Datas
{
struct PlayerLevelConfigData;
}
} // namespace Cindervault::Storages
namespace Cindervault::GameLogic::Player
{
class PlayerProfile;
class PlayerPerksManager;
class PlayerStatsManager;
} // namespace Cindervault::GameLogic::Player
namespace Cindervault::Libraries
{
class ClassImagesLibrary;
}
namespace Engine
{
class SignalBus;
}

namespace Cindervault::UI
{

class UIManager;
class PlayerWindowTabController;

// The hero sheet: name, class, level and experience, the five totals, the buttons to the perks and the
// stats, and the worn equipment on two tabs. While it is open the gold and crystal counters stand beside
// it and the inventory panel lies over it, so items can be dragged onto the slots.
class PlayerWindow : public UIWindow
{
public:
    enum Stat
    {
        Hp,
        Atk,
        Def,
        Mp,
        Ep,
        StatCount
    };
    struct Parts
    {
        Engine::Ref<Engine::Button> CloseBtn;
        Engine::Ref<Engine::Button> PerksBtn;
        Engine::Ref<Engine::Button> StatsBtn;
        Engine::Ref<Engine::GameObject> PerksNotification;
        Engine::Ref<Engine::GameObject> StatsNotification;
        Engine::Ref<Engine::Text> PlayerName;
        Engine::Ref<Engine::Image> ClassImage;
        Engine::Ref<Engine::Text> ClassName;
        Engine::Ref<Engine::Text> LevelText;
        Engine::Ref<Engine::Image> ExpFill;
        Engine::Ref<Engine::Text> ExpProgressText;
        std::array<Engine::Ref<Engine::Text>, StatCount> Stats;
        Engine::Ref<PlayerWindowTabController> TabController;
    };

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }
    void Inject(Engine::Container& container) override;

    Engine::Task<void> Show(UIWindowArgsPtr args) override;
    Engine::Task<void> Hide() override;

    void UpdatePlayerImageAndLevel();
    void UpdatePlayerStats();
    void UpdateButtonNotifs();
    // The experience bar's share of the current level, 0 to 1.
    float ExpProgress() const { return _expProgress; }
    // The share and the "experience/next level" text for a hero of that level and experience.
    static std::pair<float, std::string> ExpProgressOf(int level, int experience, int previousLevelExp,
                                                       int levelExp);

    void OnCloseBtnClick();
    Engine::Task<void> OnPerksBtnClick();
    Engine::Task<void> OnStatsBtnClick();

private:
    Engine::Task<void> OpenSubWindow(GlobalEnums::WindowType windowType);
    // The inventory strip right above the sheet (cards are dragged between them), kept there until the hide.
    void BringBottomPanelToFront();
    void RefreshShownSlots();

    Parts _parts;
    const Storages::Datas::PlayerLevelConfigData* _currentLevelConfig = nullptr;
    float _expProgress = 0;
    bool _isShowTopPanelOnHide = true;
    bool _isHideBottomPanelOnHide = false;
    bool _isPanelReopen = false;
    Engine::ScopedSubscription _equipmentSubscription;
    Engine::ScopedSubscription _debuffSubscription;
    std::vector<Engine::ScopedSubscription> _inventoryOrder;

    GameLogic::Player::PlayerProfile* _playerProfile = nullptr;
    Storages::PlayerProfileConfigStorage* _levelsConfig = nullptr;
    Storages::LocalizationConfigStorage* _localization = nullptr;
    Libraries::ClassImagesLibrary* _classImagesLibrary = nullptr;
    GameLogic::Player::PlayerPerksManager* _perksManager = nullptr;
    GameLogic::Player::PlayerStatsManager* _statsManager = nullptr;
    UIManager* _uiManager = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
};

} // namespace Cindervault::UI
