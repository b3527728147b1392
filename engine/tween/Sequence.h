#pragma once

#include "engine/tween/SequenceCore.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>

namespace Engine
{

// A timeline built before it first plays: Append puts a tween after everything so far, Join runs
// it alongside the one placed last, Insert at a given second. A tween put in a sequence is played
// by it and no longer on its own; its delay and loops, as set when it was put in, still count
// (endless loops play once). Parts are started and completed in start-time order.
class Sequence final : public TweenOptions<Sequence>
{
public:
    Sequence() = default;
    explicit Sequence(const std::shared_ptr<Detail::SequenceCore>& core)
        : TweenOptions<Sequence>(std::weak_ptr<Detail::TweenCore>(core)), _sequence(core)
    {
    }

    Sequence& Append(const TweenHandle& tween);
    Sequence& Join(const TweenHandle& tween);
    Sequence& Insert(double at, const TweenHandle& tween);
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(double at, std::function<void()> callback);

    // So a sequence goes wherever a tween handle does.
    operator Tween() const { return Tween(_core); }

private:
    std::weak_ptr<Detail::SequenceCore> _sequence;
};

} // namespace Engine
