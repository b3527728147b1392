#pragma once

#include "engine/tween/TweenCore.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine::Detail
{

// A timeline of tweens and callbacks. Children are played by position: whatever the sequence's
// time passes over gets started, rendered and completed in start-time order (reverse order when a
// yoyo loop plays backwards), so a large frame step still fires everything it crosses.
class SequenceCore final : public TweenCore
{
public:
    double Duration() const override { return _length; }

    // False (and a warning in the log) when the tween cannot be put in: it is gone, already in a
    // sequence, already playing, or the sequence itself has begun.
    bool Append(const std::shared_ptr<TweenCore>& tween);
    bool Join(const std::shared_ptr<TweenCore>& tween);
    bool Insert(double at, const std::shared_ptr<TweenCore>& tween);
    void AppendInterval(double seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(double at, std::function<void()> callback);

    void Abandon() override;

protected:
    void Render(double local, bool backwards, int loop) override;
    void Rewind() override;
    void OnDeath() override;

private:
    struct Item
    {
        double Start;
        std::shared_ptr<TweenCore> Tween;
        std::function<void()> Callback;
    };

    bool CanEdit() const;
    bool Place(double at, const std::shared_ptr<TweenCore>& tween);
    void Add(Item item);
    void Move(double from, double to);
    void RewindChildren();

    std::vector<Item> _items;
    double _length = 0;
    double _lastStart = 0;
    // Where the last render left the timeline; below zero before the first one.
    double _time = -1;
    int _loop = 0;
};

} // namespace Engine::Detail
