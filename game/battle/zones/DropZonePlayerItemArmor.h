#pragma once

#include "game/battle/zones/DropZonePlayerController.h"

namespace Cindervault::GameLogic
{

// The armour slot of one body part on the hero's sheet: only armour for that body part lights it and
// drops on it. The worn piece it replaces goes to the backpack, when the backpack has room for it.
class DropZonePlayerItemArmor : public DropZonePlayerController
{
public:
    struct SlotParts
    {
        DropZoneVisual* VisualDoubled = nullptr; // the visual this slot lights
        Engine::Image* ButtonImage = nullptr;    // the slot button's image
    };

    DropZonePlayerItemArmor(Settings settings, Parts parts, SlotParts slotParts)
        : DropZonePlayerController(std::move(settings), std::move(parts)), _slotParts(slotParts)
    {
    }

    bool IsNeedHandleDrag(const Cards::CardBase* card) const override;
    void OnDrop(Engine::PointerEventData& eventData) override;
    GlobalEnums::CardBodyType SupportedBodyType() const { return _supportedBodyType; }

protected:
    void SetUpZone() override;
    void Start() override;
    void OnCardBeginDrag(const GameEvents::CardBeginDragSignal& signal) override;
    void OnCardEndDrag() override;

private:
    SlotParts _slotParts;
    GlobalEnums::CardBodyType _supportedBodyType = GlobalEnums::CardBodyType::None;
};

} // namespace Cindervault::GameLogic
