/*
 * Checks how scene settings come out of JSON: the shipped file has to parse with no error logged
 * and name a template for each window and panel type, and damaged input has to cost just the
 * damaged value. Both tests hand text to UiSceneSettings::Parse while a log capture is alive, then
 * compare the captured error count and the returned settings.
 */
#include "UiTestSupport.h"

#include "engine/core/Log.h"
#include "game/ui/UiSceneSettings.h"
#include "support/TestSupport.h"

#include <fstream>
#include <sstream>

namespace UiTests
{
namespace
{

namespace UI = Cindervault::UI;
using Cindervault::GlobalEnums::EnumEntries;
using Cindervault::GlobalEnums::PanelType;
using Cindervault::GlobalEnums::WindowType;

TEST(UiSceneSettingsTest, TheShippedSceneDataReadsCleanAndNamesATemplateForEveryType)
{
    std::ifstream file(TestSupport::SourceDir() / "assets/scene/ui.json");
    std::stringstream text;
    text << file.rdbuf();
    Engine::LogCapture log;
    const auto settings = UI::UiSceneSettings::Parse(text.str(), "ui.json");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    for (const auto& entry : EnumEntries<WindowType>())
        EXPECT_TRUE(settings.Windows.contains(entry.Value)) << entry.Name;
    for (const auto& entry : EnumEntries<PanelType>())
        EXPECT_TRUE(settings.Panels.contains(entry.Value)) << entry.Name;
    EXPECT_FALSE(settings.PanelsToPreload.empty());
}

TEST(UiSceneSettingsTest, DamagedValuesAreLoggedAndOnlyThoseFallBack)
{
    struct Case
    {
        const char* Name;
        const char* Json;
        bool Logged;
        // A lambda without captures converts to this plain pointer, so a check sees nothing of the
        // test but the settings passed to it.
        void (*Check)(const UI::UiSceneSettings&);
    };
    const Case cases[] = {
        {"not JSON", "{ broken", true,
         [](const UI::UiSceneSettings& s)
         { EXPECT_EQ(s.Windows.at(WindowType::InfoPopup), "template_window_InfoPopup"); }},
        {"unknown panel", R"({"panelsToPreload": ["Nope", "TopPlayerPanel"]})", true,
         [](const UI::UiSceneSettings& s)
         { EXPECT_EQ(s.PanelsToPreload, (std::vector<PanelType>{PanelType::TopPlayerPanel})); }},
        {"negative duration", R"({"floatingMessage": {"showIntervalDuration": -3, "startPosY": -200}})",
         false,
         [](const UI::UiSceneSettings& s)
         {
             // The -3 ends up as 0 without an error, while the negative position beside it is
             // kept: a lower limit of zero applies to the duration, not to the coordinate.
             EXPECT_FLOAT_EQ(s.FloatingMessage.ShowIntervalDuration, 0);
             EXPECT_FLOAT_EQ(s.FloatingMessage.StartPosY, -200);
         }},
        {"wrong kind", R"({"floatingMessage": {"hidePhaseDuration": "long"}, "windows": {"MapWindow": 3}})",
         true,
         [](const UI::UiSceneSettings& s)
         {
             // Compared with a default-constructed struct, not a literal, so changing the default
             // does not break this case.
             EXPECT_FLOAT_EQ(s.FloatingMessage.HidePhaseDuration,
                             UI::FloatingMessageSettings{}.HidePhaseDuration);
             EXPECT_EQ(s.Windows.at(WindowType::MapWindow), "template_window_MapWindow");
         }},
        {"own key", R"({"windows": {"MapWindow": "map_v2"}})", false,
         [](const UI::UiSceneSettings& s) { EXPECT_EQ(s.Windows.at(WindowType::MapWindow), "map_v2"); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        Engine::LogCapture log;
        const auto settings = UI::UiSceneSettings::Parse(c.Json, "ui.json");
        // Compares whether an error was logged, not how many: "wrong kind" damages two values in
        // one text.
        EXPECT_EQ(log.Count(Engine::LogLevel::Error) > 0, c.Logged);
        c.Check(settings);
    }
}

} // namespace
} // namespace UiTests
