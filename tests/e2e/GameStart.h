#pragma once

#include "Harness.h"
#include "LinkedAssets.h"

#include "engine/async/Scheduler.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/services/FakeClipboard.h"
#include "engine/services/FakeUrlOpener.h"
#include "engine/storage/Prefs.h"
#include "game/composition/GameBootstrap.h"
#include "game/foundation/EnumReflection.h"
#include "game/foundation/PrefsNames.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/save/TutorialType.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/ui/UIWindow.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string_view>

namespace TestSupport
{

// The real game, with nothing leaving the machine: the connectivity probe asks no page, and the browser
// hand-off and the clipboard are recording fakes (Browser and Clipboard read them). With cheats, the
// developer build's cheat menu is in the scene. Over an empty folder it starts a new player, whom the
// tutorials take in hand: for the flows that are about them.
inline Harness::GameBuild NewPlayerGame(bool cheats = false)
{
    Cindervault::GameBootstrap::Settings settings;
    settings.Cheats = cheats;
    settings.ProbeAddress = "";
    settings.UrlOpener = std::make_shared<Engine::FakeUrlOpener>();
    settings.Clipboard = std::make_shared<Engine::FakeClipboard>();
    return {Cindervault::GameBootstrap::Builder(settings), {}};
}

inline Engine::FakeUrlOpener& Browser(Harness& game)
{
    return dynamic_cast<Engine::FakeUrlOpener&>(game.App().GetContainer().Resolve<Engine::IUrlOpener>());
}

inline Engine::FakeClipboard& Clipboard(Harness& game)
{
    return dynamic_cast<Engine::FakeClipboard&>(game.App().GetContainer().Resolve<Engine::IClipboard>());
}

inline Cindervault::GameBootstrap& Boot(Harness& game)
{
    return game.App().GetContainer().Resolve<Cindervault::GameBootstrap>();
}

// The first object of that name under the root, at any depth.
inline const Engine::GameObject* FindUnder(const Engine::GameObject& root, std::string_view name)
{
    for (const auto& child : root.Children())
    {
        if (child->Name() == name)
            return child.get();
        if (const Engine::GameObject* found = FindUnder(*child, name))
            return found;
    }
    return nullptr;
}

// The button of the loading screen's notice showing now that lets the start go on (OK, Collect, Continue);
// null while none shows.
inline const Engine::GameObject* NoticeButton(Harness& game)
{
    const auto* screen = Boot(game).LoadingScreen();
    const Cindervault::UI::UIWindow* notice = screen ? screen->ShownNotice() : nullptr;
    if (!notice || !notice->IsShown())
        return nullptr;
    for (const char* name : {"BtnOk", "BtnCollect", "BtnContinue"})
        if (const Engine::GameObject* button = FindUnder(notice->Object(), name);
            button && button->ActiveInHierarchy())
            return button;
    return nullptr;
}

// Runs frames until the start-up flow has ended, either way; false when it hangs. The notices are accepted
// and the loading quotes tapped away as they come, as an impatient player would.
inline bool WaitForStartUpEnd(Harness& game)
{
    return game.WaitUntilReal(
        [&]
        {
            if (const Engine::GameObject* button = NoticeButton(game))
                game.Tap(*button);
            const auto* screen = Boot(game).LoadingScreen();
            if (screen && screen->IsQuotesPlaying())
                if (const Engine::GameObject* skip = game.Find("UiRoot/LoadingScreen/SkipButton"))
                    game.Tap(*skip);
            return Boot(game).IsStartUpComplete() || Boot(game).HasStartUpFailed();
        },
        std::chrono::seconds(10));
}

// Up to the first playable moment; the start-up must neither fail nor hang.
inline void WaitForStart(Harness& game)
{
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(WaitForStartUpEnd(game));
    ASSERT_FALSE(Boot(game).HasStartUpFailed());
}

// The shipped assets whose tutorial data names only the developer's test tutorial: for the first starts of
// a new player in flows about the start itself (consent, quotes, migrations), which the prologue taking
// him in hand would only cloud. Made once for the whole run.
inline const std::filesystem::path& AssetsWithoutScriptedTutorials()
{
    static const TempDir folder;
    static const bool made = []
    {
        const std::filesystem::path data = std::filesystem::path("scene") / "tutorial.json";
        LinkAssetsWithout(folder.Path(), {data});
        nlohmann::json tutorials = nlohmann::json::parse(std::ifstream(SourceDir() / "assets" / data));
        auto& records = tutorials["tutorials"];
        records.erase(std::remove_if(records.begin(), records.end(),
                                     [](const nlohmann::json& record)
                                     { return record.value("type", "") != "Test"; }),
                      records.end());
        std::ofstream(folder.Path() / data) << tutorials.dump(2);
        return true;
    }();
    (void)made;
    return folder.Path();
}

// A player who has been through every tutorial, as a first session over an empty folder leaves him.
struct Veteran
{
    // The hero changed further in that session (deck, quests, position) before it saves and quits.
    std::function<void(Harness&)> SetUp;
};

// The first session of a returning player over an empty folder: every tutorial recorded complete, the hero
// otherwise the new player's, back at the entrance of the tutorial dungeon (level 0, room 0), both save
// files written. It plays in room 1 of level 1, where no tutorial starts, so none changes the hero first
// (and, the level's entrance not passed, the first quest does not start either).
inline void SaveAVeteran(const Harness::Settings& settings, const Veteran& veteran = {})
{
    using Cindervault::Utils::PrefsNames;
    namespace Tut = Cindervault::Tutorial;
    {
        Engine::Prefs prefs(settings.DataDir / Engine::Prefs::FileName);
        prefs.SetInt(PrefsNames::CurrentDungeonLevel, 1);
        prefs.SetInt(PrefsNames::CurrentRoomId, 1);
    }
    Harness::Settings quiet = settings;
    quiet.Renderer = Engine::RendererKind::Null;
    Harness first(NewPlayerGame(), quiet);
    WaitForStart(first);
    if (::testing::Test::HasFatalFailure())
        return;
    Engine::Container& container = first.App().GetContainer();
    auto& profile = container.Resolve<Cindervault::GameLogic::Player::PlayerProfile>();
    for (const auto& entry : Cindervault::GlobalEnums::EnumEntries<Tut::TutorialType>())
        if (entry.Value != Tut::TutorialType::Undefined && entry.Value != Tut::TutorialType::Test)
            profile.CompleteTutorial(entry.Value);
    Engine::Prefs& prefs = first.App().Preferences();
    for (const char* key :
         {PrefsNames::CurrentDungeonLevel, PrefsNames::CurrentRoomId, PrefsNames::PassedRoomsList,
          PrefsNames::LastShowedQuotesLevel, PrefsNames::VisitedNPCsList})
        prefs.DeleteKey(key);
    if (veteran.SetUp)
        veteran.SetUp(first);
    // The writes happen on the worker, in real time.
    auto& saves = container.Resolve<Cindervault::SaveLoadLogic::SaveLoadManager>();
    saves.SavePlayerCards(true);
    bool saved = false;
    Engine::Forget(
        [](Cindervault::SaveLoadLogic::SaveLoadManager& manager, bool& done) -> Engine::Task<void>
        {
            co_await manager.SavePlayerAndWait(true);
            done = true;
        }(saves, saved));
    EXPECT_TRUE(first.WaitUntilReal([&] { return saved; }, std::chrono::seconds(10))) << "the veteran's save";
}

// The game over a veteran's saves (an empty folder is given them first): the start of every flow that is
// not about the tutorials, so none of them runs over it.
inline Harness::GameBuild Game(bool cheats = false, Veteran veteran = {})
{
    Harness::GameBuild game = NewPlayerGame(cheats);
    game.PrepareEmptyFolder = [veteran = std::move(veteran)](const Harness::Settings& settings)
    { SaveAVeteran(settings, veteran); };
    return game;
}

inline Harness::GameBuild Game(Veteran veteran)
{
    return Game(false, std::move(veteran));
}

// A flow of the game run to its end, waited for by `wait` (given the done flag), and its result.
template <typename T, typename Wait> T AwaitWith(Engine::Task<T> task, Wait wait)
{
    bool done = false;
    T result{};
    Engine::Forget(
        [](Engine::Task<T> t, T& out, bool& flag) -> Engine::Task<void>
        {
            out = co_await std::move(t);
            flag = true;
        }(std::move(task), result, done));
    EXPECT_TRUE(wait(done));
    return result;
}

// A flow of the game run to its end over frames (five seconds of game time at most), and its result.
template <typename T> T Await(Harness& game, Engine::Task<T> task)
{
    return AwaitWith(std::move(task),
                     [&game](const bool& done) { return game.WaitUntil([&] { return done; }, 5); });
}

// The same for a flow that waits on the worker (a file read): five seconds of wall time at most.
template <typename T> T AwaitReal(Harness& game, Engine::Task<T> task)
{
    return AwaitWith(std::move(task), [&game](const bool& done)
                     { return game.WaitUntilReal([&] { return done; }, std::chrono::seconds(5)); });
}

inline void AwaitVoid(Harness& game, Engine::Task<void> task)
{
    bool done = false;
    Engine::Forget(
        [](Engine::Task<void> t, bool& flag) -> Engine::Task<void>
        {
            co_await std::move(t);
            flag = true;
        }(std::move(task), done));
    EXPECT_TRUE(game.WaitUntil([&] { return done; }, 5));
}

// The title screen covers the table until a room is entered; the flows look at the table itself.
inline void UncoverTable(Harness& game)
{
    for (const char* part : {"UiRoot/Table/Title", "UiRoot/Table/Subtitle", "UiRoot/Table/Shade"})
        if (Engine::GameObject* object = game.Find(part))
            object->SetActive(false);
}

} // namespace TestSupport
