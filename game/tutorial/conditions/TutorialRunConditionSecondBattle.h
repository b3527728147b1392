#pragma once

#include "game/tutorial/conditions/TutorialRunConditionBase.h"

namespace Cindervault::Tutorial
{

// The second battle, in room 2 of the prologue level.
class TutorialRunConditionSecondBattle final : public TutorialRunConditionBase
{
public:
    static constexpr std::string_view Name = "TutorialRunConditionSecondBattle";
    bool IsValid() override;
    void Setup() override;
    std::string_view ClassName() const override { return Name; }

private:
    void OnConditionMet();
};

} // namespace Cindervault::Tutorial
