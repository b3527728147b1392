#include "game/composition/RoomCardsSceneSettings.h"

#include "engine/core/Log.h"
#include "engine/services/ServiceSettings.h"
#include "game/foundation/EnumReflection.h"

#include <cmath>

namespace Cindervault::Composition
{

namespace
{

void Read(const Engine::ServiceSettings& section, std::string_view key, float& value, float minimum = 0)
{
    if (!section.Has(key))
        return;
    const double read = section.GetDouble(key, value);
    if (!std::isfinite(read) || read < minimum)
    {
        Engine::Log::Warning("[RoomCardsSceneSettings] \"{}\" = {} is out of range; {} is used", key, read,
                             value);
        return;
    }
    value = static_cast<float>(read);
}

Engine::Vec2 ReadPoint(const Engine::ServiceSettings& point)
{
    Engine::Vec2 at;
    Read(point, "x", at.X, -10000);
    Read(point, "y", at.Y, -10000);
    return at;
}

void ReadRect(const Engine::ServiceSettings& section, Engine::RectF& rect)
{
    Read(section, "x", rect.X, -10000);
    Read(section, "y", rect.Y, -10000);
    Read(section, "w", rect.W);
    Read(section, "h", rect.H);
}

template <typename TEnum> std::optional<TEnum> KindOf(const std::string& name)
{
    const auto kind = GlobalEnums::TryParse<TEnum>(name);
    if (!kind)
        Engine::Log::Warning("[RoomCardsSceneSettings] \"{}\" names no kind; it is left out", name);
    return kind;
}

} // namespace

RoomCardsSceneSettings RoomCardsSceneSettings::Load(const std::filesystem::path& file)
{
    RoomCardsSceneSettings settings;
    std::error_code error;
    if (!std::filesystem::exists(file, error))
    {
        Engine::Log::Warning("[RoomCardsSceneSettings] {} is missing; the default values are used",
                             file.string());
        return settings;
    }
    const Engine::ServiceSettings root = Engine::ServiceSettings::Load(file);
    GameLogic::Cards::RoomCardsSceneValues& values = settings.Cards;

    const Engine::ServiceSettings chest = root.Section("chest");
    Read(chest, "downScaleValue", values.ChestOpen.DownScaleValue);
    Read(chest, "downScaleTime", values.ChestOpen.DownScaleTime);
    Read(chest, "upScaleTime", values.ChestOpen.UpScaleTime);
    const Engine::ServiceSettings opened = chest.Section("openedChestParams");
    for (const std::string& name : opened.Keys())
        if (const auto type = KindOf<GlobalEnums::CardChestType>(name))
            ReadRect(opened.Section(name), values.OpenedChestParams[*type]);

    const Engine::ServiceSettings resource = root.Section("resource");
    Read(resource, "particleIntervalStep", values.ParticleIntervalStep);
    const Engine::ServiceSettings spawns = resource.Section("spawns");
    for (const std::string& name : spawns.Keys())
    {
        const auto type = KindOf<GlobalEnums::ResourceType>(name);
        if (!type)
            continue;
        const Engine::ServiceSettings entry = spawns.Section(name);
        GameLogic::Cards::RoomCardsSceneValues::ResourceSpawn spawn;
        float max = 5;
        Read(entry, "maxParticles", max);
        spawn.MaxParticles = static_cast<int>(max);
        for (const auto& point : entry.List("positions"))
            spawn.Positions.push_back(ReadPoint(point));
        values.ResourceSpawns[*type] = std::move(spawn);
    }

    Read(root.Section("ad"), "scaleTime", values.AdScaleTime);

    const Engine::ServiceSettings table = root.Section("table");
    ReadRect(table, settings.TableRect);
    Read(table, "cardScale", settings.TableCardScale, 0.1f);
    return settings;
}

} // namespace Cindervault::Composition
