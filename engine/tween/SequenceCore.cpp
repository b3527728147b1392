/*
 * Builds a timeline of tweens and callbacks sorted by start time and plays it by moving a position
 * across it. Edits go through Place or Add and can grow _length, and CanEdit refuses them once
 * playback has begun. During playback TweenCore::Goto calls Render, which splits the elapsed loops
 * into Move calls, and Move fires callbacks and positions children with NestedGoto. _time and
 * _loop hold where the last Render stopped, so the next one carries on from there.
 */
#include "engine/tween/SequenceCore.h"

#include "engine/core/GameClock.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine::Detail
{

bool SequenceCore::CanEdit() const
{
    if (!IsAlive() || HasBegun())
    {
        Log::Warning("A sequence cannot be changed once it has begun playing");
        return false;
    }
    return true;
}

bool SequenceCore::Place(double at, const std::shared_ptr<TweenCore>& tween)
{
    if (!CanEdit())
        return false;
    if (!tween || !tween->IsAlive() || tween.get() == this)
    {
        Log::Warning("A sequence was given a tween that is gone");
        return false;
    }
    if (tween->IsNested() || tween->HasBegun())
    {
        Log::Warning("A tween that already plays or belongs to a sequence cannot be put in another");
        return false;
    }
    if (tween->Loops < 0)
    {
        Log::Warning("An endless tween inside a sequence plays its loop once");
        // FullDuration is infinite for a negative count and would make _length infinite too, so
        // this must come before the length is updated.
        tween->Loops = 1;
    }
    tween->_parent = this;
    _lastStart = std::max(at, 0.0);
    Add(Item{_lastStart, tween, nullptr});
    // With _length at 2, appending a tween of delay 0.5 and two loops of 1 second starts it at 2
    // and makes _length 4.5.
    _length = std::max(_length, _lastStart + tween->FullDuration());
    return true;
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& tween)
{
    return Place(_length, tween);
}

bool SequenceCore::Join(const std::shared_ptr<TweenCore>& tween)
{
    return Place(_lastStart, tween);
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween)
{
    return Place(std::isfinite(at) ? at : 0, tween);
}

void SequenceCore::AppendInterval(double seconds)
{
    // _lastStart stays as it is, so a following Join still lines up with the last tween and not
    // with the gap.
    if (CanEdit() && std::isfinite(seconds) && seconds > 0)
        _length += seconds;
}

void SequenceCore::AppendCallback(std::function<void()> callback)
{
    if (CanEdit())
        Add(Item{_length, nullptr, std::move(callback)});
}

void SequenceCore::InsertCallback(double at, std::function<void()> callback)
{
    if (!CanEdit())
        return;
    at = std::isfinite(at) ? std::max(at, 0.0) : 0;
    Add(Item{at, nullptr, std::move(callback)});
    _length = std::max(_length, at);
}

void SequenceCore::Add(Item item)
{
    // Stable by start time: things placed at the same moment run in the order they were added.
    auto at = std::upper_bound(_items.begin(), _items.end(), item.Start,
                               [](double start, const Item& other) { return start < other.Start; });
    _items.insert(at, std::move(item));
}

void SequenceCore::Render(double local, bool backwards, int loop)
{
    const double target = backwards ? _length - local : local;
    if (loop < _loop)
    {
        // Only a parent sequence rewinding this one gets here.
        RewindChildren();
        _time = -1;
        _loop = 0;
    }
    if (loop == _loop)
    {
        Move(_time, target);
        _time = target;
        return;
    }

    const bool yoyo = Loop == LoopType::Yoyo;
    // Finish the loop left open by the last render first: an odd yoyo loop ends at 0, any other at
    // _length.
    Move(_time, yoyo && _loop % 2 == 1 ? 0 : _length);
    // A frame that spans many loops plays only the last two in full.
    for (int next = std::max(_loop + 1, loop - 1); next <= loop; ++next)
    {
        const bool nextBackwards = yoyo && next % 2 == 1;
        double from;
        if (yoyo)
        {
            from = nextBackwards ? _length : 0;
        }
        else
        {
            RewindChildren();
            from = -1;
        }
        Move(from, next < loop ? (nextBackwards ? 0 : _length) : target);
    }
    _loop = loop;
    _time = target;
}

void SequenceCore::Move(double from, double to)
{
    // The items cannot change while the sequence plays (editing stops once it has begun); a child is
    // still held by a copy of its pointer, since a callback may kill the sequence mid-way.
    if (to >= from)
    {
        for (std::size_t i = 0; i < _items.size() && IsAlive(); ++i)
        {
            auto& item = _items[i];
            if (item.Callback)
            {
                if (!GameClock::HasElapsed(from, item.Start) && GameClock::HasElapsed(to, item.Start))
                    Invoke(item.Callback, "callback");
                continue;
            }
            auto child = item.Tween;
            const double end = item.Start + child->FullDuration();
            // A child past its end is skipped only after it has reported that end; until then it
            // still gets its last step.
            if (!GameClock::HasElapsed(to, item.Start) || (from >= end && child->_reachedEnd))
                continue;
            // A child at 2 lasting 1.5 gets 1.5, not 3, when the move ends at 5.
            child->NestedGoto(std::min(to - item.Start, end - item.Start));
        }
    }
    else
    {
        for (std::size_t i = _items.size(); i-- > 0 && IsAlive();)
        {
            auto& item = _items[i];
            if (item.Callback)
            {
                // The range leaves out from, so a callback at the very end, already fired on the
                // way there, does not fire again when a yoyo turns back.
                if (item.Start < from && item.Start >= to)
                    Invoke(item.Callback, "callback");
                continue;
            }
            auto child = item.Tween;
            const double end = item.Start + child->FullDuration();
            if (from <= item.Start || !child->_started || (from >= end && to >= end))
                continue;
            child->NestedGoto(std::clamp(to - item.Start, 0.0, end - item.Start));
        }
    }
}

void SequenceCore::RewindChildren()
{
    // Going last to first lets the earliest started child write its start value last, which
    // matters when several children drive one value.
    for (std::size_t i = _items.size(); i-- > 0;)
        if (_items[i].Tween)
            _items[i].Tween->Rewind();
}

void SequenceCore::Rewind()
{
    // Unlike a value tween, nothing is rendered here: the callbacks at the start fire on the next pass.
    _reachedEnd = false;
    RewindChildren();
    _time = -1;
    _loop = 0;
}

void SequenceCore::OnDeath()
{
    for (auto& item : _items)
        if (item.Tween)
            item.Tween->SilentKill();
}

void SequenceCore::Abandon()
{
    // The manager drops nested tweens from its list, so children may be reachable only from here.
    for (auto& item : _items)
        if (item.Tween)
            item.Tween->Abandon();
    TweenCore::Abandon();
}

} // namespace Engine::Detail
