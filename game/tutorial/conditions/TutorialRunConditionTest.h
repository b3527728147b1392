#pragma once

#include "engine/async/Task.h"
#include "game/tutorial/conditions/TutorialRunConditionBase.h"

#include <memory>

namespace Cindervault::Tutorial
{

// The test tutorial's companion, made only by hand: once Test is marked complete it says so in the log,
// and again on every start-condition signal. It starts nothing.
class TutorialRunConditionTest final : public TutorialRunConditionBase
{
public:
    static constexpr std::string_view Name = "TutorialRunConditionTest";

    ~TutorialRunConditionTest() override;

    bool IsValid() override;
    void Setup() override;
    std::string_view ClassName() const override { return Name; }

private:
    static Engine::Task<void> WaitForTestComplete(TutorialRunConditionTest* self,
                                                  std::shared_ptr<bool> isGone);
    void OnConditionMet();

    std::shared_ptr<bool> _isGone = std::make_shared<bool>(false);
};

} // namespace Cindervault::Tutorial
