#pragma once

#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

#include <concepts>

namespace Cindervault::UI
{

// The one way a button calls back: a click runs a method of the button's owner while the owner lives. A
// method that returns a flow is started and not awaited. Anything with a click event binds the same way
// (a button, a two-state switch).
template <typename Clickable, typename Owner, typename Handler>
requires std::invocable<Handler&, Owner&>
void BindClick(Clickable* button, Owner& owner, Handler handler)
{
    if (!button)
        return;
    Engine::Ref<Owner> self(&owner);
    button->OnClick.AddListener(
        [self, handler = std::move(handler)]() mutable
        {
            if (self)
                handler(*self.Get());
        });
}

template <typename Clickable, typename Owner>
void BindClick(Clickable* button, Owner& owner, void (Owner::*handler)())
{
    BindClick(button, owner, [handler](Owner& self) { (self.*handler)(); });
}

template <typename Clickable, typename Owner>
void BindClick(Clickable* button, Owner& owner, Engine::Task<void> (Owner::*handler)())
{
    BindClick(button, owner, [handler](Owner& self) { Engine::Forget((self.*handler)()); });
}

} // namespace Cindervault::UI
