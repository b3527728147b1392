#pragma once

#include "engine/tween/Sequence.h"
#include "game/battle/cards/CardAnimationController.h"
#include "game/foundation/GlobalEnums.h"

#include <functional>
#include <map>

namespace Cindervault::GameLogic::Effects
{
class EffectParticles;
}

namespace Cindervault::GameLogic::Cards
{

// The chest's timings, from the scene (assets/scene/roomcards.json); the defaults are the shipped values.
struct ChestOpenTimings
{
    float DownScaleValue = 0.85f;
    float DownScaleTime = 0.15f;
    float UpScaleTime = 0.35f;
};

// A chest card's controller: the card's appear and vanish, plus the lid popping open with the burst of the
// chest's grade.
class CardChestAnimationController : public CardAnimationController
{
public:
    void SetOpenEffect(GlobalEnums::CardChestType chestType, Effects::EffectParticles* effect);
    void SetTimings(const ChestOpenTimings& timings) { _timings = timings; }
    const ChestOpenTimings& Timings() const { return _timings; }
    Effects::EffectParticles* OpenEffect(GlobalEnums::CardChestType chestType) const;

    // Every opening burst stopped, cleared and hidden.
    void Initialize();
    // Every opening burst hidden.
    void Clear();
    // Starts the opening and returns at once: the card dips, the burst plays while imageSwapAction swaps
    // the pictures, the card comes back to full size and completeAction (when given) runs.
    void PlayChestOpenAnimation(GlobalEnums::CardChestType chestType, std::function<void()> imageSwapAction,
                                std::function<void()> completeAction);

private:
    std::map<GlobalEnums::CardChestType, Effects::EffectParticles*> _openEffects;
    ChestOpenTimings _timings;
};

} // namespace Cindervault::GameLogic::Cards
