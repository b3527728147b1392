#pragma once

#include "game/foundation/signals/IGameSignal.h"

#include <cstdint>

// The tutorial enums are defined with the tutorial engine, which builds on this library; an opaque
// declaration is enough to carry their values.
namespace Cindervault::Tutorial
{
enum class TutorialType : std::int32_t;
enum class TutorialFlowPoint : std::int32_t;
} // namespace Cindervault::Tutorial

namespace Cindervault::GameEvents
{

class TutorialStartConditionSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "TutorialStartConditionSignal";
};

class TutorialCompletedSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "TutorialCompletedSignal";
    explicit TutorialCompletedSignal(Tutorial::TutorialType tutorialType) : TutorialType(tutorialType) {}
    Tutorial::TutorialType TutorialType;
};

class TutorialFlowPointReachedSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "TutorialFlowPointReachedSignal";
    explicit TutorialFlowPointReachedSignal(Tutorial::TutorialFlowPoint flowPoint) : FlowPoint(flowPoint) {}
    Tutorial::TutorialFlowPoint FlowPoint;
};

} // namespace Cindervault::GameEvents
