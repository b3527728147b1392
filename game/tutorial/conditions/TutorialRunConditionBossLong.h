#pragma once

#include "game/tutorial/conditions/TutorialRunConditionBossBranch.h"

namespace Cindervault::Tutorial
{

// The long boss branch, chosen in the meeting with "tutorial_long".
class TutorialRunConditionBossLong final : public TutorialRunConditionBossBranch
{
public:
    static constexpr std::string_view Name = "TutorialRunConditionBossLong";

    TutorialRunConditionBossLong()
        : TutorialRunConditionBossBranch(TutorialType::BossLongTutorial, TutorialType::BossShortTutorial,
                                         "tutorial_long")
    {
    }
    std::string_view ClassName() const override { return Name; }
};

} // namespace Cindervault::Tutorial
