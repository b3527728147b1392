/*
 * Turns the ultimate's JSON tuning into an UltimateSettings and maps a mini-game's value to a
 * level. Load finds the text and hands it to Parse, which starts from Defaults and overwrites just
 * what it can read. Reader does the checked reads and logs the key when a value has the wrong
 * shape, so the settings stay complete whatever the file holds.
 */
#include "game/windows/ultimate/UltimateSettings.h"

#include "engine/assets/TextResources.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Cindervault::UI
{

namespace
{

using Level = UltimateSettings::Level;
using Json = nlohmann::json;

// Converts two end points into the centre, turn and length that the layout uses. From (-220, -220)
// to (0, 220) the centre is (-110, 0), the turn about 63.4 degrees and the length about 492.
UltimateWizardPointData Segment(float fromX, float fromY, float toX, float toY, float height)
{
    UltimateWizardPointData data;
    data.PointPosition = {(fromX + toX) / 2, (fromY + toY) / 2};
    data.PointRotation = static_cast<float>(std::atan2(toY - fromY, toX - fromX) * 180.0 / std::numbers::pi);
    data.PointWidth = std::hypot(toX - fromX, toY - fromY);
    data.PointHeight = height;
    return data;
}

// Reads single values into targets that already hold their defaults. A missing key is normal and
// stays silent; a key with an unsuitable value is logged and leaves the target as it was. It keeps
// a reference to the source name, so that string must outlive the reader.
class Reader
{
public:
    explicit Reader(const std::string& source) : _source(source) {}

    void Number(const Json& object, const char* key, float& target) const
    {
        const auto it = object.find(key);
        if (it == object.end())
            return;
        if (it->is_number())
            target = it->get<float>();
        else
            Bad(key);
    }
    // Reports failure by its result instead of logging, so that Spans can reject a whole list
    // under the list's own key. The target is untouched on failure.
    bool Pair(const Json& value, Engine::Vec2& target) const
    {
        if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
            return false;
        target = {value[0].get<float>(), value[1].get<float>()};
        return true;
    }
    void Pair(const Json& object, const char* key, Engine::Vec2& target) const
    {
        const auto it = object.find(key);
        if (it != object.end() && !Pair(*it, target))
            Bad(key);
    }
    // Takes a list whole or not at all: with [[0, 0.3], [0.7]] the second entry is not a pair, so
    // both default spans stay. A value that is not an array is treated as an empty list, which is
    // also refused, since a level without spans could not be matched by its own range.
    void Spans(const Json& object, const char* key, std::vector<UltimateValueSpan>& target) const
    {
        const auto it = object.find(key);
        if (it == object.end())
            return;
        // Collected apart from the target, so a bad entry late in the list cannot leave half of it
        // applied.
        std::vector<UltimateValueSpan> spans;
        for (const Json& entry : it->is_array() ? *it : Json::array())
        {
            Engine::Vec2 pair;
            if (!Pair(entry, pair))
                return Bad(key);
            spans.push_back({pair.X, pair.Y});
        }
        if (spans.empty())
            return Bad(key);
        target = std::move(spans);
    }
    void Bad(const char* key) const
    {
        Engine::Log::Error("[UltimateSettings] {}: \"{}\" is not readable; its default stays", _source, key);
    }

private:
    const std::string& _source;
};

} // namespace

Level UltimateLevelOf(const std::vector<UltimateValueSpan>& low, const std::vector<UltimateValueSpan>& mid,
                      const std::vector<UltimateValueSpan>& high, float value, bool upperIncluded)
{
    // The lower end counts in both modes; just the upper end differs. With the default slider
    // spans, 0.3 is Low when the upper end is included, and Mid when it is not, because Mid starts
    // at 0.3.
    auto holds = [value, upperIncluded](const std::vector<UltimateValueSpan>& spans)
    {
        return std::any_of(spans.begin(), spans.end(),
                           [value, upperIncluded](const UltimateValueSpan& span) {
                               return value >= span.From &&
                                      (upperIncluded ? value <= span.To : value < span.To);
                           });
    };
    if (holds(low))
        return Level::Low;
    if (holds(mid))
        return Level::Mid;
    if (holds(high))
        return Level::High;
    return Level::Low;
}

// Adds the built-in figures to the defaults the struct already carries. Each level gets one
// figure: a flat line for Low, a V of two strokes for Mid and a closed triangle for High. A stroke
// begins where the one before it ends, which keeps the tracing path unbroken.
UltimateSettings UltimateSettings::Defaults()
{
    UltimateSettings settings;
    const float h = settings.Figure.SegmentHeight;
    settings.Figure.Figures[Level::Low] = {{Segment(-260, 0, 260, 0, h)}};
    settings.Figure.Figures[Level::Mid] = {{Segment(-220, -220, 0, 220, h), Segment(0, 220, 220, -220, h)}};
    settings.Figure.Figures[Level::High] = {
        {Segment(-240, 200, 0, -230, h), Segment(0, -230, 240, 200, h), Segment(240, 200, -240, 200, h)}};
    return settings;
}

UltimateSettings UltimateSettings::Parse(std::string_view json, const std::string& sourceName)
{
    UltimateSettings settings = Defaults();
    // Parsing without exceptions yields a discarded value for broken text, and that is not an
    // object, so malformed JSON and a top-level array or number take the same way out below.
    const Json document = Json::parse(json, nullptr, false);
    if (!document.is_object())
    {
        Engine::Log::Error("[UltimateSettings] {} is not a JSON object; the built-in tuning is used",
                           sourceName);
        return settings;
    }
    const Reader read(sourceName);
    read.Number(document, "changeValueAnimTime", settings.ChangeValueAnimTime);
    // Stands in for a section that is absent or not an object: lookups in it find nothing and the
    // defaults stay. It is a named const object because section returns a reference, which has to
    // stay valid until the end of Parse.
    const Json empty = Json::object();
    auto section = [&](const char* key) -> const Json&
    {
        const auto it = document.find(key);
        return it != document.end() && it->is_object() ? *it : empty;
    };

    // Fields with no read here, such as SpawnArea and SliderSize, keep the values set in the
    // struct whatever the file says.
    const Json& slider = section("slider");
    read.Spans(slider, "low", settings.Slider.Low);
    read.Spans(slider, "mid", settings.Slider.Mid);
    read.Spans(slider, "high", settings.Slider.High);
    read.Pair(slider, "slideTimeRange", settings.Slider.SlideTimeRange);
    read.Number(slider, "showTime", settings.Slider.ShowTime);
    read.Number(slider, "hideTime", settings.Slider.HideTime);
    read.Number(slider, "respawnDelay", settings.Slider.RespawnDelay);

    const Json& swipe = section("swipe");
    if (const auto lifetime = swipe.find("lifetime"); lifetime != swipe.end() && lifetime->is_object())
        for (const Level level : {Level::Low, Level::Mid, Level::High})
            read.Pair(*lifetime, GlobalEnums::ToString(level).c_str(), settings.Swipe.Lifetime[level]);

    const Json& figure = section("figure");
    if (const auto figures = figure.find("figures"); figures != figure.end() && figures->is_object())
        for (const Level level : {Level::Low, Level::Mid, Level::High})
        {
            const std::string name = GlobalEnums::ToString(level);
            const auto variants = figures->find(name);
            // A level without an array is passed over silently and keeps its built-in figure.
            if (variants == figures->end() || !variants->is_array())
                continue;
            std::vector<UltimateWizardPointDatas> parsed;
            for (const Json& variant : *variants)
            {
                UltimateWizardPointDatas segments;
                for (const Json& segment : variant.is_array() ? variant : Json::array())
                {
                    // A stroke is four numbers: from x, from y, to x, to y. A malformed one is
                    // dropped alone, so [[0, 0, 100, 0], [1, 2]] becomes a figure of one stroke,
                    // centred on (50, 0) and 100 long.
                    if (!segment.is_array() || segment.size() != 4 ||
                        !std::all_of(segment.begin(), segment.end(),
                                     [](const Json& v) { return v.is_number(); }))
                        continue;
                    segments.push_back(Segment(segment[0].get<float>(), segment[1].get<float>(),
                                               segment[2].get<float>(), segment[3].get<float>(),
                                               settings.Figure.SegmentHeight));
                }
                // A figure with no usable stroke is left out, so a stored figure has at least one
                // segment to trace.
                if (!segments.empty())
                    parsed.push_back(std::move(segments));
            }
            // Every level needs a figure to trace: an unreadable list keeps the built-in one.
            if (parsed.empty())
                read.Bad(("figures." + name).c_str());
            else
                settings.Figure.Figures[level] = std::move(parsed);
        }

    const Json& crosshair = section("crosshair");
    read.Spans(crosshair, "low", settings.Crosshair.Low);
    read.Spans(crosshair, "mid", settings.Crosshair.Mid);
    read.Spans(crosshair, "high", settings.Crosshair.High);
    read.Pair(crosshair, "slideTimeRange", settings.Crosshair.SlideTimeRange);
    return settings;
}

UltimateSettings UltimateSettings::Load()
{
    const std::string name(ResourceName);
    if (!Engine::TextResources::Exists(name))
    {
        Engine::Log::Warning("[UltimateSettings] {} is missing; the built-in tuning is used", name);
        return Defaults();
    }
    // The resource is looked up without its extension; the extension is added just to the name
    // shown in log messages.
    return Parse(Engine::TextResources::Load(name), name + ".json");
}

} // namespace Cindervault::UI
