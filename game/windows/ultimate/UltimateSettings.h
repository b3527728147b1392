#pragma once

#include "engine/core/Geometry.h"
#include "game/battle/effects/UltimateValueRangeType.h"
#include "game/windows/ultimate/UltimateWindowApplyDamageContainer.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Cindervault::UI
{

// A range of a mini-game's value (From to To) that scores one level.
struct UltimateValueSpan
{
    float From = 0;
    float To = 0;
};

// The level a value scores: low, else mid, else high, else low again; on overlapping ranges the lower level
// wins. The slider counts a value on a range's upper end, the crosshair does not.
GameLogic::Effects::UltimateValueRangeType UltimateLevelOf(const std::vector<UltimateValueSpan>& low,
                                                           const std::vector<UltimateValueSpan>& mid,
                                                           const std::vector<UltimateValueSpan>& high,
                                                           float value, bool upperIncluded);

// One segment of a wizard figure as the content lays it out: centre, turn (degrees, clockwise), length and
// thickness, in the play area's units with y down.
struct UltimateWizardPointData
{
    Engine::Vec2 PointPosition;
    Engine::Vec2 PointScale{1, 1};
    float PointRotation = 0;
    float PointWidth = 0;
    float PointHeight = 0;
};
// One figure: its segments in tracing order.
using UltimateWizardPointDatas = std::vector<UltimateWizardPointData>;

// The tuning of the ultimate window and its four mini-games (assets/scene/ultimate.json). Everything has a
// playable default, so a damaged or missing file only costs its own values (each logged).
struct UltimateSettings
{
    using Level = GameLogic::Effects::UltimateValueRangeType;
    static constexpr std::string_view ResourceName = "scene/ultimate";

    float ChangeValueAnimTime = 0.45f;
    Engine::Vec2 PlayAreaSize{900, 980};
    UltimateWindowApplyDamageContainer::Settings Apply;

    struct SliderGame
    {
        std::vector<UltimateValueSpan> Low{{0.0f, 0.3f}, {0.7f, 1.0f}};
        std::vector<UltimateValueSpan> Mid{{0.3f, 0.44f}, {0.56f, 0.7f}};
        std::vector<UltimateValueSpan> High{{0.44f, 0.56f}};
        Engine::Vec2 SlideTimeRange{0.55f, 0.9f};
        float ShowTime = 0.25f;
        float HideTime = 0.2f;
        float RespawnDelay = 1.0f;
        Engine::Vec2 SpawnArea{420, 520};
        Engine::Vec2 SliderSize{560, 64};
    } Slider;

    struct SwipeGame
    {
        std::map<Level, Engine::Vec2> Lifetime{
            {Level::Low, {1.6f, 1.9f}}, {Level::Mid, {1.3f, 1.6f}}, {Level::High, {1.0f, 1.3f}}};
        Engine::Vec2 PointRightPosition{130, 0};
        Engine::Vec2 XOffset{40, 160};
        Engine::Vec2 YAdditionalConditions{60, 120};
        Engine::Vec2 YAdditionalOffset{20, 60};
        float PointSize = 190;
        float SliderAnimTime = 0.5f;
        float SliderShowTime = 0.2f;
        float SliderHideTime = 0.2f;
        float PointShowTime = 0.2f;
        float PointHideTime = 0.2f;
        Engine::Vec2 TrailRandomMin{0, -20};
        Engine::Vec2 TrailRandomMax{30, 20};
        float TrailTime = 0.18f;
        float TrailHideDelay = 0.25f;
    } Swipe;

    struct FigureGame
    {
        std::map<Level, std::vector<UltimateWizardPointDatas>> Figures;
        float SegmentHeight = 90;
        float ShowTime = 0.25f;
        float HideDelay = 0.15f;
        float HideTime = 0.25f;
        float TipAnimShowDelay = 0.3f;
        float TipAnimTime = 0.7f;
        float GlowShowTime = 0.15f;
        float GlowScaleTime = 0.2f;
        float GlowMaxScale = 1.6f;
        float GlowHideTime = 0.2f;
        float BackFadeValue = 0.35f;
        float GlowChangeTime = 0.3f;
    } Figure;

    struct CrosshairGame
    {
        std::vector<UltimateValueSpan> Low{{0.0f, 0.3f}, {0.7f, 1.0001f}};
        std::vector<UltimateValueSpan> Mid{{0.3f, 0.44f}, {0.56f, 0.7f}};
        std::vector<UltimateValueSpan> High{{0.44f, 0.56f}};
        Engine::Vec2 SlideTimeRange{0.5f, 0.8f};
        float ShowTime = 0.2f;
        float HideTime = 0.15f;
        Engine::Vec2 SpawnArea{460, 560};
        float ArrowMoveTime = 0.18f;
        float ArrowFadeDelay = 0.35f;
        float ArrowFadeOutTime = 0.25f;
    } Crosshair;

    static UltimateSettings Defaults();
    static UltimateSettings Parse(std::string_view json, const std::string& sourceName);
    static UltimateSettings Load();
};

} // namespace Cindervault::UI
