/*
 * Boots the real game through the harness and checks what a start leaves behind: windows and
 * toasts on screen, services wired in the container, the language in force and the player's saved
 * data. Tests about persistence run two harnesses in turn over one data folder, the first being
 * shut down before the second starts. Where no picture is needed the null renderer is chosen. The
 * language mapping is tested on its own, without starting a game.
 */
#include "GameStart.h"

#include "engine/audio/MusicSource.h"
#include "engine/core/Log.h"
#include "engine/render/PngFile.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "game/composition/GameBootstrap.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/foundation/LocalizationExtensions.h"
#include "game/foundation/PrefsNames.h"
#include "game/foundation/modules/AdsModule.h"
#include "game/foundation/modules/AnalyticsModule.h"
#include "game/foundation/modules/AudioLibrary.h"
#include "game/foundation/modules/IAudioSettings.h"
#include "game/foundation/modules/IFloatingMessageService.h"
#include "game/foundation/modules/InternetConnectionChecker.h"
#include "game/foundation/modules/PurchaseModule.h"
#include "game/foundation/modules/RemoteConfigModule.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/ui/OverlayManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/args/InfoPopupArgs.h"
#include "game/windows/InfoPopup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

using namespace Engine;
using Cindervault::GameBootstrap;
using TestSupport::Boot;
using TestSupport::Game;
using TestSupport::Harness;
using TestSupport::WaitForStart;

namespace
{

namespace UI = Cindervault::UI;
using Cindervault::GameLogic::Player::PlayerProfile;
using Cindervault::GlobalEnums::ResourceType;
using Cindervault::GlobalEnums::WindowType;
using Cindervault::Storages::LocalizationConfigStorage;

TEST(GameBootTest, AWindowOverTheTableWithAFloatingMessage)
{
    // Declared before the harness so that it hears the whole start, including the session that the
    // harness constructor runs first to fill an empty folder with a veteran's save.
    LogCapture log;
    Harness game(Game());
    WaitForStart(game);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << "a clean start logs no error";

    Container& container = game.App().GetContainer();
    auto& texts = container.Resolve<LocalizationConfigStorage>();
    auto& windows = container.Resolve<UI::UIManager>();
    const std::string title = texts.GetText("player_stat_type_health");
    const std::string description = texts.GetText("player_stat_type_health_info");
    const std::string message = texts.GetText("floating_message_backpack_full");
    // An empty title would let the comparison with the popup's text pass without proving that a
    // text was found.
    ASSERT_FALSE(title.empty());
    ASSERT_FALSE(message.empty());

    // The task is let go instead of awaited, since the frames run below carry the popup's opening
    // forward.
    Forget(
        windows.ShowWindow(WindowType::InfoPopup, std::make_shared<UI::InfoPopupArgs>(description, title)));
    container.Resolve<UI::OverlayManager>().ShowFloatingMessage(message);
    game.AdvanceSeconds(0.6); // the popup has popped up and the toast has slid in

    auto* popup = windows.GetWindow<UI::InfoPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsShown());
    EXPECT_TRUE(windows.IsUiWindowShowed());
    EXPECT_EQ(popup->GetParts().TitleText->GetText(), title);
    EXPECT_EQ(popup->GetParts().DescriptionText->GetText(), description);
    // The popup lies over the table, the toast over the popup.
    GameObject* table = game.Find("UiRoot/Table/Room/Background");
    GameObject* toast = game.Find("FloatingMessage");
    ASSERT_NE(table, nullptr);
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(toast->ActiveInHierarchy());

    const auto file = game.DataDir() / "window_over_table.png";
    ASSERT_TRUE(game.Screenshot(file));
    // The copy is made only for a variable that is set and not empty. Overwriting lets a repeated
    // run replace its earlier picture, where copy_file would otherwise throw.
    if (const char* copy = std::getenv("CV_E2E_PNG"); copy && *copy)
        std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing);
    // Loading the file back proves that it is a readable PNG of the full 540 by 960 screen, not
    // merely that something was written.
    TextureImage image;
    ASSERT_TRUE(PngFile::Load(file, image));
    EXPECT_EQ(image.Width, 540);
    EXPECT_EQ(image.Height, 960);

    GameObject* ok = game.Find("BtnOk");
    ASSERT_NE(ok, nullptr);
    game.Tap(*ok);
    // The manager must stop counting the window as soon as the tap is done, while the popup itself
    // gets up to two seconds of game time to hide. The popup pointer is used after closing, so the
    // window object has to outlive its hiding.
    EXPECT_FALSE(windows.IsUiWindowShowed());
    EXPECT_TRUE(game.WaitUntil([&] { return !popup->IsShown(); }, 2)) << "the OK button closes the popup";
}

TEST(GameBootTest, TheSceneIsWiredAsOneSharedInstanceOfEachService)
{
    namespace Modules = Cindervault::Utils::Modules;
    Harness::Settings settings;
    settings.Renderer = RendererKind::Null;
    Harness game(Game(), settings);
    WaitForStart(game);
    Container& container = game.App().GetContainer();

    // Nothing else depends on these yet; the scene start alone makes and starts them.
    EXPECT_TRUE(game.WaitUntilReal(
        [&]
        {
            // All four must be ready within the same check; the limit is five seconds of wall
            // time, not of game time.
            return container.Resolve<Modules::AnalyticsModule>().IsInitialized() &&
                   container.Resolve<Modules::RemoteConfigModule>().IsInitialized() &&
                   container.Resolve<Modules::PurchaseModule>().IsInitialized() &&
                   container.Resolve<Modules::AdsModule>().IsInitialized();
        },
        std::chrono::seconds(5)));
    EXPECT_EQ(container.Resolve<Cindervault::Utils::InternetConnectionChecker>().ProbeAddress(), "");

    const UI::UiRoot& ui = Boot(game).Ui();
    // Addresses are compared, not contents, so a second instance with equal state would fail.
    EXPECT_EQ(&container.Resolve<UI::UIManager>(), ui.Manager);
    EXPECT_EQ(&container.Resolve<UI::OverlayManager>(), ui.Overlay);
    // The cast turns the overlay pointer into a pointer to its interface part, which may lie at
    // another address when a class has several bases. Both sides then have the same type and can
    // be compared.
    EXPECT_EQ(container.TryResolve<Modules::IFloatingMessageService>(),
              static_cast<Modules::IFloatingMessageService*>(ui.Overlay));
    // The audio settings are the player profile itself seen through an interface, so a change to
    // either is a change to both.
    EXPECT_EQ(container.TryResolve<Modules::IAudioSettings>(),
              static_cast<Modules::IAudioSettings*>(&container.Resolve<PlayerProfile>()));
    // TryResolve is the right call here because null is the expected answer.
    EXPECT_EQ(container.TryResolve<Modules::AudioLibrary>(), nullptr) << "only the audio module holds it";

    EXPECT_TRUE(game.App().Music().IsPlaying()) << "the background music starts with the game";
    EXPECT_NE(game.App().Music().Clip(), 0u);
}

TEST(GameBootTest, ALanguageAskedForOnTheCommandLineHoldsForTheRunOnly)
{
    Harness::Settings settings;
    settings.Renderer = RendererKind::Null;
    // The harness hands this to the application as its requested language; the short "de" has to
    // come out as the full code "de_DE".
    settings.Language = "de";
    Harness game(Game(), settings);
    WaitForStart(game);
    Container& container = game.App().GetContainer();
    EXPECT_EQ(container.Resolve<LocalizationConfigStorage>().CurrentLanguageID(), "de_DE");
    // The lookup without a language must give the same text as the one that names German, which
    // shows that the request reaches the texts and not only the reported code.
    EXPECT_EQ(container.Resolve<LocalizationConfigStorage>().GetText("btn_ok"),
              container.Resolve<LocalizationConfigStorage>().GetText("btn_ok", "de_DE"));
    // The session that prepared the save ran with the same request, so this also shows that the
    // request was not written to the profile there.
    EXPECT_EQ(container.Resolve<PlayerProfile>().SettingsSaveData().Language,
              Cindervault::Utils::LocalizationExtensions::ToLanguageCode())
        << "the stored choice is the player's, from the device's language on a first start";
}

TEST(GameBootTest, RequestedLanguagesMapAsTheGameMapsDeviceLanguages)
{
    struct Case
    {
        const char* Requested;
        // No value means that no language is chosen at all, which differs from the en_US that
        // unknown languages fall back to.
        std::optional<std::string> Expected;
        bool Warns; // a language the game does not have
    };
    // The rows cover a bare language, both separators, upper case and fallbacks. "RU" maps to
    // uk_UA and "en-GB" to en_US without a warning, while "pt-BR" and "xx" get en_US with one.
    const Case cases[] = {
        {"", std::nullopt, false}, {"de", "de_DE", false},    {"uk-UA", "uk_UA", false},
        {"ja_JP", "ja_JP", false}, {"RU", "uk_UA", false},    {"pt-BR", "en_US", true},
        {"ko", "ko_KR", false},    {"en-GB", "en_US", false}, {"xx", "en_US", true},
    };
    for (const auto& c : cases)
    {
        // A fresh capture for each row keeps one row's warning out of the next row's count.
        Engine::LogCapture log;
        EXPECT_EQ(GameBootstrap::RequestedLanguageCode(c.Requested), c.Expected) << c.Requested;
        const auto warnings = log.Messages(Engine::LogLevel::Warning);
        // A wrong count ends the test here, which keeps the reads of warnings[0] below within
        // bounds.
        ASSERT_EQ(warnings.size(), c.Warns ? 1u : 0u) << c.Requested;
        if (c.Warns)
        {
            // The warning must repeat the request as it was typed and list the languages on offer,
            // in this order.
            EXPECT_NE(warnings[0].find(c.Requested), std::string::npos) << warnings[0];
            EXPECT_NE(warnings[0].find("en_US, uk_UA, fr_FR, es_ES, de_DE, it_IT, ja_JP, ko_KR"),
                      std::string::npos)
                << warnings[0];
        }
    }
}

// The first start makes the player; every later one must read them back rather than start over.
TEST(GameBootTest, ASecondStartKeepsThePlayerOfTheFirst)
{
    // The folder is declared first so that it outlives both harnesses. The first finds it empty
    // and has a veteran saved into it; the second finds files there and skips that step.
    TestSupport::TempDir saves;
    Harness::Settings settings;
    settings.Renderer = RendererKind::Null;
    settings.DataDir = saves.Path();
    std::string gold;
    {
        // The inner scope matters: leaving it shuts the first game down before the second reads
        // the folder.
        Harness first(Game(), settings);
        WaitForStart(first);
        auto& profile = first.App().GetContainer().Resolve<PlayerProfile>();
        profile.ChangeResource(ResourceType::Gold, "1234", false);
        // The total is read back instead of assumed to be 1234, since the player may have had gold
        // already.
        gold = profile.GoldAmount();
        first.Step(5);
    }
    Harness second(Game(), settings);
    WaitForStart(second);
    EXPECT_EQ(second.App().Preferences().GetInt(Cindervault::Utils::PrefsNames::FirstOpen), 1);
    EXPECT_EQ(second.App().GetContainer().Resolve<PlayerProfile>().GoldAmount(), gold);
}

// A change nobody saved at once reaches the disk when the game quits, unless saving is switched off then
// (as it is during a player turn).
TEST(GameBootTest, QuittingSavesThePlayerUnlessSavingIsOff)
{
    for (const bool isSaveEnabled : {true, false})
    {
        SCOPED_TRACE(isSaveEnabled ? "saving on" : "saving off");
        // Each round gets its own folder, otherwise the second would start from what the first had
        // saved.
        TestSupport::TempDir saves;
        Harness::Settings settings;
        settings.Renderer = RendererKind::Null;
        settings.DataDir = saves.Path();
        {
            Harness first(Game(), settings);
            WaitForStart(first);
            Container& container = first.App().GetContainer();
            // The flag is set straight in the save data with no save asked for, so it is left to
            // the quit at the end of this scope to write it.
            container.Resolve<PlayerProfile>().SettingsSaveData().IsMusicOn = false;
            container.Resolve<Cindervault::SaveLoadLogic::SaveLoadManager>().ChangeSaveEnabled(isSaveEnabled);
        }
        Harness second(Game(), settings);
        WaitForStart(second);
        // With saving on, the change was written and music reads false; with saving off it was
        // lost and music reads true, as it stood before the change.
        EXPECT_EQ(second.App().GetContainer().Resolve<PlayerProfile>().SettingsSaveData().IsMusicOn,
                  !isSaveEnabled);
    }
}

} // namespace
