#pragma once

#include "game/tutorial/conditions/TutorialRunConditionBase.h"

namespace Cindervault::Tutorial
{

// The onboarding, in room 0 of level 1, after the prologue dungeon.
class TutorialRunConditionOnboarding final : public TutorialRunConditionBase
{
public:
    static constexpr std::string_view Name = "TutorialRunConditionOnboarding";
    static constexpr int TargetLevel = 1;
    static constexpr int TargetRoom = 0;

    bool IsValid() override;
    void Setup() override;
    std::string_view ClassName() const override { return Name; }

private:
    void OnConditionMet();
};

} // namespace Cindervault::Tutorial
