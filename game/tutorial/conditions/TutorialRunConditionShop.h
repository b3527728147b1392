#pragma once

#include "game/foundation/signals/UISignals.h"
#include "game/tutorial/conditions/TutorialRunConditionBase.h"

namespace Cindervault::Tutorial
{

// The shop tutorial, when the merchant's shop window opens.
class TutorialRunConditionShop final : public TutorialRunConditionBase
{
public:
    static constexpr std::string_view Name = "TutorialRunConditionShop";
    bool IsValid() override;
    void Setup() override;
    std::string_view ClassName() const override { return Name; }

private:
    void OnConditionMet(const GameEvents::WindowShowSignal& signal);
};

} // namespace Cindervault::Tutorial
