/*
 * Overlays the file on the default room values and screen layout, writing through references into
 * the settings it returns. Single numbers are read one by one and keep their default when absent
 * or refused. Lists behave differently: a list of kinds or of spawn offsets that is present
 * empties the default first, so its entries replace rather than extend it.
 */
#include "game/composition/RoomsSceneSettings.h"

#include "game/composition/SceneValuesReader.h"

namespace Cindervault::Composition
{

RoomsSceneSettings RoomsSceneSettings::Load(const std::filesystem::path& file)
{
    RoomsSceneSettings settings;
    std::error_code error;
    if (!std::filesystem::exists(file, error))
    {
        Engine::Log::Warning("[RoomsSceneSettings] {} is missing; the default values are used",
                             file.string());
        return settings;
    }
    const Engine::ServiceSettings root = Engine::ServiceSettings::Load(file);
    const SceneValuesReader reader("RoomsSceneSettings");

    const Engine::ServiceSettings rooms = root.Section("rooms");
    Dungeon::RoomsSceneValues& values = settings.Rooms;
    // A list that is present but names no known kind ends up empty, not at its default.
    reader.ReadKinds(rooms, "noPanelCardTypes", values.NoPanelCardTypes);
    reader.ReadKinds(rooms, "alwaysHandledRoomTypes", values.AlwaysHandledRoomTypes);
    reader.ReadKinds(rooms, "alwaysHandledRoomCardTypes", values.AlwaysHandledRoomCardTypes);
    reader.ReadKinds(rooms, "showCentralButtonRoomCardTypes", values.ShowCentralButtonRoomCardTypes);
    reader.Read(rooms, "backFadeInDuration", values.BackFadeInDuration);
    reader.Read(rooms, "backFadeOutDuration", values.BackFadeOutDuration);
    reader.Read(rooms, "arrowsFadeInDuration", values.ArrowsFadeInDuration);
    reader.Read(rooms, "bottomPanelShowDelay", values.BottomPanelShowDelay);

    Dungeon::RoomScreenLayout& layout = settings.Layout;
    const Engine::ServiceSettings arrows = root.Section("arrows");
    // The size needs at least 1, so a 0 is refused and the default stays.
    reader.Read(arrows, "size", layout.ArrowSize, 1);
    reader.Read(arrows, "bobDistance", layout.ArrowBobDistance);
    reader.Read(arrows, "startMoveDuration", layout.ArrowStartMoveDuration);
    reader.Read(arrows, "backMoveDuration", layout.ArrowBackMoveDuration);
    const Engine::ServiceSettings places = arrows.Section("places");
    for (const std::string& name : places.Keys())
    {
        const auto direction = reader.KindOf<GlobalEnums::DirectionType>(name);
        if (!direction)
            continue;
        // The current place is passed as the starting point, so a file that gives only "x" moves
        // the arrow sideways and keeps its "y".
        layout.ArrowPlaces[*direction] =
            reader.ReadPoint(places.Section(name), layout.ArrowPlaces[*direction]);
    }

    const Engine::ServiceSettings central = root.Section("centralButton");
    layout.CentralButtonPlace = reader.ReadPoint(central, layout.CentralButtonPlace);
    reader.Read(central, "size", layout.CentralButtonSize, 1);

    const Engine::ServiceSettings buttons = root.Section("panelButtons");
    // May be negative, down to -10000, unlike the spacing, whose minimum is 0.
    reader.Read(buttons, "y", layout.PanelButtonsY, -10000);
    reader.Read(buttons, "spacing", layout.PanelButtonsSpacing);
    reader.Read(buttons, "size", layout.PanelButtonSize, 1);
    reader.Read(buttons, "fade", layout.PanelButtonsFade);

    const Engine::ServiceSettings drop = root.Section("drop");
    // Guards the clear: without the key the default offsets survive, while a present but empty
    // list leaves none.
    if (drop.Has("spawnOffsets"))
    {
        layout.DropSpawnOffsets.clear();
        for (const auto& point : drop.List("spawnOffsets"))
            layout.DropSpawnOffsets.push_back(reader.ReadPoint(point, {}));
    }
    if (drop.Has("discard"))
        reader.ReadRect(drop.Section("discard"), layout.DiscardRect);
    const Engine::ServiceSettings miniMap = root.Section("miniMap");
    // The rectangle's keys lie directly in "miniMap", beside the two values read next.
    reader.ReadRect(miniMap, layout.MiniMapRect);
    reader.Read(miniMap, "underTopPanelY", layout.MiniMapUnderTopPanelY);
    reader.Read(miniMap, "moveTime", layout.MiniMapMoveTime);
    return settings;
}

} // namespace Cindervault::Composition
