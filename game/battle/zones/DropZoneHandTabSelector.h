#pragma once

#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/battle/zones/DropZoneController.h"

#include <memory>

namespace Cindervault::GameLogic
{

class IBottomCardsPanelTabButton;
class IBottomCardsPanelTabController;

// A zone on one tab header of the bottom panel: while a dragged card that the tab's container accepts (and
// has room for) rests on the header, the tab opens after a short delay, so the card can go into it. The tab
// controller wires it; it never enters the zone registry.
class DropZoneHandTabSelector : public DropZoneController
{
public:
    struct Parts
    {
        const IBottomCardsPanelTabButton* TabButton = nullptr;
        IBottomCardsPanelTabController* TabController = nullptr;
        GlobalEnums::DropZoneType TargetDropZoneType = GlobalEnums::DropZoneType::None;
        float SwitchTabDelay = 0.5f;
    };

    DropZoneHandTabSelector(Settings settings, Parts parts)
        : DropZoneController(std::move(settings)), _parts(parts)
    {
    }

    // Called by the tab controller once for its tab: follow the drags and the tab changes.
    void Initialize();
    void OnTabChanged();
    bool CanDropCard() const;
    bool IsSwitchPending() const { return _tabSwitchTween.IsActive(); }
    GlobalEnums::DropZoneType TargetDropZoneType() const { return _parts.TargetDropZoneType; }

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
    bool TargetTakes(GlobalEnums::CardType cardType) const;
    void SwitchTab();

    Parts _parts;
    std::weak_ptr<const void> _tabsLifetime;
    Engine::Ref<DropZoneController> _targetDropZone;
    Engine::Sequence _tabSwitchTween;
    int _tabListener = 0;
};

} // namespace Cindervault::GameLogic
