/*
 * Turns the tutorial's overlays into one request for the caller to act on. The overlays are asked
 * in a fixed order, finger, then mask, then blocker, and the first with something to show decides
 * the answer. Nothing is kept between calls, so the result describes only the moment of the call.
 */
#include "TutorialAsk.h"

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/objects/TutorialObjectBlocker.h"
#include "game/tutorial/objects/TutorialObjectFingerPointer.h"
#include "game/tutorial/objects/TutorialObjectMask.h"
#include "game/ui/tutorial/TutorialTarget.h"

namespace Autoplay
{

namespace Tut = Cindervault::Tutorial;

namespace
{

// Null counts as not shown, and an object under a hidden parent is hidden too.
bool Shows(const Engine::GameObject* object)
{
    return object && object->ActiveInHierarchy();
}

} // namespace

TutorialAsk TutorialAsk::Read(Engine::Container& container)
{
    TutorialAsk ask;
    auto* manager = container.TryResolve<Tut::TutorialManager>();
    if (!manager)
        return ask;
    auto* finger = manager->GetTutorialObject<Tut::TutorialObjectFingerPointer>();
    auto* mask = manager->GetTutorialObject<Tut::TutorialObjectMask>();
    auto* blocker = manager->GetTutorialObject<Tut::TutorialObjectBlocker>();
    // Kept apart from the target's visibility: a finger pointing at a hidden target falls through
    // to the mask, yet still turns a blocker's tap into a wait below.
    const bool pointing = finger && finger->IsPointing();
    if (pointing && finger->PointedTarget() && Shows(&finger->PointedTarget()->Object()))
    {
        const bool swipe = finger->PointedAnimType() == Tut::FingerPointerAnimType::Swipe;
        // A swipe without its end shown yet is nothing to copy so far.
        if (swipe && !finger->PointedSwipeEnd())
            return ask;
        ask.What = swipe ? Kind::FingerSwipe : Kind::FingerTap;
        ask.Target = &finger->PointedTarget()->Object();
        ask.SwipeEnd = swipe ? &finger->PointedSwipeEnd()->Object() : nullptr;
        ask.Finger = finger;
        return ask;
    }
    // The first visible hole wins; with none visible the blocker is asked next.
    if (mask && mask->IsMasking())
        for (const auto& hole : mask->Holes())
            if (hole && Shows(&hole->Object()))
            {
                ask.What = Kind::MaskTap;
                ask.Target = &hole->Object();
                return ask;
            }
    if (blocker && blocker->Object().ActiveInHierarchy() && blocker->IsBlocking())
    {
        // A blocker that forwards its tap (its button answers) takes a tap anywhere; one without waits.
        ask.What = blocker->AnswersTaps() && !pointing ? Kind::BlockerTap : Kind::Wait;
        ask.Target = &blocker->Object();
    }
    return ask;
}

} // namespace Autoplay
