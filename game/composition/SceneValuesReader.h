#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/services/ServiceSettings.h"
#include "game/foundation/EnumReflection.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Cindervault::Composition
{

// The scene files' one way of reading a value: a value the file leaves out keeps its default, one that does
// not read or is out of range keeps it too and says so in the log, under the reader's name.
class SceneValuesReader
{
public:
    explicit SceneValuesReader(std::string name) : _name(std::move(name)) {}

    void Read(const Engine::ServiceSettings& section, std::string_view key, float& value,
              float minimum = 0) const;
    // "x" and "y"; anywhere on the canvas and around it.
    Engine::Vec2 ReadPoint(const Engine::ServiceSettings& point, Engine::Vec2 at = {}) const;
    // "x", "y", "w" and "h".
    void ReadRect(const Engine::ServiceSettings& section, Engine::RectF& rect) const;

    // The kinds a list names; a name of no kind is left out with a warning. A list the file leaves out
    // keeps the default.
    template <GlobalEnums::ReflectedEnum E>
    void ReadKinds(const Engine::ServiceSettings& section, std::string_view key, std::vector<E>& kinds) const
    {
        if (!section.Has(key))
            return;
        kinds.clear();
        for (const std::string& name : section.GetStringList(key))
            if (const auto kind = KindOf<E>(name))
                kinds.push_back(*kind);
    }
    template <GlobalEnums::ReflectedEnum E> std::optional<E> KindOf(const std::string& name) const
    {
        const auto kind = GlobalEnums::TryParse<E>(name);
        if (!kind)
            Engine::Log::Warning("[{}] \"{}\" names no kind; it is left out", _name, name);
        return kind;
    }

    const std::string& Name() const { return _name; }

private:
    std::string _name;
};

} // namespace Cindervault::Composition
