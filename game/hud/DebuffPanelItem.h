/*
 * Declares a row that is built once and then filled for one debuff after another. SetView and
 * SetSlide give it its parts and motion, Inject its services, and Setup the debuff to show. The
 * enable and disable hooks open and close its subscriptions, so a row waiting in the pool stays
 * quiet.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/signals/SubscriptionSet.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/CardEffectDatas.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine
{
class SignalBus;
}

namespace Cindervault::Storages
{
class LocalizationConfigStorage;
}

namespace Cindervault::Libraries
{
class IconsLibrary;
}

namespace Cindervault::GameLogic::Player
{
class IPlayerDebuffManager;
}

namespace Cindervault::UI
{

class UIManager;
class DebuffPanel;

// One row of the debuff list: the debuff's icon and its turns left; a tap explains the debuff.
class DebuffPanelItem : public Engine::Component
{
public:
    static constexpr const char* DefaultLabelKey = "debuff_turns_left";

    // Plain pointers for the hand-over; the row stores them as references. A member may be null,
    // since the row tests each part before using it.
    struct View
    {
        Engine::CanvasGroup* Group = nullptr;
        Engine::GameObject* Content = nullptr;
        Engine::Image* Icon = nullptr;
        Engine::Text* TimerText = nullptr;
        Engine::Button* ItemButton = nullptr;
    };
    void SetView(const View& view);
    void SetSlide(float slideTime, float contentOutPosX);
    void SetLabelTemplateKey(std::string key) { _labelTemplateKey = std::move(key); }

    void Inject(Engine::Container& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The row keeps a plain pointer to the panel and calls it after the fade-out, so the panel has
    // to live at least that long.
    void Setup(const Storages::Datas::CardDebuffData& debuffData, DebuffPanel& panel);

    // Empty before the first Setup and again from the moment the debuff expires, while the row is
    // still fading.
    const std::optional<Storages::Datas::CardDebuffData>& Debuff() const { return _debuffData; }
    int CurrentTurnsCount() const { return _currentTurnsCount; }
    Engine::Text* TimerText() const { return _timerText.Get(); }
    Engine::Button* ItemButton() const { return _itemBtn.Get(); }

private:
    void SetTimerText(int turns);
    void OnExpired();
    void OnItemClicked();

    Engine::Ref<Engine::CanvasGroup> _group;
    Engine::Ref<Engine::GameObject> _content;
    Engine::Ref<Engine::Image> _iconImage;
    Engine::Ref<Engine::Text> _timerText;
    Engine::Ref<Engine::Button> _itemBtn;
    float _itemSlideTime = 0.25f;
    // Where the content starts its slide, relative to its anchor. A positive value above the
    // resting X brings it in from the right, a lower one from the left.
    float _contentOutPosX = 420;
    // Read from the content in SetView and not set by hand.
    float _contentInPosX = 0;
    std::string _labelTemplateKey = DefaultLabelKey;
    // Kept so that the text can be rebuilt when the language changes.
    int _currentTurnsCount = 0;
    std::optional<Storages::Datas::CardDebuffData> _debuffData;
    DebuffPanel* _debuffPanel = nullptr;
    Engine::TweenHandle _slide;
    // Serves both the fade-in and the fade-out, so starting one means stopping the other first.
    Engine::TweenHandle _fade;

    // The service pointers are null until Inject has run.
    Engine::SignalBus* _signalBus = nullptr;
    UIManager* _uiManager = nullptr;
    const GameLogic::Player::IPlayerDebuffManager* _debuffManager = nullptr;
    const Storages::LocalizationConfigStorage* _localization = nullptr;
    const Libraries::IconsLibrary* _iconsLibrary = nullptr;
    Engine::SubscriptionSet _subscriptions;
};

} // namespace Cindervault::UI
