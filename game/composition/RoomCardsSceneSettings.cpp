/*
 * Overlays the file on the default card values and the table's place, section by section. A
 * chest's opened rectangle is adjusted coordinate by coordinate, whereas a resource's spawn entry
 * is built anew and replaces the old one. Enum names used as keys are parsed first, and an unknown
 * one is skipped with a warning.
 */
#include "game/composition/RoomCardsSceneSettings.h"

#include "game/composition/SceneValuesReader.h"

namespace Cindervault::Composition
{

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
    const SceneValuesReader reader("RoomCardsSceneSettings");
    GameLogic::Cards::RoomCardsSceneValues& values = settings.Cards;

    const Engine::ServiceSettings chest = root.Section("chest");
    reader.Read(chest, "downScaleValue", values.ChestOpen.DownScaleValue);
    reader.Read(chest, "downScaleTime", values.ChestOpen.DownScaleTime);
    reader.Read(chest, "upScaleTime", values.ChestOpen.UpScaleTime);
    const Engine::ServiceSettings opened = chest.Section("openedChestParams");
    for (const std::string& name : opened.Keys())
        if (const auto type = reader.KindOf<GlobalEnums::CardChestType>(name))
            reader.ReadRect(opened.Section(name), values.OpenedChestParams[*type]);

    const Engine::ServiceSettings resource = root.Section("resource");
    reader.Read(resource, "particleIntervalStep", values.ParticleIntervalStep);
    const Engine::ServiceSettings spawns = resource.Section("spawns");
    for (const std::string& name : spawns.Keys())
    {
        const auto type = reader.KindOf<GlobalEnums::ResourceType>(name);
        if (!type)
            continue;
        const Engine::ServiceSettings entry = spawns.Section(name);
        // Begins from a fresh entry, so a resource the file lists inherits nothing from its
        // default spawn.
        GameLogic::Cards::RoomCardsSceneValues::ResourceSpawn spawn;
        // The reader handles floats only, so the count is read as one and cut to an int: 7.9 gives
        // 7, and a missing or negative number gives 5.
        float max = 5;
        reader.Read(entry, "maxParticles", max);
        spawn.MaxParticles = static_cast<int>(max);
        for (const auto& point : entry.List("positions"))
            spawn.Positions.push_back(reader.ReadPoint(point));
        values.ResourceSpawns[*type] = std::move(spawn);
    }

    reader.Read(root.Section("ad"), "scaleTime", values.AdScaleTime);

    const Engine::ServiceSettings table = root.Section("table");
    // A file with only "x" at 300 turns 330, 500, 420, 580 into 300, 500, 420, 580.
    reader.ReadRect(table, settings.TableRect);
    // The minimum keeps the scale above zero: 0.05 is refused and 1.3 stays.
    reader.Read(table, "cardScale", settings.TableCardScale, 0.1f);
    return settings;
}

} // namespace Cindervault::Composition
