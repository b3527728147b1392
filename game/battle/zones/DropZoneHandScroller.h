#pragma once

#include "engine/async/Cancellation.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/battle/zones/DropZoneController.h"

#include <memory>
#include <string>

namespace Engine
{
class CanvasGroup;
class Slider;
class Text;
} // namespace Engine

namespace Cindervault::Storages
{
class LocalizationConfigStorage;
}

namespace Cindervault::GameLogic
{

class IBottomCardsPanelTabController;

// An area at one end of the bottom panel's card row. While a card that the open container accepts rests on
// it, the row scrolls towards that end, step by step and faster and faster, and the placeholder follows the
// card into the row. The panel wires it (it neither registers nor listens to drags on its own).
class DropZoneHandScroller : public DropZoneController
{
public:
    struct Parts
    {
        Engine::CanvasGroup* CanvasGroup = nullptr;
        Engine::Slider* Slider = nullptr;
        IBottomCardsPanelTabController* TabController = nullptr;
        // Shown on the area while it is up; may be absent.
        Engine::Text* HintText = nullptr;
        std::string HintTextKey = "label_hand_scroll_hint";
        // The slider value of this area's end of the row.
        float TargetScrollValue = 1;
        float ZoneFadeTime = 0.2f;
        // x: the first step; y: the step the steps approach. Negative steps scroll towards the start.
        Engine::Vec2 ScrollChangeValueMinMax{0.01f, 0.05f};
        float ScrollChangeValueAcceleration = 0.5f;
        float ScrollChangeTime = 0.1f;
    };

    DropZoneHandScroller(Settings settings, Parts parts)
        : DropZoneController(std::move(settings)), _parts(std::move(parts))
    {
    }

    void Inject(Engine::Container& container) override;
    void SetLocalization(const Storages::LocalizationConfigStorage* localization)
    {
        _localization = localization;
    }

    // The panel's initialisation: follow its slider and its tab changes.
    void Initialize();
    void OnPanelShow();
    void OnPanelHide();
    void OnTabChanged();
    void OnSliderValueChanged(float value);
    void TryShowScrollZone(GlobalEnums::DropZoneType zoneType, GlobalEnums::CardType cardType,
                           bool isSubscribeZonePass);
    void PlayFadeAnimation(float endValue, bool isActive);
    void OnCardEnteredZone(GlobalEnums::DropZoneType zoneType);
    void OnCardExitedZone(GlobalEnums::DropZoneType zoneType);

    bool IsTargetScrollValue() const;
    bool IsScrolling() const { return _scrollLoop != nullptr; }

    void OnDrop(Engine::PointerEventData& eventData) override;
    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;

protected:
    bool RegistersItself() const override { return false; }
    void OnDestroy() override;
    void OnCardBeginDrag(const GameEvents::CardBeginDragSignal& signal) override;
    void OnCardEndDrag() override;

private:
    IBottomCardsPanelTabController* Tabs() const;
    bool IsSliderActive() const;
    void SubscribeZonePass();
    void UnsubscribeZonePass();
    void StartScrollLoop();
    void StopScrollLoop();
    Engine::Task<void> ScrollLoop(std::shared_ptr<Engine::CancellationSource> stop);

    Parts _parts;
    std::weak_ptr<const void> _tabsLifetime;
    Engine::Ref<Engine::Slider> _slider;
    Engine::Ref<DropZoneController> _curTabController;
    Engine::Tween _fadeTween;
    std::shared_ptr<Engine::CancellationSource> _scrollLoop;
    int _sliderListener = 0;
    int _tabListener = 0;
    // The manager whose zone events the area follows; it may go first when the scene ends.
    Engine::Ref<DragAndDropManager> _passManager;
    int _enteredListener = 0;
    int _exitedListener = 0;
    const Storages::LocalizationConfigStorage* _localization = nullptr;
};

} // namespace Cindervault::GameLogic
