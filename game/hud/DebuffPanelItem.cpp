/*
 * Runs one debuff row: it slides and fades in, follows its debuff's turns through signals, fades
 * out on expiry and opens an info popup on a tap. Setup fills the row and may be called again
 * later for another debuff. While _debuffData is empty, the debuff signals and taps are ignored.
 * Inject has to come before the object is enabled, because OnEnable subscribes only when it has
 * the bus.
 */
#include "game/hud/DebuffPanelItem.h"

#include "engine/async/Scheduler.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/tween/TweenManager.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/data/libraries/IconsLibrary.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/foundation/signals/ServiceSignals.h"
#include "game/hud/DebuffPanel.h"
#include "game/player/profile/IPlayerDebuffManager.h"
#include "game/ui/LocalizedFormat.h"
#include "game/ui/UIManager.h"
#include "game/ui/args/InfoPopupArgs.h"

namespace Cindervault::UI
{

void DebuffPanelItem::SetView(const View& view)
{
    _group = view.Group;
    _content = view.Content;
    _iconImage = view.Icon;
    _timerText = view.TimerText;
    _itemBtn = view.ItemButton;
    // The content's present X becomes its resting place, so the content must be laid out before
    // SetView is called.
    if (_content)
        _contentInPosX = _content->Transform().AnchoredPosition().X;
    if (_itemBtn)
        _itemBtn->OnClick.AddListener([this] { OnItemClicked(); });
}

void DebuffPanelItem::SetSlide(float slideTime, float contentOutPosX)
{
    _itemSlideTime = slideTime;
    _contentOutPosX = contentOutPosX;
}

void DebuffPanelItem::Inject(Engine::Container& container)
{
    _signalBus = &container.Resolve<Engine::SignalBus>();
    _uiManager = &container.Resolve<UIManager>();
    _debuffManager = &container.Resolve<GameLogic::Player::IPlayerDebuffManager>();
    _localization = &container.Resolve<Storages::LocalizationConfigStorage>();
    _iconsLibrary = &container.Resolve<Libraries::IconsLibrary>();
}

void DebuffPanelItem::OnEnable()
{
    // Without the bus there is nothing to listen to yet, and a set that is already filled must not
    // be filled twice.
    if (!_signalBus || !_subscriptions.Empty())
        return;
    _subscriptions.Add(_signalBus->SubscribeScoped<GameEvents::DebuffChangedSignal>(
        [this](const GameEvents::DebuffChangedSignal& signal)
        {
            // The signal reaches every listening row, so each one answers only for its own debuff
            // type.
            if (_debuffData && _debuffData->debuff_type == signal.DebuffType)
                SetTimerText(signal.TurnsLeft);
        }));
    _subscriptions.Add(_signalBus->SubscribeScoped<GameEvents::DebuffExpiredSignal>(
        [this](const GameEvents::DebuffExpiredSignal& signal)
        {
            if (_debuffData && _debuffData->debuff_type == signal.DebuffType)
                OnExpired();
        }));
    // The stored number of turns is written again with the new language's pattern.
    _subscriptions.Add(_signalBus->SubscribeScoped<GameEvents::LanguageChangedSignal>(
        [this] { SetTimerText(_currentTurnsCount); }));
}

// A hidden row, back in its pool, hears nothing until it is shown again.
void DebuffPanelItem::OnDisable()
{
    _subscriptions.Clear();
}

void DebuffPanelItem::OnDestroy()
{
    // The tweens' callbacks hold plain pointers to the row, its content and its group, so they
    // must not outlive it.
    _slide.Kill();
    _fade.Kill();
}

void DebuffPanelItem::Setup(const Storages::Datas::CardDebuffData& debuffData, DebuffPanel& panel)
{
    _debuffData = debuffData;
    _debuffPanel = &panel;
    if (_iconImage && _iconsLibrary)
        if (auto sprite = _iconsLibrary->DebuffsImages.Get(debuffData.debuff_type))
            _iconImage->SetSprite(*sprite);

    // A row put away in the middle of its fade-out can be reused with that fade still pending.
    // Left alive, it would switch the row off again under its new debuff.
    _slide.Kill();
    _fade.Kill();
    auto& tweens = Engine::TweenManager::Current();
    if (_content)
    {
        Engine::GameObject* content = _content.Get();
        auto& transform = content->Transform();
        // Moved out before the tween starts, so the content is not seen at its resting place
        // first. Only X changes; Y is read back and kept.
        transform.SetAnchoredPosition({_contentOutPosX, transform.AnchoredPosition().Y});
        _slide = tweens.Count<float>(_contentOutPosX, _contentInPosX, _itemSlideTime,
                                     [content](float x)
                                     {
                                         auto& t = content->Transform();
                                         t.SetAnchoredPosition({x, t.AnchoredPosition().Y});
                                     });
    }
    if (_group)
    {
        Engine::CanvasGroup* group = _group.Get();
        group->SetAlpha(0);
        _fade = tweens.Count<float>(0.f, 1.f, _itemSlideTime, [group](float a) { group->SetAlpha(a); });
    }
    SetTimerText(debuffData.debuff_duration);
}

void DebuffPanelItem::SetTimerText(int turns)
{
    _currentTurnsCount = turns;
    if (!_timerText)
        return;
    const std::string pattern = _localization ? _localization->GetText(_labelTemplateKey) : std::string();
    // Without a text table the bare number still tells the turns.
    _timerText->SetText(pattern.empty() ? std::to_string(turns) : LocalizedFormat::Format(pattern, turns));
}

void DebuffPanelItem::OnExpired()
{
    // Cleared as the fade begins, so a tap or a late signal during the fade does nothing.
    _debuffData.reset();
    _fade.Kill();
    Engine::CanvasGroup* group = _group.Get();
    auto finish = [this]
    {
        // The row goes off before the panel is told, because CheckDebuffs counts active rows. The
        // other way round, the last row would still be counted and the panel would stay up.
        Object().SetActive(false);
        if (_debuffPanel)
            _debuffPanel->CheckDebuffs();
    };
    // With no group there is nothing to fade, so the row ends at once.
    if (!group)
    {
        finish();
        return;
    }
    _fade = Engine::TweenManager::Current()
                .Count<float>(1.f, 0.f, _itemSlideTime, [group](float a) { group->SetAlpha(a); })
                .OnComplete(finish);
}

void DebuffPanelItem::OnItemClicked()
{
    if (!_debuffData || !_uiManager)
        return;
    const auto type = _debuffData->debuff_type;
    // Asked for at the moment of the tap, and left empty if the manager does not hold this debuff.
    const std::string value =
        _debuffManager && _debuffManager->HasDebuff(type) ? _debuffManager->GetDebuffValue(type) : "";
    std::string title;
    std::string description;
    if (_localization)
    {
        title = _localization->GetTextByEnum(type);
        // The description has its own text, found under the type's key with "_info" added, and
        // takes the value as its argument.
        const std::string pattern = _localization->GetText(GlobalEnums::ToLocalizationKey(type) + "_info");
        description = LocalizedFormat::Format(pattern, value);
    }
    // The tap does not wait for the popup; the task runs on by itself.
    Engine::Forget(_uiManager->ShowWindow(GlobalEnums::WindowType::InfoPopup,
                                          std::make_shared<InfoPopupArgs>(description, title)));
}

} // namespace Cindervault::UI
