#pragma once

#include "game/tutorial/conditions/TutorialRunConditionBase.h"

namespace Cindervault::Tutorial
{

// One of the two boss branches: it waits for the meeting to choose it (the meeting writes its key) and runs
// right after the meeting; the branch not chosen stops once the chosen one is recorded.
class TutorialRunConditionBossBranch : public TutorialRunConditionBase
{
public:
    bool IsValid() override;
    void Setup() override;

protected:
    TutorialRunConditionBossBranch(TutorialType branch, TutorialType otherBranch, const char* branchKey)
        : _branch(branch), _otherBranch(otherBranch), _branchKey(branchKey)
    {
    }

private:
    void OnConditionMet();

    TutorialType _branch;
    TutorialType _otherBranch;
    const char* _branchKey;
};

} // namespace Cindervault::Tutorial
