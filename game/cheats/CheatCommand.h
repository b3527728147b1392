#pragma once

#include "game/cheats/CheatManager.h"
#include "game/cheats/ICheat.h"
#include "game/foundation/EnumReflection.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine
{
class Prefs;
}

namespace Cindervault::Cheats
{

// What the commands share: one view with its label (and options), wired to what a press does, and the
// readings of what was typed or picked at the moment of the press.
class CheatCommand : public ICheat
{
public:
    // A decimal integer with an optional sign; nothing for any other text (blanks included).
    static std::optional<int> ParseInt(std::string_view text);

    // The members of an enumeration in ascending order of their numbers, less those `keep` refuses.
    template <GlobalEnums::ReflectedEnum E> static std::vector<E> ValuesOf(bool (*keep)(E))
    {
        std::vector<E> values;
        for (const auto& entry : GlobalEnums::EnumEntries<E>())
            if (keep(entry.Value))
                values.push_back(entry.Value);
        std::stable_sort(values.begin(), values.end(),
                         [](E a, E b)
                         {
                             using U = std::underlying_type_t<E>;
                             return static_cast<U>(a) < static_cast<U>(b);
                         });
        return values;
    }

    template <GlobalEnums::ReflectedEnum E>
    static std::vector<std::string> NamesOf(const std::vector<E>& values)
    {
        std::vector<std::string> names;
        for (E value : values)
            names.emplace_back(GlobalEnums::NameOf(value));
        return names;
    }

    // The option at the picked index; nothing for an index outside the list.
    template <typename T> static std::optional<T> At(const std::vector<T>& values, int index)
    {
        if (index < 0 || index >= static_cast<int>(values.size()))
            return std::nullopt;
        return values[static_cast<std::size_t>(index)];
    }

protected:
    // One view of class View labelled `label`; a press hands the view to `press` (which reads its text or
    // index then), and with `closes` the menu closes after it.
    template <typename View>
    static View& AddView(CheatManager& manager, std::string label, bool closes,
                         std::function<void(View&)> press, std::vector<std::string> options = {})
    {
        return manager.AddCheat<View>(
            [label = std::move(label), closes, press = std::move(press),
             options = std::move(options)](View& view)
            {
                View* self = &view;
                view.SetButtonName(label);
                if constexpr (requires { view.SetDropdownOptions(options); })
                    view.SetDropdownOptions(options);
                view.SetButtonCallback([press, self] { press(*self); }, closes);
            });
    }
};

} // namespace Cindervault::Cheats
