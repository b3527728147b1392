/*
 * Lays the scene data's HUD numbers over the built-in defaults, looking each one up by name.
 */
#include "game/hud/HudSettings.h"

#include "game/ui/UiSceneSettings.h"

#include <utility>

namespace Cindervault::UI
{

HudSettings HudSettings::From(const UiSceneSettings& settings)
{
    HudSettings hud;
    // A missing name leaves the default in place, and so does a negative number where a duration
    // is expected. Zero is accepted.
    auto read = [&settings](const char* name, float& out, bool isDuration = true)
    {
        const auto it = settings.Hud.find(name);
        if (it != settings.Hud.end() && (!isDuration || it->second >= 0))
            out = it->second;
    };
    // The two upscale values are factors, not times, but they sit here because a negative one is
    // refused in the same way.
    const std::pair<const char*, float*> durations[] = {
        {"hitStartTime", &hud.HitStartTime},
        {"hitEndTime", &hud.HitEndTime},
        {"expProgressChangeTime", &hud.ExpProgressChangeTime},
        {"resourceAnimDuration", &hud.ResourceAnimDuration},
        {"questSlideTime", &hud.QuestSlideTime},
        {"questShowTime", &hud.QuestShowTime},
        {"questProgressUpdateTime", &hud.QuestProgressUpdateTime},
        {"questIconScaleTime", &hud.QuestIconScaleTime},
        {"comboCountUpscaleValue", &hud.ComboCountUpscaleValue},
        {"comboCountUpscaleTime", &hud.ComboCountUpscaleTime},
        {"comboValueUpscaleValue", &hud.ComboValueUpscaleValue},
        {"comboValueChangeTime", &hud.ComboValueChangeTime},
        {"comboValueUpscaleTime", &hud.ComboValueUpscaleTime},
        {"cardShuffleTime", &hud.CardShuffleTime},
        {"tabSwitchDelay", &hud.TabSwitchDelay},
    };
    for (const auto& [name, field] : durations)
        read(name, *field);
    // Positions may be negative, so the sign test is switched off for them.
    read("questInPositionX", hud.QuestInPosition.X, false);
    read("questInPositionY", hud.QuestInPosition.Y, false);
    // The data holds floats, so the count makes a round trip: the default 3 goes in as 3.0 and
    // comes back as 3, while a given 4.9 is cut to 4.
    float scrollerCount = static_cast<float>(hud.ScrollerActiveCardsCount);
    read("scrollerActiveCardsCount", scrollerCount);
    hud.ScrollerActiveCardsCount = static_cast<int>(scrollerCount);
    return hud;
}

} // namespace Cindervault::UI
