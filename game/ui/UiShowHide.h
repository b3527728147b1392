#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/UIAnimation.h"

// The show and hide steps windows and panels have in common. Owner is UIWindow or UIPanel: both give
// CanvasGroup() and Animation(). Private to game/ui.
namespace Cindervault::UI::ShowHide
{

// The template's canvas group; one is added on first use when the template has none.
inline Engine::CanvasGroup& CanvasGroupOf(const Engine::Component& owner,
                                          Engine::Ref<Engine::CanvasGroup>& cache)
{
    if (!cache)
    {
        cache = owner.GetComponent<Engine::CanvasGroup>();
        if (!cache)
            cache = &owner.Object().AddComponent<Engine::CanvasGroup>();
    }
    return *cache;
}

inline bool IsShown(const Engine::Component& owner)
{
    return owner.Object().ActiveInHierarchy() && owner.Enabled();
}

// The owner may be destroyed while its animation plays; input comes back only if it is still there.
template <typename Owner> Engine::Task<void> PlayInThenAllowInput(Owner& owner)
{
    Engine::Ref<Owner> self(&owner);
    if (UIAnimation* animation = owner.Animation())
        co_await animation->AnimationIn();
    if (self)
        self->CanvasGroup().SetInteractable(true);
}

template <typename Owner> Engine::Task<void> BlockInputPlayOutThenDeactivate(Owner& owner)
{
    Engine::Ref<Owner> self(&owner);
    owner.CanvasGroup().SetInteractable(false);
    if (UIAnimation* animation = owner.Animation())
        co_await animation->AnimationOut();
    if (self)
        self->Object().SetActive(false);
}

} // namespace Cindervault::UI::ShowHide
