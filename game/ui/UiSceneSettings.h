#pragma once

#include "game/foundation/GlobalEnums.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Cindervault::UI
{

// Tuning of the toast: where it enters, rests and leaves, and how long each phase lasts.
struct FloatingMessageSettings
{
    float StartPosY = -160;
    float ShowPosY = 140;
    float EndPosY = 40;
    float ShowPhaseDuration = 0.35f;
    float ShowIntervalDuration = 1.5f;
    float HidePhaseDuration = 0.35f;
};

// Durations the window and panel templates give their in and out animations.
struct UiAnimationSettings
{
    float FadeInTime = 0.25f;
    float FadeOutTime = 0.2f;
    float ScaleDuration = 0.35f;
    float SlideDuration = 0.4f;
};

// The manager's and the overlay's scene data (assets/scene/ui.json): template keys per type, the preload
// lists and the toast's timings. Every field has a working default, so a damaged file only costs its own
// values.
struct UiSceneSettings
{
    static constexpr std::string_view ResourceName = "scene/ui";

    std::vector<GlobalEnums::WindowType> WindowsToPreload;
    std::vector<GlobalEnums::PanelType> PanelsToPreload;
    std::map<GlobalEnums::WindowType, std::string> Windows;
    std::map<GlobalEnums::PanelType, std::string> Panels;
    std::string FloatingMessageTemplate = "template_floating_message";
    std::string QuestPanelTemplate;
    FloatingMessageSettings FloatingMessage;
    UiAnimationSettings Animations;
    // The HUD templates' tuning by name (timings, positions); the HUD keeps the defaults of names absent
    // here.
    std::map<std::string, float> Hud;

    // The template key a type gets when the data names none: "template_window_<WindowType>".
    static std::string DefaultWindowTemplateKey(GlobalEnums::WindowType type);
    static std::string DefaultPanelTemplateKey(GlobalEnums::PanelType type);
    // The key the data gives the type, else its default key.
    std::string WindowTemplateKey(GlobalEnums::WindowType type) const;
    // Every window and panel type with its default key, no preloads.
    static UiSceneSettings Defaults();

    // Problems are logged naming the source; what cannot be read keeps its default.
    static UiSceneSettings Parse(std::string_view json, const std::string& sourceName);
    // From the shipped text resource; the defaults when it is missing.
    static UiSceneSettings Load();
};

} // namespace Cindervault::UI
