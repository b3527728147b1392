#pragma once

#include "game/tutorial/conditions/TutorialRunConditionBase.h"

namespace Cindervault::Tutorial
{

// The first battle, in room 1 of the prologue level, as soon as the move into it begins.
class TutorialRunConditionFirstBattle final : public TutorialRunConditionBase
{
public:
    static constexpr std::string_view Name = "TutorialRunConditionFirstBattle";
    bool IsValid() override;
    void Setup() override;
    std::string_view ClassName() const override { return Name; }

private:
    void OnConditionMet();
};

} // namespace Cindervault::Tutorial
