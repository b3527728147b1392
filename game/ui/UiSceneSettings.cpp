/*
 * Turns JSON text into a complete settings value by starting from the defaults and letting each
 * readable entry overwrite its own. Loading fetches the text resource and hands it to the parser,
 * which passes the root's keys to small readers that write through a reference. A reader leaves
 * its target alone when the key is absent or holds the wrong kind of value, and logs only the
 * second case, so one bad entry does not stop the rest. Unknown keys at the root are ignored
 * without a log line.
 */
#include "game/ui/UiSceneSettings.h"

#include "engine/assets/TextResources.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>

namespace Cindervault::UI
{

namespace
{

using Json = nlohmann::json;

// Accepts a name or a whole number. A number is cast without a range check, so the result may be
// no declared enumerator and the caller must test it with IsDefined. A fraction such as 2.5, a
// bool or a null gives nullopt.
template <typename E> std::optional<E> ReadEnum(const Json& value)
{
    if (value.is_string())
        return GlobalEnums::TryParse<E>(value.get<std::string>());
    if (value.is_number_integer())
        return static_cast<E>(value.get<int>());
    return std::nullopt;
}

// A list in the data replaces the target instead of adding to it, so an empty list clears it. Bad
// items are logged and skipped while the good ones keep their order; a type listed twice is stored
// twice.
template <typename E>
void ReadTypeList(const Json& root, const char* key, std::vector<E>& out, const std::string& source)
{
    auto it = root.find(key);
    if (it == root.end())
        return;
    if (!it->is_array())
    {
        Engine::Log::Error("[UiSceneSettings] {}: \"{}\" must be a list of {} names", source, key,
                           GlobalEnums::EnumTypeName<E>());
        return;
    }
    out.clear();
    for (const auto& item : *it)
    {
        if (auto type = ReadEnum<E>(item); type && GlobalEnums::IsDefined(*type))
            out.push_back(*type);
        else
            Engine::Log::Error("[UiSceneSettings] {}: \"{}\" holds {}, which is no {}", source, key,
                               item.dump(), GlobalEnums::EnumTypeName<E>());
    }
}

// Entries are merged over what the map already holds: data naming one window changes that window's
// key and leaves the others at their defaults. Unlike the lists, the types here are JSON object
// keys, so they are always text and go straight to TryParse.
template <typename E>
void ReadTemplateMap(const Json& root, const char* key, std::map<E, std::string>& out,
                     const std::string& source)
{
    auto it = root.find(key);
    if (it == root.end())
        return;
    if (!it->is_object())
    {
        Engine::Log::Error("[UiSceneSettings] {}: \"{}\" must map {} names to template keys", source, key,
                           GlobalEnums::EnumTypeName<E>());
        return;
    }
    for (const auto& [name, value] : it->items())
    {
        auto type = GlobalEnums::TryParse<E>(name);
        if (!type || !GlobalEnums::IsDefined(*type) || !value.is_string())
        {
            Engine::Log::Error("[UiSceneSettings] {}: \"{}\" entry \"{}\" is not a {} with a template key",
                               source, key, name, GlobalEnums::EnumTypeName<E>());
            continue;
        }
        out[*type] = value.template get<std::string>();
    }
}

// The section is used only to name the value in the log, as in "hud.someName". A number too large
// for a float, such as 1e39, is dropped without a log line and the target keeps its value, so a
// caller cannot tell from the outside that nothing was written.
void ReadFloat(const Json& object, const char* key, float& out, const std::string& source,
               const char* section)
{
    auto it = object.find(key);
    if (it == object.end())
        return;
    if (!it->is_number())
    {
        Engine::Log::Error("[UiSceneSettings] {}: \"{}.{}\" must be a number", source, section, key);
        return;
    }
    const float value = it->get<float>();
    // Positions may be negative; durations may not, and neither may be infinite.
    if (!std::isfinite(value))
        return;
    out = value;
}

void ReadString(const Json& object, const char* key, std::string& out, const std::string& source)
{
    auto it = object.find(key);
    if (it == object.end())
        return;
    if (it->is_string())
        out = it->get<std::string>();
    else
        Engine::Log::Error("[UiSceneSettings] {}: \"{}\" must be a text", source, key);
}

// Turns a negative duration into zero, which makes the phase instant instead of restoring its
// default.
float NotNegative(float value)
{
    return value < 0 ? 0 : value;
}

} // namespace

std::string UiSceneSettings::WindowTemplateKey(GlobalEnums::WindowType type) const
{
    // Defaults fills the map for the listed types, so the fallback serves a settings value built
    // without it, whose map is empty.
    const auto it = Windows.find(type);
    return it != Windows.end() ? it->second : DefaultWindowTemplateKey(type);
}

std::string UiSceneSettings::DefaultWindowTemplateKey(GlobalEnums::WindowType type)
{
    return "template_window_" + GlobalEnums::ToString(type);
}

std::string UiSceneSettings::DefaultPanelTemplateKey(GlobalEnums::PanelType type)
{
    return "template_panel_" + GlobalEnums::ToString(type);
}

// Parse builds on this result, so a type added to the enum gets a template key here without any
// change to the data.
UiSceneSettings UiSceneSettings::Defaults()
{
    UiSceneSettings settings;
    for (const auto& entry : GlobalEnums::EnumEntries<GlobalEnums::WindowType>())
        settings.Windows[entry.Value] = DefaultWindowTemplateKey(entry.Value);
    for (const auto& entry : GlobalEnums::EnumEntries<GlobalEnums::PanelType>())
        settings.Panels[entry.Value] = DefaultPanelTemplateKey(entry.Value);
    return settings;
}

UiSceneSettings UiSceneSettings::Parse(std::string_view json, const std::string& sourceName)
{
    UiSceneSettings settings = Defaults();
    // The last argument turns exceptions off: malformed or empty text comes back as a discarded
    // value. The object test is still needed, since text such as "[]" is valid JSON but has no
    // keys to read.
    Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object())
    {
        Engine::Log::Error("[UiSceneSettings] {} is not a JSON object; the default UI settings are used",
                           sourceName);
        return settings;
    }
    ReadTypeList(root, "windowsToPreload", settings.WindowsToPreload, sourceName);
    ReadTypeList(root, "panelsToPreload", settings.PanelsToPreload, sourceName);
    ReadTemplateMap(root, "windows", settings.Windows, sourceName);
    ReadTemplateMap(root, "panels", settings.Panels, sourceName);
    ReadString(root, "floatingMessageTemplate", settings.FloatingMessageTemplate, sourceName);
    ReadString(root, "questPanelTemplate", settings.QuestPanelTemplate, sourceName);
    // Sections of the wrong kind are reported here once, because the blocks below skip them
    // silently.
    for (const char* section : {"floatingMessage", "animations", "hud"})
        if (auto it = root.find(section); it != root.end() && !it->is_object())
            Engine::Log::Error("[UiSceneSettings] {}: \"{}\" must be an object of numbers", sourceName,
                               section);

    if (auto it = root.find("floatingMessage"); it != root.end() && it->is_object())
    {
        auto& f = settings.FloatingMessage;
        ReadFloat(*it, "startPosY", f.StartPosY, sourceName, "floatingMessage");
        ReadFloat(*it, "showPosY", f.ShowPosY, sourceName, "floatingMessage");
        ReadFloat(*it, "endPosY", f.EndPosY, sourceName, "floatingMessage");
        ReadFloat(*it, "showPhaseDuration", f.ShowPhaseDuration, sourceName, "floatingMessage");
        ReadFloat(*it, "showIntervalDuration", f.ShowIntervalDuration, sourceName, "floatingMessage");
        ReadFloat(*it, "hidePhaseDuration", f.HidePhaseDuration, sourceName, "floatingMessage");
        // Clamping follows the reads, so it covers values from the data and defaults alike: -0.5
        // becomes 0. The three positions above are left as read, since a negative one is valid.
        f.ShowPhaseDuration = NotNegative(f.ShowPhaseDuration);
        f.ShowIntervalDuration = NotNegative(f.ShowIntervalDuration);
        f.HidePhaseDuration = NotNegative(f.HidePhaseDuration);
    }
    if (auto it = root.find("animations"); it != root.end() && it->is_object())
    {
        auto& a = settings.Animations;
        ReadFloat(*it, "fadeInTime", a.FadeInTime, sourceName, "animations");
        ReadFloat(*it, "fadeOutTime", a.FadeOutTime, sourceName, "animations");
        ReadFloat(*it, "scaleDuration", a.ScaleDuration, sourceName, "animations");
        ReadFloat(*it, "slideDuration", a.SlideDuration, sourceName, "animations");
        for (float* value : {&a.FadeInTime, &a.FadeOutTime, &a.ScaleDuration, &a.SlideDuration})
            *value = NotNegative(*value);
    }
    if (auto it = root.find("hud"); it != root.end() && it->is_object())
        for (const auto& [name, value] : it->items())
        {
            float number = 0;
            if (value.is_number())
                ReadFloat(*it, name.c_str(), number, sourceName, "hud");
            else
                Engine::Log::Error("[UiSceneSettings] {}: \"hud.{}\" must be a number", sourceName, name);
            // The test is repeated because ReadFloat gives no result: after a refused value the
            // number is still 0, and storing that would override the HUD's own default with zero.
            // Names are not checked against a list, so a misspelt one is stored too.
            if (value.is_number() && std::isfinite(value.get<float>()))
                settings.Hud[name] = number;
        }
    return settings;
}

UiSceneSettings UiSceneSettings::Load()
{
    const std::string name(ResourceName);
    if (!Engine::TextResources::Exists(name))
    {
        Engine::Log::Warning("[UiSceneSettings] {} is missing; the default UI settings are used", name);
        return Defaults();
    }
    // The resource is looked up without an extension; ".json" is added only for the log messages.
    return Parse(Engine::TextResources::Load(name), name + ".json");
}

} // namespace Cindervault::UI
