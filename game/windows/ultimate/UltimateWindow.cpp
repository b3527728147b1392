/*
 * Runs one ultimate from its opening to its hit. Show picks the monster and the class's config
 * row, resets the run's state, then starts the mini-game and the countdown. Scores arrive through
 * UpdateUltValue, which multiplies the held damage. At the end of the countdown OnUltTimeExpired
 * closes scoring and shows the apply container, and ProceedUltimateDamage deals the held damage
 * once and closes the window. _isTimeUp and _isDamageApplied keep these stages in order: a call
 * that comes outside its stage does nothing.
 */
#include "game/windows/ultimate/UltimateWindow.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "game/battle/IUltimateTable.h"
#include "game/battle/PlayerUltimateManager.h"
#include "game/battle/effects/EffectsManager.h"
#include "game/battle/monsters/CardBoss.h"
#include "game/battle/monsters/CardMonster.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/data/PlayerUltimatesConfigStorage.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/RandomUtils.h"
#include "game/foundation/StringExtensions.h"
#include "game/foundation/injection/SceneInjector.h"
#include "game/foundation/modules/AudioModule.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/ui/UIManager.h"
#include "game/ui/args/UltimateWindowArgs.h"
#include "game/windows/ultimate/UltimateContentBase.h"
#include "game/windows/ultimate/UltimateWindowApplyDamageContainer.h"

namespace Cindervault::UI
{

using GlobalEnums::PanelType;
using GlobalEnums::PlayerClassType;
using Utils::BalanceConverterExtensions;

namespace
{
constexpr const char* DisplayFormat = "0.##";
}

void UltimateWindow::SetParts(Parts parts)
{
    _parts = std::move(parts);
}

// Holds a factory per class rather than finished content; GetCurContent calls one when its class
// is first needed and keeps the result for later openings.
void UltimateWindow::SetContents(std::map<PlayerClassType, ContentTemplate> contents)
{
    _contents = std::move(contents);
}

// The profile and the localization are required and used without a test. What comes from
// TryResolve may be null, so code that uses those pointers has to check them, as the methods below
// do.
void UltimateWindow::Inject(Engine::Container& container)
{
    _instantiator = &container;
    _playerProfile = &container.Resolve<GameLogic::Player::PlayerProfile>();
    _ultimatesConfigStorage = container.TryResolve<Storages::PlayerUltimatesConfigStorage>();
    _localization = &container.Resolve<Storages::LocalizationConfigStorage>();
    _uiManager = container.TryResolve<UIManager>();
    _ultimateManager = container.TryResolve<GameLogic::Player::PlayerUltimateManager>();
    _table = container.TryResolve<GameLogic::Player::IUltimateTable>();
    _effectsManager = container.TryResolve<GameLogic::Effects::EffectsManager>();
    _audioModule = container.TryResolve<Utils::Modules::AudioModule>();
}

GameLogic::CardMonster* UltimateWindow::FindMonsterOnTable() const
{
    return _table ? _table->CurrentMonster() : nullptr;
}

// Both checks, for a monster and for a config row, come before the charge is spent and before the
// run's state changes, so a refused opening costs the player nothing and leaves the previous state
// alone.
Engine::Task<void> UltimateWindow::Show(UIWindowArgsPtr args)
{
    // Only a monster lying on the table now: one kept from an earlier opening may be dead or gone.
    GameLogic::CardMonster* monster = FindMonsterOnTable();
    if (!monster)
    {
        Engine::Log::Warning("[UltimateWindow] No monster on the table: the ultimate keeps its charge");
        co_return;
    }
    if (const auto* typed = dynamic_cast<const UltimateWindowArgs*>(args.get()))
    {
        _isContentOverride = true;
        _contentOverride = typed->PlayerClassType();
    }
    const PlayerClassType playerClass = _isContentOverride ? _contentOverride : _playerProfile->Class();
    const auto* config =
        _ultimatesConfigStorage ? _ultimatesConfigStorage->GetUltimateConfig(playerClass) : nullptr;
    if (!config)
    {
        Engine::Log::Warning(
            "[UltimateWindow] No \"PlayerUltimates\" row for {}: the ultimate keeps its charge",
            GlobalEnums::ToString(playerClass));
        co_return;
    }

    _cardMonster = Engine::Ref<GameLogic::CardMonster>(monster);
    _isBoss = dynamic_cast<GameLogic::CardBoss*>(monster) != nullptr;
    _curClass = playerClass;
    _ultimateConfig = config;
    // Reset before the mini-game starts, because UpdateUltValue drops scores while _isTimeUp is
    // still true from the previous run.
    _isTimeUp = false;
    _isDamageApplied = false;
    if (_ultimateManager)
        _ultimateManager->SpendCharge();

    // Kept out of sight until the countdown ends, when OnUltTimeExpired shows it.
    if (_parts.ApplyDamageContainer)
        _parts.ApplyDamageContainer->Object().SetActive(false);
    if (_uiManager)
    {
        Engine::Forget(_uiManager->HidePanel(PanelType::TopPlayerPanel));
        Engine::Forget(_uiManager->HidePanel(PanelType::UltimatePanel));
    }

    // A count-up left from an earlier opening would go on writing its old numbers over the new
    // starting value.
    _countUpAnim.Kill();
    // The held value is a string that may carry a number prefix. It keeps the attack as the
    // profile gives it; the rounding below affects just the text on screen.
    _curUltValue = _playerProfile->GetPlayerGeneralAtk();
    if (_parts.UltValueText)
        _parts.UltValueText->SetText(BalanceConverterExtensions::RoundNumberWithPrefix(
            _curUltValue,
            BalanceConverterExtensions::GetNumberPrefix(_curUltValue).empty() ? DisplayFormat : "0"));

    _curContent = Engine::Ref<UltimateContentBase>(GetCurContent(playerClass));
    // Needs the class, config and damage value set above, since the mini-game receives this window
    // and can report scores to it from here on.
    if (_curContent)
        _curContent->StartUltimate(*this);
    if (_parts.TipText)
        _parts.TipText->SetText(
            _localization->GetText(Utils::StringExtensions::ConvertToString(playerClass) + "_ultimate_tip"));
    StartUltTimer();
    // The countdown is already running while the window opens. The arguments are moved here, at
    // the end, because the class override above is read from them.
    co_await UIWindow::Show(std::move(args));
}

// Returns the class's mini-game switched on, with the others switched off, building it on first
// use. Null means there is no template or no parent to put it under; Show then runs the countdown
// without a mini-game.
UltimateContentBase* UltimateWindow::GetCurContent(PlayerClassType playerClass)
{
    for (auto& [type, content] : _spawnedContents)
        if (content)
            content->Object().SetActive(false);
    // The entry can remain after its object is destroyed, so the link is tested too; a dead one is
    // replaced by a fresh copy further down.
    if (auto found = _spawnedContents.find(playerClass); found != _spawnedContents.end() && found->second)
    {
        found->second->Object().SetActive(true);
        return found->second.Get();
    }
    const auto contentTemplate = _contents.find(playerClass);
    if (contentTemplate == _contents.end() || !_parts.ContentParent)
    {
        Engine::Log::Warning("[UltimateWindow] No mini-game for {}", GlobalEnums::ToString(playerClass));
        return nullptr;
    }
    UltimateContentBase& content = contentTemplate->second(*_parts.ContentParent);
    if (_instantiator)
        Installers::SceneInjector::InjectTree(*_instantiator, content.Object());
    content.Object().SetActive(true);
    _spawnedContents[playerClass] = Engine::Ref<UltimateContentBase>(&content);
    return &content;
}

void UltimateWindow::StartUltTimer()
{
    // Without this, a countdown left from an earlier opening could reach its end and expire the
    // new run too soon.
    _timerAnim.Kill();
    if (_parts.TimeSlider)
        _parts.TimeSlider->SetValueWithoutNotify(1);
    Engine::Ref<UltimateWindow> self(this);
    const double duration = _ultimateConfig ? _ultimateConfig->ultimate_duration : 0;
    _timerAnim = Engine::TweenManager::Current()
                     .Count<float>(1.0f, 0.0f, duration,
                                   [self](float value)
                                   {
                                       if (self && self->_parts.TimeSlider)
                                           self->_parts.TimeSlider->SetValueWithoutNotify(value);
                                   })
                     .SetEase(Engine::Ease::Linear)
                     .OnComplete(
                         [self]
                         {
                             if (self)
                                 self->OnUltTimeExpired();
                         });
}

void UltimateWindow::OnUltTimeExpired()
{
    if (_isTimeUp)
        return;
    // The content's last score still counts; nothing after it does.
    if (_curContent)
        _curContent->EndUltimate();
    _isTimeUp = true;
    // Shown after the flag is set, because ProceedUltimateDamage ignores a press until _isTimeUp
    // is true.
    if (_parts.ApplyDamageContainer)
        _parts.ApplyDamageContainer->Show();
}

// Multiplies the held value by a random factor from the level's range, and against a boss by the
// level's modifier as well. Scores build on each other: 100 with a factor of 1.2 becomes 120, and
// a following 1.5 makes it 180.
void UltimateWindow::UpdateUltValue(ValueRange level)
{
    if (_isTimeUp || level == ValueRange::None || !_ultimateConfig)
        return;
    const std::vector<float>* range = &_ultimateConfig->ultimate_value_low;
    // The boss modifiers are listed high, mid, low, so Low, the starting choice here, is index 2.
    size_t bossIndex = 2;
    if (level == ValueRange::High)
        range = &_ultimateConfig->ultimate_value_high, bossIndex = 0;
    else if (level == ValueRange::Mid)
        range = &_ultimateConfig->ultimate_value_mid, bossIndex = 1;
    const auto& bossFactors = _ultimateConfig->ultimate_value_modifier_boss;
    // A modifier missing from the list counts as 1, as does a monster that is not a boss.
    const float bossFactor = _isBoss && bossIndex < bossFactors.size() ? bossFactors[bossIndex] : 1.0f;
    // An empty range leaves the value unchanged and a single number is a fixed factor. With a
    // range of 1.2 to 1.5 and a boss modifier of 0.5, the factor lies between 0.6 and 0.75.
    const float min = range->empty() ? 1.0f : (*range)[0];
    const float max = range->size() < 2 ? min : (*range)[1];
    const float factor = bossFactor * Utils::RandomUtils::RandomFloat(min, max);

    const std::string prefix = BalanceConverterExtensions::GetNumberPrefix(_curUltValue);
    const double from = BalanceConverterExtensions::GetNumberValue(_curUltValue);
    const double target = from * static_cast<double>(factor);
    // The arithmetic is done on the bare number, so the prefix is put back before CheckPrefix and
    // the rounding. The held value and the passing numbers share this function, which keeps their
    // format the same. The prefix is captured by value because the tween outlives this call.
    auto textOf = [prefix](double value)
    {
        return BalanceConverterExtensions::RoundNumberWithPrefix(
            BalanceConverterExtensions::CheckPrefix(BalanceConverterExtensions::FormatNumber(value) + prefix),
            DisplayFormat);
    };
    // Held at once: a later score or the apply press never sees the count-up's passing numbers.
    _curUltValue = textOf(target);

    // Finishes the previous count-up so that the screen shows its end value, which is where the
    // new one begins.
    _countUpAnim.Complete();
    Engine::Ref<UltimateWindow> self(this);
    // A copy, because the next score changes _curUltValue before it completes this count-up;
    // reading the member then would flash the newer result too early.
    const std::string finalText = _curUltValue;
    _countUpAnim = Engine::TweenManager::Current()
                       .Count<double>(from, target, _changeValueAnimTime,
                                      [self, textOf](double value)
                                      {
                                          if (self)
                                              self->DisplayUltValue(textOf(value));
                                      })
                       .SetEase(Engine::Ease::OutSine)
                       .OnComplete(
                           [self, finalText]
                           {
                               if (self)
                                   self->DisplayUltValue(finalText);
                           });
}

void UltimateWindow::DisplayUltValue(const std::string& text)
{
    if (_parts.UltValueText)
        _parts.UltValueText->SetText(text);
}

// Works once per run and just after the countdown has ended; earlier or repeated presses are
// ignored. The flag is set before the hit, so a call that comes back in during the steps below is
// refused as well.
void UltimateWindow::ProceedUltimateDamage()
{
    if (_isDamageApplied || !_isTimeUp)
        return;
    _isDamageApplied = true;
    _countUpAnim.Complete();
    // The monster may be gone by now. The hit and its effect are then skipped, but the ultimate
    // still ends and the window still closes.
    if (GameLogic::CardMonster* monster = _cardMonster.Get())
    {
        monster->ApplyFixedHpChange(_curUltValue);
        if (_effectsManager)
            _effectsManager->ShowEffect(monster->Object().Transform().WorldPosition(),
                                        GlobalEnums::EffectType::HorizontalSlash);
    }
    if (_audioModule)
        _audioModule->Play(Utils::Modules::AudioTypeSound::HitSword);
    if (_ultimateManager)
        _ultimateManager->EndUltimate();
    if (_uiManager)
    {
        Engine::Forget(_uiManager->HideWindow(GlobalEnums::WindowType::UltimateWindow));
        // Show hid this panel, so it has to come back; the test avoids opening a panel that is
        // already active.
        if (!_uiManager->IsPanelActive(PanelType::TopPlayerPanel))
            Engine::Forget(_uiManager->ShowPanel(PanelType::TopPlayerPanel));
        if (!_uiManager->IsPanelActive(PanelType::BattleCardsPanel))
            Engine::Forget(_uiManager->ShowPanel(PanelType::BattleCardsPanel));
    }
    else
        Engine::Forget(Hide());
    if (_parts.ApplyDamageContainer)
        _parts.ApplyDamageContainer->Hide();
}

// The links inside the callbacks already guard against a destroyed window; killing the tweens also
// stops them from running on with nothing to update.
void UltimateWindow::OnDestroy()
{
    _timerAnim.Kill();
    _countUpAnim.Kill();
}

} // namespace Cindervault::UI
