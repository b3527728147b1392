/*
 * Forwards each building call to a sequence that this handle does not keep alive. Every method
 * locks the pointer first, does nothing when the sequence is gone, and returns the handle itself
 * so calls can be chained.
 */
#include "engine/tween/Sequence.h"

namespace Engine
{

Sequence& Sequence::Append(const TweenHandle& tween)
{
    if (auto sequence = _sequence.lock())
        sequence->Append(tween.Core().lock());
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween)
{
    if (auto sequence = _sequence.lock())
        sequence->Join(tween.Core().lock());
    return *this;
}

Sequence& Sequence::Insert(double at, const TweenHandle& tween)
{
    if (auto sequence = _sequence.lock())
        sequence->Insert(at, tween.Core().lock());
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds)
{
    if (auto sequence = _sequence.lock())
        sequence->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback)
{
    // The lock keeps the sequence alive during the call. The callback is moved on only if that
    // succeeds; otherwise it is dropped unrun.
    if (auto sequence = _sequence.lock())
        sequence->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(double at, std::function<void()> callback)
{
    if (auto sequence = _sequence.lock())
        sequence->InsertCallback(at, std::move(callback));
    return *this;
}

} // namespace Engine
