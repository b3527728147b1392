#pragma once

#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/effects/UltimateValueRangeType.h"
#include "game/foundation/GlobalEnums.h"
#include "game/ui/UIWindow.h"

#include <functional>
#include <map>
#include <string>

namespace Engine
{
class Container;
}
namespace Cindervault::GameLogic::Player
{
class IUltimateTable;
class PlayerProfile;
class PlayerUltimateManager;
} // namespace Cindervault::GameLogic::Player
namespace Cindervault::GameLogic
{
class CardMonster;
} // namespace Cindervault::GameLogic
namespace Cindervault::GameLogic::Effects
{
class EffectsManager;
}
namespace Cindervault::Storages
{
class LocalizationConfigStorage;
class PlayerUltimatesConfigStorage;
namespace Datas
{
struct PlayerUltimateConfigData;
}
} // namespace Cindervault::Storages
namespace Cindervault::Utils::Modules
{
class AudioModule;
}

namespace Cindervault::UI
{

class UIManager;
class UltimateContentBase;
class UltimateWindowApplyDamageContainer;

// The hero's ultimate: a short timed mini-game. The hero's attack is the starting damage; every score of
// the mini-game multiplies it by a random factor of the score's level; when the time is up the apply button
// deals the held damage to the monster on the table, past its defence, and closes the window.
//
// The held value is always the rounded result of the last score, even while its count-up still runs on the
// screen: a score or the apply press during a count-up builds on that final value, never on a number the
// count-up happens to show. The charge is spent only once the window really opens; a request without a
// monster on the table or without a row for the class leaves it, and the ultimate panel, as they were.
class UltimateWindow : public UIWindow
{
public:
    using ValueRange = GameLogic::Effects::UltimateValueRangeType;
    using ContentTemplate = std::function<UltimateContentBase&(Engine::GameObject&)>;

    struct Parts
    {
        Engine::Ref<Engine::Slider> TimeSlider;
        Engine::Ref<Engine::Text> UltValueText;
        Engine::Ref<Engine::GameObject> ContentParent;
        Engine::Ref<UltimateWindowApplyDamageContainer> ApplyDamageContainer;
        Engine::Ref<Engine::Text> TipText;
    };

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }
    void SetContents(std::map<GlobalEnums::PlayerClassType, ContentTemplate> contents);
    void SetChangeValueAnimTime(float seconds) { _changeValueAnimTime = seconds; }

    void Inject(Engine::Container& container) override;
    Engine::Task<void> Show(UIWindowArgsPtr args) override;

    // One score of the mini-game; ignored once the time is up (after the content's own last score).
    void UpdateUltValue(ValueRange level);
    // Deals the held damage and closes the window; a second press does nothing.
    void ProceedUltimateDamage();

    const std::string& HeldValue() const { return _curUltValue; }
    UltimateContentBase* CurrentContent() const { return _curContent.Get(); }
    GameLogic::CardMonster* TargetMonster() const { return _cardMonster.Get(); }
    GlobalEnums::PlayerClassType CurrentClass() const { return _curClass; }
    bool IsTimeUp() const { return _isTimeUp; }

protected:
    void OnDestroy() override;

private:
    GameLogic::CardMonster* FindMonsterOnTable() const;
    UltimateContentBase* GetCurContent(GlobalEnums::PlayerClassType playerClass);
    void StartUltTimer();
    void OnUltTimeExpired();
    void DisplayUltValue(const std::string& text);

    Parts _parts;
    std::map<GlobalEnums::PlayerClassType, ContentTemplate> _contents;
    std::map<GlobalEnums::PlayerClassType, Engine::Ref<UltimateContentBase>> _spawnedContents;
    Engine::Ref<UltimateContentBase> _curContent;
    float _changeValueAnimTime = 0.5f;
    bool _isContentOverride = false;
    GlobalEnums::PlayerClassType _contentOverride = GlobalEnums::PlayerClassType::Base;
    GlobalEnums::PlayerClassType _curClass = GlobalEnums::PlayerClassType::Base;
    const Storages::Datas::PlayerUltimateConfigData* _ultimateConfig = nullptr;
    Engine::Ref<GameLogic::CardMonster> _cardMonster;
    bool _isBoss = false;
    Engine::Tween _timerAnim;
    Engine::Tween _countUpAnim;
    std::string _curUltValue = "0";
    bool _isTimeUp = false;
    bool _isDamageApplied = true;

    Engine::Container* _instantiator = nullptr;
    GameLogic::Player::PlayerProfile* _playerProfile = nullptr;
    const Storages::PlayerUltimatesConfigStorage* _ultimatesConfigStorage = nullptr;
    UIManager* _uiManager = nullptr;
    GameLogic::Player::PlayerUltimateManager* _ultimateManager = nullptr;
    const GameLogic::Player::IUltimateTable* _table = nullptr;
    GameLogic::Effects::EffectsManager* _effectsManager = nullptr;
    Utils::Modules::AudioModule* _audioModule = nullptr;
    Storages::LocalizationConfigStorage* _localization = nullptr;
};

} // namespace Cindervault::UI
