#pragma once

#include "engine/core/Geometry.h"

namespace Cindervault::UI
{

struct UiSceneSettings;

// The HUD templates' timings and positions, from the "hud" section of the interface's scene data; a value
// the data does not give (or gives as a negative duration) keeps its default.
struct HudSettings
{
    // Top player panel.
    float HitStartTime = 0.1f;
    float HitEndTime = 0.1f;
    float ExpProgressChangeTime = 0.5f;
    float ResourceAnimDuration = 0.5f;
    // Quest banner: where it rests (anchored to the top centre) and its phases.
    Engine::Vec2 QuestInPosition{0, 320};
    float QuestSlideTime = 0.4f;
    float QuestShowTime = 2.5f;
    float QuestProgressUpdateTime = 0.6f;
    float QuestIconScaleTime = 0.3f;
    // Combo panel.
    float ComboCountUpscaleValue = 1.35f;
    float ComboCountUpscaleTime = 0.1f;
    float ComboValueUpscaleValue = 1.2f;
    float ComboValueChangeTime = 0.3f;
    float ComboValueUpscaleTime = 0.1f;
    // Battle cards panel: one whole reshuffle, whatever the number of cards.
    float CardShuffleTime = 0.8f;
    // Bottom cards panel: the slider shows from this many cards in the open tab; a dragged card resting on
    // a tab header opens that tab after this delay.
    int ScrollerActiveCardsCount = 3;
    float TabSwitchDelay = 0.5f;

    static HudSettings From(const UiSceneSettings& settings);
};

} // namespace Cindervault::UI
