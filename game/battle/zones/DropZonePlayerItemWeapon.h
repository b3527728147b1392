#pragma once

#include "game/battle/zones/DropZonePlayerController.h"

namespace Cindervault::GameLogic
{

// The weapon slot of one hand on the hero's sheet. The weapons a new one pushes out of the hands go to the
// backpack, when the backpack has room for all of them.
class DropZonePlayerItemWeapon : public DropZonePlayerController
{
public:
    using DropZonePlayerController::DropZonePlayerController;

    bool IsNeedHandleDrag(const Cards::CardBase* card) const override;
    void OnDrop(Engine::PointerEventData& eventData) override;
    GlobalEnums::DirectionType HandSide() const { return _handSide; }

protected:
    void SetUpZone() override;
    void Start() override;

private:
    GlobalEnums::DirectionType _handSide = GlobalEnums::DirectionType::Right;
};

} // namespace Cindervault::GameLogic
