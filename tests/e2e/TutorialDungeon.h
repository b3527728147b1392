#pragma once

#include "LinkedAssets.h"
#include "RoomsWalk.h"

#include "engine/di/Container.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/scripts/PrologueStartTutorial.h"

#include <nlohmann/json.hpp>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace TestSupport
{

// The scripts of the tutorial dungeon and the onboarding, each a tutorial type played by the class of its
// own name.
inline constexpr std::array<std::string_view, 7> TutorialDungeonScripts = {
    "PrologueStartTutorial", "FirstBattleTutorial", "SecondBattleTutorial", "BossMeetTutorial",
    "BossShortTutorial",     "BossLongTutorial",    "OnboardingTutorial"};

inline nlohmann::json ShippedTutorialData()
{
    std::ifstream in(SourceDir() / "assets" / "scene" / "tutorial.json");
    std::ostringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
}

// Whether the shipped tutorial data names the script for that tutorial type.
inline bool ShippedDataNames(std::string_view type)
{
    const nlohmann::json data = ShippedTutorialData();
    if (data.is_object() && data.contains("tutorials") && data["tutorials"].is_array())
        for (const auto& row : data["tutorials"])
            if (row.is_object() && row.value("type", "") == type)
                return true;
    return false;
}

// The shipped assets in a folder of their own, whose tutorial data names every script of the tutorial
// dungeon and the onboarding (those the shipped data leaves out are added): for the flows that play the
// scripts before the shipped data turns them all on.
inline std::filesystem::path AssetsWithTutorialScripts(const std::filesystem::path& target)
{
    LinkAssetsWithout(target, {"scene/tutorial.json"});
    nlohmann::json data = ShippedTutorialData();
    auto& rows = data["tutorials"];
    for (std::string_view script : TutorialDungeonScripts)
        if (!ShippedDataNames(script))
            rows.push_back({{"type", std::string(script)}, {"class", std::string(script)}});
    std::ofstream(target / "scene" / "tutorial.json") << data.dump(2);
    return target;
}

// The veteran of the tutorial dungeon as the second battle leaves it, standing in the boss's room: the first
// run's prologue (when the data names it) is stopped, the hero made as the prologue makes it, the first
// three tutorials recorded complete and both files written.
inline void StoreVeteranBeforeTheBoss(const std::filesystem::path& folder)
{
    namespace Tut = Cindervault::Tutorial;
    StoreHeroInRoom(folder, 0, 3, "0,1,2",
                    [](Harness& first)
                    {
                        auto& container = first.App().GetContainer();
                        container.Resolve<Tut::TutorialManager>().StopTutorials();
                        Tut::PrologueStartTutorial veteran;
                        veteran.Inject(container);
                        veteran.PreparePlayerProfile();
                        first.AdvanceSeconds(2);
                        auto& profile = container.Resolve<Cindervault::GameLogic::Player::PlayerProfile>();
                        for (auto type : {Tut::TutorialType::PrologueStartTutorial,
                                          Tut::TutorialType::FirstBattleTutorial,
                                          Tut::TutorialType::SecondBattleTutorial})
                            profile.CompleteTutorial(type);
                        // The veteran's first session records every tutorial: the boss's and the later
                        // ones are still ahead of this hero.
                        auto& record = *profile.GetProfileSaveData();
                        for (const auto& entry : Cindervault::GlobalEnums::EnumEntries<Tut::TutorialType>())
                            if (static_cast<int>(entry.Value) >
                                static_cast<int>(Tut::TutorialType::SecondBattleTutorial))
                                record.UnCompleteTutorial(entry.Value);
                        auto& saves = container.Resolve<Cindervault::SaveLoadLogic::SaveLoadManager>();
                        saves.ChangeSaveEnabled(true);
                        saves.SavePlayerCards(true);
                        saves.SavePlayer(true);
                        first.WaitUntilReal([] { return false; }, std::chrono::milliseconds(600));
                    });
}

} // namespace TestSupport
