#pragma once

#include "game/tutorial/conditions/TutorialRunConditionBase.h"

namespace Cindervault::Tutorial
{

// The first death, on any level but the prologue's.
class TutorialRunConditionFirstDeath final : public TutorialRunConditionBase
{
public:
    static constexpr std::string_view Name = "TutorialRunConditionFirstDeath";
    bool IsValid() override;
    void Setup() override;
    std::string_view ClassName() const override { return Name; }

private:
    void OnConditionMet();
};

} // namespace Cindervault::Tutorial
