/*
 * Starts the shop tutorial when a window signal names the merchant's shop window, whatever the
 * hero's level or room, as long as that tutorial is not complete.
 */
#include "game/tutorial/conditions/TutorialRunConditionShop.h"

#include "game/foundation/signals/UISignals.h"
#include "game/tutorial/TutorialManager.h"

namespace Cindervault::Tutorial
{

bool TutorialRunConditionShop::IsValid()
{
    return !IsComplete(TutorialType::ShopTutorial);
}

void TutorialRunConditionShop::Setup()
{
    Listen<GameEvents::WindowShowSignal>([this](const GameEvents::WindowShowSignal& signal)
                                         { OnConditionMet(signal); });
}

void TutorialRunConditionShop::OnConditionMet(const GameEvents::WindowShowSignal& signal)
{
    // Once the flag is set, opening the shop again starts nothing.
    if (_isTutorialStarted)
        return;
    if (signal.WindowType == GlobalEnums::WindowType::NpcMerchantShopWindow)
        Start(TutorialType::ShopTutorial);
}

} // namespace Cindervault::Tutorial
