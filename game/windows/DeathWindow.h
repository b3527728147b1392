#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/UIWindow.h"

#include <string>
#include <vector>

namespace Cindervault::Storages
{
class GeneralConfigStorage;
class LocalizationConfigStorage;
} // namespace Cindervault::Storages
namespace Cindervault::GameLogic
{
class DropZoneTableController;
}
namespace Cindervault::Dungeon
{
class DropManager;
}
namespace Cindervault::GameLogic::Player
{
class PlayerAttributeManager;
}
namespace Cindervault::Utils::Modules
{
class AdsModule;
class IFloatingMessageService;
} // namespace Cindervault::Utils::Modules

namespace Cindervault::UI
{

class UIManager;

// A death screen: a revival by rewarded advertisement while attempts remain, or a retry. The hero's death
// is told by the death dialogue; this screen stays available for a flow that wants it.
class DeathWindow : public UIWindow
{
public:
    static constexpr const char* ReviveAttemptsKey = "player_revive_attempts";

    struct Parts
    {
        Engine::Ref<Engine::Text> TitleText;
        Engine::Ref<Engine::Text> TipText;
        Engine::Ref<Engine::Button> BtnRevive;
        Engine::Ref<Engine::Button> BtnRetry;
        float ReviveHpRestorePercent = 30;
        float RetryHideDelay = 0.5f;
        std::string TipLabel;
        std::vector<std::string> TipKeys;
        float TitleScaleDelay = 0.2f;
        float TitleEndScale = 1;
        float TitleScaleTime = 0.5f;
    };

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }
    void Inject(Engine::Container& container) override;
    Engine::Task<void> Show(UIWindowArgsPtr args) override;

    int ReviveAttempts() const { return _reviveAttempts; }

    void OnReviveClick();
    void OnRetryClick();

private:
    int ConfiguredReviveAttempts() const;
    void Revive();
    Engine::Task<void> ScaleTitleIn();
    Engine::Task<void> Retry();

    Parts _parts;
    int _reviveAttempts = 0;
    bool _isClosing = false;

    GameLogic::Player::PlayerAttributeManager* _attributeManager = nullptr;
    UIManager* _uiManager = nullptr;
    Storages::GeneralConfigStorage* _generalConfig = nullptr;
    Storages::LocalizationConfigStorage* _localization = nullptr;
    Utils::Modules::AdsModule* _adsModule = nullptr;
    Utils::Modules::IFloatingMessageService* _overlayManager = nullptr;
    GameLogic::DropZoneTableController* _dropZoneTable = nullptr;
    // A loot drop still running when the hero comes back or starts over is dropped.
    Dungeon::DropManager* _dropManager = nullptr;
};

} // namespace Cindervault::UI
