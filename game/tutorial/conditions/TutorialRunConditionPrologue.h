#pragma once

#include "game/tutorial/conditions/TutorialRunConditionBase.h"

namespace Cindervault::Tutorial
{

// The prologue, in room 0 of the prologue level.
class TutorialRunConditionPrologue final : public TutorialRunConditionBase
{
public:
    static constexpr std::string_view Name = "TutorialRunConditionPrologue";
    bool IsValid() override;
    void Setup() override;
    std::string_view ClassName() const override { return Name; }

private:
    void OnConditionMet();
};

} // namespace Cindervault::Tutorial
