/*
 * Turns the tutorial JSON into typed records, reading its four sections independently so that
 * damage in one does not cost the others. Load fetches the text and hands it to Parse, which logs
 * and skips malformed rows and values. A missing section leaves its list empty or its defaults in
 * place, without a message. Later lookups of animation tuning go through Animation, which has a
 * shared fallback for assets the data does not mention.
 */
#include "game/tutorial/TutorialSettings.h"

#include "engine/assets/TextResources.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace Cindervault::Tutorial
{

namespace
{

using Json = nlohmann::json;

// A type may be written as its name or as its number. A number passes only if the enum defines it,
// so the cast value is checked before it is returned; a fraction such as 2.5 is not an integer and
// gives no type.
std::optional<TutorialType> ReadType(const Json& value)
{
    if (value.is_string())
        return GlobalEnums::TryParse<TutorialType>(value.get<std::string>());
    if (value.is_number_integer())
    {
        const auto type = static_cast<TutorialType>(value.get<int>());
        if (GlobalEnums::IsDefined(type))
            return type;
    }
    return std::nullopt;
}

// Writes the output only on success, so a caller's default survives a bad value: [280, 300] is
// accepted, while [280] and [280, "x"] leave it unchanged.
bool ReadVector(const Json& value, Engine::Vec2& out)
{
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        return false;
    out = {value[0].get<float>(), value[1].get<float>()};
    return true;
}

// Each key is optional and handled alone. With "backAlpha" given as text and "fadeInTime" as 0.5,
// the alpha keeps its default 0.7, the error is logged and the fade time still becomes 0.5.
void ReadMask(const Json& mask, TutorialSettings::MaskTuning& out, const std::string& source)
{
    if (!mask.is_object())
        return;
    for (auto [key, field] :
         {std::pair{"fadeInTime", &out.FadeInTime}, std::pair{"fadeOutTime", &out.FadeOutTime},
          std::pair{"backAlpha", &out.BackAlpha}, std::pair{"holeAlpha", &out.HoleAlpha}})
        if (auto it = mask.find(key); it != mask.end())
        {
            if (it->is_number())
                *field = it->get<float>();
            else
                Engine::Log::Error("[Tutorial] {}: mask \"{}\" must be a number", source, key);
        }
    if (auto it = mask.find("holeSize"); it != mask.end() && !ReadVector(*it, out.HoleSize))
        Engine::Log::Error("[Tutorial] {}: mask \"holeSize\" must be [width, height]", source);
}

} // namespace

const TutorialAnimationTuning& TutorialSettings::Animation(std::string_view assetName) const
{
    if (auto it = Animations.find(assetName); it != Animations.end())
        return it->second;
    // Shared by all settings objects and kept for the life of the program, so the returned
    // reference outlives this call. Map insertions do not move existing entries, so earlier
    // references stay valid as well. An asset is logged only on its first miss.
    static std::map<std::string, TutorialAnimationTuning, std::less<>> missing;
    auto [it, isNew] = missing.try_emplace(std::string(assetName), std::string(assetName));
    if (isNew)
        Engine::Log::Error("[Tutorial] the tutorial data has no tuning for {}", assetName);
    return it->second;
}

TutorialSettings TutorialSettings::Parse(std::string_view text, const std::string& source)
{
    TutorialSettings settings;
    // The last argument turns parse exceptions off: malformed text yields a discarded value, which
    // is not an object and so takes the same exit as a wrong root type.
    const Json root = Json::parse(text, nullptr, false);
    if (!root.is_object())
    {
        Engine::Log::Error("[Tutorial] {} is not a JSON object; no tutorial can run", source);
        return settings;
    }
    if (auto it = root.find("tutorials"); it != root.end() && it->is_array())
        for (const Json& row : *it)
        {
            // The key is tested before it is read because indexing a const JSON object with an
            // absent key is undefined behaviour.
            const auto type = row.is_object() && row.contains("type") ? ReadType(row["type"]) : std::nullopt;
            const Json* name = row.is_object() && row.contains("class") ? &row["class"] : nullptr;
            if (!type || !name || !name->is_string())
            {
                Engine::Log::Error(
                    "[Tutorial] {}: the tutorial row {} needs a known \"type\" and a \"class\"", source,
                    row.dump());
                continue;
            }
            // Rows keep the order of the data, and repeated types are not merged here.
            settings.Tutorials.push_back({*type, name->get<std::string>()});
        }
    if (auto it = root.find("overlays"); it != root.end() && it->is_array())
        for (const Json& row : *it)
        {
            if (!row.is_object() || !row.contains("template") || !row["template"].is_string() ||
                !row.contains("class") || !row["class"].is_string())
            {
                Engine::Log::Error("[Tutorial] {}: the overlay row {} needs a \"template\" and a \"class\"",
                                   source, row.dump());
                continue;
            }
            settings.Overlays.push_back(
                {row["template"].get<std::string>(), row["class"].get<std::string>()});
        }
    if (auto it = root.find("mask"); it != root.end())
        ReadMask(*it, settings.Mask, source);
    if (auto it = root.find("animations"); it != root.end() && it->is_object())
        for (const auto& [asset, values] : it->items())
        {
            // Made before the values are checked, so an asset whose value is not an object still
            // gets an empty tuning and Animation does not report it as absent.
            TutorialAnimationTuning tuning(asset);
            if (values.is_object())
                for (const auto& [name, value] : values.items())
                {
                    Engine::Vec2 vector;
                    // The shape of the value picks the setter: 0.5 is stored as a float, [10, 20]
                    // as a vector. Anything else is logged and the remaining values are still
                    // read.
                    if (value.is_number())
                        tuning.SetFloat(name, value.get<float>());
                    else if (ReadVector(value, vector))
                        tuning.SetVector(name, vector);
                    else
                        Engine::Log::Error("[Tutorial] {}: {} \"{}\" must be a number or [x, y]", source,
                                           asset, name);
                }
            settings.Animations.emplace(asset, std::move(tuning));
        }
    return settings;
}

// Missing text gives default settings: no tutorials, overlays or animations, but the mask keeps
// its built-in numbers.
TutorialSettings TutorialSettings::Load()
{
    const std::string name(ResourceName);
    const auto text = Engine::TextResources::TryLoad(name);
    if (!text)
    {
        Engine::Log::Error("[Tutorial] {}.json is missing; no tutorial can run", name);
        return {};
    }
    return Parse(*text, name + ".json");
}

} // namespace Cindervault::Tutorial
