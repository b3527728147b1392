/*
 * Owns the tweens in one list, advances each live one that stands on its own, and removes the
 * dead. Update and KillWhere walk the list by index under _updating, because callbacks and resumed
 * flows can add or kill tweens meanwhile, and Compact runs only after the walk. A separate static
 * pointer picks the manager that Current returns; SetCurrent and Scope change it.
 */
#include "engine/tween/TweenManager.h"

#include "engine/tween/SequenceCore.h"

#include <algorithm>

namespace Engine
{
namespace
{

TweenManager*& CurrentManager()
{
    static TweenManager* current = nullptr;
    return current;
}

} // namespace

TweenManager::~TweenManager()
{
    for (auto& tween : _tweens)
        tween->Abandon();
    // Otherwise Current would go on returning a destroyed manager; with null it uses its fallback.
    if (CurrentManager() == this)
        CurrentManager() = nullptr;
}

Tween TweenManager::Add(std::shared_ptr<Detail::TweenCore> tween)
{
    tween->BornFrame = Frame();
    Tween handle{std::weak_ptr<Detail::TweenCore>(tween)};
    _tweens.push_back(std::move(tween));
    return handle;
}

Sequence TweenManager::CreateSequence()
{
    auto sequence = std::make_shared<Detail::SequenceCore>();
    sequence->BornFrame = Frame();
    _tweens.push_back(sequence);
    return Sequence(sequence);
}

void TweenManager::Update(double scaledDelta, double unscaledDelta)
{
    if (_updating)
        return;
    _updating = true;
    // Entries are only flagged while the loop runs (callbacks and resumed flows may add or kill
    // tweens), and tidied afterwards.
    const std::uint64_t frame = Frame();
    // Tweens added during the walk lie past count and wait for the next Update.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        // The list keeps its shared pointer until Compact, so the raw one stays valid even if the
        // vector reallocates.
        Detail::TweenCore* tween = _tweens[i].get();
        if (tween->IsAlive() && !tween->IsNested())
            tween->Advance(tween->Unscaled ? unscaledDelta : scaledDelta, frame);
    }
    Compact();
    _updating = false;
}

void TweenManager::Compact()
{
    // A nested tween loses only this list's pointer; its sequence still holds it.
    std::erase_if(_tweens, [](const auto& tween) { return !tween->IsAlive() || tween->IsNested(); });
}

std::size_t TweenManager::KillTarget(const void* target, bool complete)
{
    return KillWhere([target](const Detail::TweenCore& tween) { return tween.Target == target; }, complete);
}

void TweenManager::KillAll(bool complete)
{
    KillWhere([](const Detail::TweenCore&) { return true; }, complete);
}

std::size_t TweenManager::KillWhere(const std::function<bool(const Detail::TweenCore&)>& matches,
                                    bool complete)
{
    // A kill resumes the flows awaiting it, and they may kill or add tweens in turn: the list is only
    // flagged while it is walked and tidied once, by the outermost walk.
    const bool outermost = !_updating;
    _updating = true;
    std::size_t killed = 0;
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        auto tween = _tweens[i];
        // A match that died through an earlier kill's callback fails IsAlive here and is not
        // counted.
        if (tween->IsAlive() && !tween->IsNested() && matches(*tween))
        {
            tween->Kill(complete);
            ++killed;
        }
    }
    if (outermost)
    {
        Compact();
        _updating = false;
    }
    return killed;
}

std::size_t TweenManager::ActiveCount() const
{
    return static_cast<std::size_t>(std::count_if(_tweens.begin(), _tweens.end(),
                                                  [](const auto& tween)
                                                  { return tween->IsAlive() && !tween->IsNested(); }));
}

TweenManager& TweenManager::Current()
{
    static TweenManager fallback;
    TweenManager* current = CurrentManager();
    return current ? *current : fallback;
}

void TweenManager::SetCurrent(TweenManager* manager)
{
    CurrentManager() = manager;
}

TweenManager::Scope::Scope(TweenManager& manager) : _previous(CurrentManager())
{
    CurrentManager() = &manager;
}

TweenManager::Scope::~Scope()
{
    // Scopes must end in reverse order: with A opened and then B, the end of B brings back A's
    // manager.
    CurrentManager() = _previous;
}

} // namespace Engine
