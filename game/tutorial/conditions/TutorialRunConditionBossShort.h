#pragma once

#include "game/tutorial/conditions/TutorialRunConditionBossBranch.h"

namespace Cindervault::Tutorial
{

// The short boss branch, chosen in the meeting with "tutorial_short".
class TutorialRunConditionBossShort final : public TutorialRunConditionBossBranch
{
public:
    static constexpr std::string_view Name = "TutorialRunConditionBossShort";

    TutorialRunConditionBossShort()
        : TutorialRunConditionBossBranch(TutorialType::BossShortTutorial, TutorialType::BossLongTutorial,
                                         "tutorial_short")
    {
    }
    std::string_view ClassName() const override { return Name; }
};

} // namespace Cindervault::Tutorial
