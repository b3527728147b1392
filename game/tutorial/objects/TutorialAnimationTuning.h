#pragma once

#include "engine/core/Geometry.h"

#include <map>
#include <string>
#include <string_view>

namespace Cindervault::Tutorial
{

// The tuning values of one pointer animation, as the tutorial data holds them. No value has a built-in
// default: a missing one is reported, naming the asset and the value, and reads as 0.
class TutorialAnimationTuning
{
public:
    explicit TutorialAnimationTuning(std::string assetName = {}) : _assetName(std::move(assetName)) {}

    void SetFloat(std::string name, float value) { _floats[std::move(name)] = value; }
    void SetVector(std::string name, Engine::Vec2 value) { _vectors[std::move(name)] = value; }

    float Float(std::string_view name) const;
    Engine::Vec2 Vector(std::string_view name) const;
    const std::string& AssetName() const { return _assetName; }

private:
    std::string _assetName;
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, Engine::Vec2, std::less<>> _vectors;
};

} // namespace Cindervault::Tutorial
