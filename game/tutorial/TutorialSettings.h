#pragma once

#include "engine/core/Geometry.h"
#include "game/player/save/TutorialType.h"
#include "game/tutorial/objects/TutorialAnimationTuning.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Cindervault::Tutorial
{

// The tutorial data (assets/scene/tutorial.json): which class plays each tutorial type, which overlay
// template stands for which overlay class, and the tuning of the overlays and their animations.
struct TutorialSettings
{
    static constexpr const char* ResourceName = "scene/tutorial";

    struct TutorialRecord
    {
        TutorialType Type = TutorialType::Undefined;
        std::string ClassName;
    };
    struct OverlayRecord
    {
        std::string TemplateKey;
        std::string ClassName;
    };
    struct MaskTuning
    {
        float FadeInTime = 0.3f;
        float FadeOutTime = 0.3f;
        float BackAlpha = 0.7f;
        float HoleAlpha = 1;
        Engine::Vec2 HoleSize = {280, 280};
    };

    std::vector<TutorialRecord> Tutorials;
    std::vector<OverlayRecord> Overlays;
    MaskTuning Mask;
    std::map<std::string, TutorialAnimationTuning, std::less<>> Animations;

    // The tuning of one animation asset; an empty one (every value reported missing) when absent.
    const TutorialAnimationTuning& Animation(std::string_view assetName) const;

    // A damaged file is logged naming what is wrong; what could be read is kept.
    static TutorialSettings Parse(std::string_view text, const std::string& source);
    static TutorialSettings Load();
};

} // namespace Cindervault::Tutorial
