/*
 * Holds one row of the stats list: its widgets, the stat it stands for and a callback to run after
 * an upgrade. The window template builds the row and hands over the widgets through SetParts;
 * PlayerStatsWindow::UpdateStats then ties it to a saved stat through Setup. The callback passed
 * there rewrites the window's level-points label, so the row needs no link back to the window.
 */
#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/GlobalEnums.h"
#include "game/foundation/injection/ISceneInjectable.h"

#include <functional>
#include <map>
#include <string>

namespace Engine
{
class AssetCatalog;
class Container;
class SignalBus;
} // namespace Engine

namespace Cindervault::Storages
{
class LocalizationConfigStorage;
class PlayerStatsConfigStorage;
namespace Datas
{
struct PlayerStatConfigData;
}
} // namespace Cindervault::Storages

namespace Cindervault::GameLogic::Player
{
class PlayerProfile;
class PlayerStatsManager;
} // namespace Cindervault::GameLogic::Player

namespace Cindervault::Utils::Modules
{
class IFloatingMessageService;
}

namespace Cindervault::UI
{

class UIManager;

// One stat of the stats list: what it gives now, what the next level gives and what that costs.
class PlayerStatItem : public Engine::Component, public Installers::ISceneInjectable
{
public:
    static constexpr const char* LabelNotEnoughPoints = "label_not_enough_level_points";
    static constexpr const char* LabelLevelShort = "label_level_short";
    // The template's starting icon, icon_stat_None, is this prefix followed by the name of the
    // None value.
    static constexpr const char* IconKeyPrefix = "icon_stat_";

    struct Parts
    {
        Engine::Ref<Engine::Image> StatImage;
        Engine::Ref<Engine::Text> StatName;
        Engine::Ref<Engine::Text> StatLevelValue;
        Engine::Ref<Engine::Text> StatCurValue;
        Engine::Ref<Engine::Text> StatNextValue;
        Engine::Ref<Engine::Text> RequiredPointsLabel;
        Engine::Ref<Engine::Text> RequiredPoints;
        Engine::Ref<Engine::Text> MaxLevelLabel;
        Engine::Ref<Engine::GameObject> Arrow;
        Engine::Ref<Engine::Button> UpgradeBtn;
        Engine::Ref<Engine::Button> InfoBtn;
        // Applies only if the builder sets no size of its own; BuildStatRow replaces it with 112
        // by 112 to match the icon object it places.
        Engine::Vec2 StatIconDefaultSize{120, 120};
        std::map<GlobalEnums::PlayerStatType, Engine::Vec2> StatIconSizeOverride;
    };

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }
    void Inject(Engine::Container& container) override;

    // The level comes in as a plain number, so a later change in the save data does not reach the
    // row by itself.
    void Setup(GlobalEnums::PlayerStatType statType, int statLevel, std::function<void()> onStatUpgrade);
    void UpdateStatValues();
    static std::string FormatStatValue(const Storages::Datas::PlayerStatConfigData& stat);

    void OnUpgradeBtnClick();
    void OnInfoBtnClick();

    GlobalEnums::PlayerStatType StatType() const { return _statType; }
    int StatLevel() const { return _statLevel; }

private:
    std::string Localized(const std::string& key) const;

    Parts _parts;
    // A fresh row is None at level 0, which gives StatType() and StatLevel() defined answers
    // before Setup.
    GlobalEnums::PlayerStatType _statType = GlobalEnums::PlayerStatType::None;
    int _statLevel = 0;
    std::function<void()> _onStatUpgrade;
    // Both start null and point to const data: the row can read these config entries but not
    // change them through here.
    const Storages::Datas::PlayerStatConfigData* _curStatConfig = nullptr;
    const Storages::Datas::PlayerStatConfigData* _nextStatConfig = nullptr;

    Storages::LocalizationConfigStorage* _localization = nullptr;
    Storages::PlayerStatsConfigStorage* _playerStatsConfig = nullptr;
    GameLogic::Player::PlayerProfile* _playerProfile = nullptr;
    GameLogic::Player::PlayerStatsManager* _statsManager = nullptr;
    UIManager* _uiManager = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    Utils::Modules::IFloatingMessageService* _floatingMessages = nullptr;
    Engine::AssetCatalog* _catalog = nullptr;
};

} // namespace Cindervault::UI
