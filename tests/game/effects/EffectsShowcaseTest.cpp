/*
 * Puts a room picture on a 1080 by 1920 canvas, starts battle effects at fixed places over it,
 * plays them for 0.3 seconds and saves the result as a PNG. The catalog, the libraries and the
 * templates are filled before the scene objects are built, and each effect is then requested
 * through the manager that Build returns. The log and the counts of live effects are checked
 * first. The same canvas is then laid out again, turned into a draw list and rendered offscreen.
 */
#include "EffectsRig.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/SdlRenderer.h"
#include "engine/text/FontSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/effects/EffectMovingTextParameters.h"
#include "game/battle/effects/EffectTemplates.h"
#include "game/battle/effects/EffectUltimateTextParameters.h"
#include "game/battle/effects/EffectsSceneObjects.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/data/libraries/IconsLibrary.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

using namespace EffectsTesting;
using Cindervault::GlobalEnums::DirectionType;
using Cindervault::GlobalEnums::ResourceType;

namespace
{

// Every kind of effect over a room, mid-play, from the shipped art and texts; written to CV_WINDOW_PNG_DIR
// when it names a folder (a temporary one otherwise, so the drawing is exercised on every run).
TEST(EffectsShowcaseTest, EveryKindShowsOverTheTableFromTheShippedArt)
{
    const auto assets = TestSupport::SourceDir() / "assets";
    // A table that cannot be opened reads as an empty JSON list, so its reader gets valid text
    // with no rows. The folder is captured by value, so the callback does not depend on this
    // local.
    Cindervault::Storages::ConfigStorage::SetTextSource(
        [assets](const std::string& path) -> std::string
        {
            std::ifstream in(assets / (path + ".json"), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            return in ? text.str() : std::string("[]");
        });
    Cindervault::Storages::LocalizationConfigStorage texts;
    texts.Configure();
    Engine::FontSystem fonts;
    Engine::Text::SetDefaultFontProvider(&fonts);
    // Capturing starts after the texts are configured, so the error count below covers the rig,
    // the libraries and the effects, but not the loading of the texts.
    Engine::LogCapture log;

    EffectsRig rig;
    rig.Catalog.LoadFolder(assets);
    Cindervault::Libraries::LibrariesData libraries;
    libraries.LoadFile(assets / std::string(Cindervault::Libraries::LibrariesData::DefaultFile));
    auto icons = std::make_shared<Cindervault::Libraries::IconsLibrary>(rig.Catalog, libraries);
    rig.Container.BindInstance(icons);
    rig.Container.BindInstance(texts);
    EffectTemplates::Register(rig.Catalog);

    Engine::GameObject& root = rig.Scene.CreateObject("UiRoot");
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.SetScreenSize({1080, 1920});
    Engine::GameObject& table = root.CreateChild("Table");
    table.Transform().Stretch();
    auto& back = table.AddComponent<Engine::Image>();
    back.SetSprite(rig.Catalog.GetSprite("room_back_default_1"));
    auto objects = EffectsSceneObjects::Build(root, nullptr);
    rig.UseManager(*objects.Manager);
    auto& effects = *objects.Manager;
    canvas.UpdateLayout();
    // Seeding right before the first effect makes the random draws start from the same state on
    // each run.
    Engine::Random::Seed(3);

    // Parameters are optional: hits, deaths and the potion pass none, and the manager then gets a
    // null pointer.
    auto show = [&](float x, float y, EffectType type,
                    std::shared_ptr<const IEffectParameters> parameters = {}) {
        effects.ShowEffect({x, y}, type, std::move(parameters));
    };
    auto text = [](const std::string& value, EffectMovingTextStyle style, std::string icon = {}) {
        return std::make_shared<EffectMovingTextParameters>(value, DirectionType::Forward, style, 0.0f, icon);
    };
    const float hitsY = 330;
    int column = 0;
    for (EffectType hit : {EffectType::HitNone, EffectType::HitSword, EffectType::HitBow,
                           EffectType::HitStaff, EffectType::HitHammer})
    {
        // Staggered, so that neighbouring words do not run into each other.
        const float x = 150.0f + 195.0f * static_cast<float>(column);
        // The five hits stand at x = 150, 345, 540, 735 and 930; even columns use y = 330 and odd
        // ones y = 500.
        show(x, hitsY + (column % 2 == 0 ? 0.0f : 170.0f), hit);
        ++column;
    }
    show(160, 760, EffectType::MovingText, text("25", EffectMovingTextStyle::Default));
    show(420, 760, EffectType::MovingText, text(texts.GetText("crit_label"), EffectMovingTextStyle::Crit));
    show(680, 760, EffectType::MovingText, text(texts.GetText("miss_label"), EffectMovingTextStyle::Miss));
    show(920, 760, EffectType::MovingText, text("10", EffectMovingTextStyle::Dodge, "shield"));
    show(270, 1130, EffectType::MonsterDeath);
    show(810, 1130, EffectType::PotionHeal);
    show(560, 960, EffectType::FieryTrail);
    // The counter now numbers rows: the three ratings land at y = 1330, 1500 and 1670.
    column = 0;
    for (auto rating :
         {UltimateValueRangeType::Low, UltimateValueRangeType::Mid, UltimateValueRangeType::High})
        show(540, 1330.0f + 170.0f * static_cast<float>(column++), EffectType::UltimateText,
             std::make_shared<EffectUltimateTextParameters>(rating));
    ParticleAnimationInfo coins;
    coins.StartPosition = {240, 1800};
    coins.DestinationPosition = {960, 120};
    effects.ShowFlyingParticle(ResourceType::Gold, 6, coins);
    // The time must stay short, because the counts below expect the texts to be still spawned and
    // all six coins to be still enabled.
    rig.Frames.RunFor(0.3);

    // The message is evaluated only when the check fails, so front() is called only if at least
    // one error was captured.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u) << log.Messages(Engine::LogLevel::Error).front();
    EXPECT_EQ(effects.SpawnedEffects(EffectType::MovingText).size(), 4u);
    EXPECT_EQ(effects.SpawnedEffects(EffectType::UltimateText).size(), 3u);
    EXPECT_EQ(effects.ParticlesPool().EnabledElementsCount(), 6);

    // The renderer is created after the checks above, so those still count on a machine where the
    // picture has to be skipped.
    auto renderer = Engine::SdlRenderer::CreateOffscreen({1080, 1920});
    if (!renderer)
        GTEST_SKIP() << "no offscreen renderer here";
    Engine::DrawList list;
    // Effects have added objects since the first layout pass, so the layout runs again before the
    // draw list is built.
    canvas.UpdateLayout();
    canvas.BuildDrawList(list);
    renderer->Render(list, {0.05f, 0.04f, 0.06f, 1});
    TestSupport::TempDir temporary;
    const char* dir = std::getenv("CV_WINDOW_PNG_DIR");
    // getenv gives null when the variable is not set, and the picture then goes to the temporary
    // folder.
    EXPECT_TRUE(
        renderer->SavePng(std::filesystem::path(dir ? dir : temporary.Path().string()) / "effects.png"));
    Engine::Text::SetDefaultFontProvider(nullptr);
    texts.Unload();
    Cindervault::Storages::ConfigStorage::SetTextSource({});
}

} // namespace
