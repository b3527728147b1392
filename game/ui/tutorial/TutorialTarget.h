#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/injection/ISceneInjectable.h"
#include "game/ui/tutorial/TutorialTargetType.h"

namespace Cindervault::Tutorial
{

class TutorialTargetsManager;

// A point on the tutorial layer; z only carries the target's offset along (the interface is flat).
struct Vec3
{
    float X = 0, Y = 0, Z = 0;
    friend bool operator==(const Vec3&, const Vec3&) = default;
};

// Something a tutorial step can point at, found by its tag. It registers itself once the container has
// filled it; one added later without injection is not registered and is used directly.
class TutorialTarget : public Engine::Component, public Installers::ISceneInjectable
{
public:
    TutorialTargetType TargetType = TutorialTargetType::None;

    void Inject(Engine::Container& container) override;

    // Where overlays for this target go, in the screen space of the tutorial layer.
    virtual Vec3 CalculatePosition() const = 0;

protected:
    virtual void OnCreated() {}

private:
    TutorialTargetsManager* _targetsManager = nullptr;
};

} // namespace Cindervault::Tutorial
