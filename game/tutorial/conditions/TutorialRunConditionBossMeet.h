#pragma once

#include "game/tutorial/conditions/TutorialRunConditionBase.h"

namespace Cindervault::Tutorial
{

// The boss meeting, in room 3 of the prologue level, as soon as the move into it begins.
class TutorialRunConditionBossMeet final : public TutorialRunConditionBase
{
public:
    static constexpr std::string_view Name = "TutorialRunConditionBossMeet";
    bool IsValid() override;
    void Setup() override;
    std::string_view ClassName() const override { return Name; }

private:
    void OnConditionMet();
};

} // namespace Cindervault::Tutorial
