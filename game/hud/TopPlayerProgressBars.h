/*
 * Declares the HUD component that shows the player's level, experience and vitals through image,
 * text and slider widgets. Widgets come in through SetParts and services through Inject, two
 * separate steps that both start from empty references or null pointers. The component remembers
 * the fill and level it last drew, so a change can be animated from the old state, and the public
 * accessors read those remembered values and not the widgets. Both tweens are held as handles so
 * they can be queried while they run.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/signals/SubscriptionSet.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GeneralDatas.h"
#include "game/foundation/GlobalEnums.h"
#include "game/foundation/injection/ISceneInjectable.h"
#include "game/ui/UISlider.h"

namespace Engine
{
// A forward declaration is enough here and for the game classes below, because this header only
// stores pointers to them; code that calls into them needs the full headers.
class SignalBus;
}

namespace Cindervault::Storages
{
class PlayerProfileConfigStorage;
}

namespace Cindervault::Libraries
{
class ClassImagesLibrary;
}

namespace Cindervault::GameLogic::Player
{
class PlayerProfile;
class PlayerAttributeManager;
class PlayerStatsManager;
class PlayerPerksManager;
} // namespace Cindervault::GameLogic::Player

namespace Cindervault::UI
{

class UIManager;

// The hero's portrait with its hit flash, level and experience bar, the three vitals' bars and the dot that
// says a perk or a stat can be chosen. Experience that runs past a level fills the bar past full, then asks
// for one level-up window per level gained and draws the bar again on the new level's range.
class TopPlayerProgressBars : public Engine::Component, public Installers::ISceneInjectable
{
public:
    struct Parts
    {
        Engine::Ref<Engine::Image> ClassImage;
        Engine::Ref<Engine::Image> ClassHitImage;
        Engine::Ref<Engine::Text> LevelText;
        Engine::Ref<Engine::Image> LevelProgress;
        Engine::Ref<UISlider> HpSlider;
        Engine::Ref<UISlider> MpSlider;
        Engine::Ref<UISlider> EpSlider;
        Engine::Ref<Engine::GameObject> Notification;
    };

    // Replaces the whole set at once: a widget left out of the argument becomes an empty reference
    // and does not keep its earlier value.
    void SetParts(Parts parts) { _parts = std::move(parts); }
    void SetTimes(float hitStartTime, float hitEndTime, float expProgressChangeTime);
    void Inject(Engine::Container& container) override;

    void UpdateProgressBarPanel();
    void UpdateExpProgress(bool isAnimated);

    const Parts& GetParts() const { return _parts; }
    // The remembered fill, not a reading of the image, so it can be above 1 while experience runs
    // past the level.
    float ExpFill() const { return _prevExpProgress; }
    int BarLevel() const { return _prevPlayerLevel; }
    bool IsHitFlashRunning() const { return _hitAnimation.IsActive(); }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void UpdatePlayerLevelConfigs();
    float TargetExpFill() const;
    void SetExpFill(float fill);
    void OnExpAnimationEnded();
    void UpdateAttributeProgressBar(GlobalEnums::PlayerAttributeType type);
    void TryPlayPlayerHitAnimation();
    void UpdateUpgradeNotification();
    UISlider* BarOf(GlobalEnums::PlayerAttributeType type) const;

    Parts _parts;
    float _hitStartTime = 0.1f;
    float _hitEndTime = 0.1f;
    float _expProgressChangeTime = 0.5f;
    // Borrowed configuration rows, never owned here; both are null at first, so neither can be
    // read before a level has been looked up.
    const Storages::Datas::PlayerLevelConfigData* _prevLevelConfig = nullptr;
    const Storages::Datas::PlayerLevelConfigData* _currentLevelConfig = nullptr;
    float _prevExpProgress = 0;
    int _prevPlayerLevel = 0;
    Engine::TweenHandle _expAnimation;
    Engine::TweenHandle _hitAnimation;
    float _initialHitImageAlpha = 1;
    bool _isActivated = false;

    GameLogic::Player::PlayerProfile* _playerProfile = nullptr;
    GameLogic::Player::PlayerAttributeManager* _playerAttribute = nullptr;
    const Storages::PlayerProfileConfigStorage* _profileConfig = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    const Libraries::ClassImagesLibrary* _classImagesLibrary = nullptr;
    UIManager* _uiManager = nullptr;
    GameLogic::Player::PlayerStatsManager* _statsManager = nullptr;
    GameLogic::Player::PlayerPerksManager* _perksManager = nullptr;
    // Declared last and therefore destroyed first, as C++ destroys members in reverse order: the
    // subscriptions go while the fields above still exist.
    Engine::SubscriptionSet _subscriptions;
};

} // namespace Cindervault::UI
