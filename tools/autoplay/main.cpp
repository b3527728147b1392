// autoplay: the game played headless by the player bot, from a new profile or over a data folder's saves,
// until a goal; a JSON report of the run and a one-line summary.
#include "AutoplaySession.h"
#include "PlayerBot.h"
#include "StartingHero.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>

// Exit codes: 0 for a run played without faults, 1 for a run that failed or a start that did not
// work, 2 for an --until or --start-level that cannot be used. The command line parser returns
// codes of its own.
int main(int argc, char** argv)
{
    CLI::App app{"Plays the game headless through taps and drags, as a player would, and reports the run."};
    std::uint64_t seed = 1;
    std::filesystem::path dataDir;
    std::string until = "level:1";
    int rooms = 0;
    std::string language = "en";
    std::filesystem::path screenshots;
    std::filesystem::path reportFile;
    // Stays -1 unless the option is given; the 1 to 99 check applies only to a given value, so a
    // test for above zero tells the two apart.
    int startLevel = -1;
    std::filesystem::path assets = std::filesystem::path(CV_SOURCE_DIR) / "assets";
    app.add_option("--seed", seed, "The run's seed: the game's and the bot's choices");
    app.add_option("--data-dir", dataDir, "Continue over the saves in this folder (made when missing)");
    app.add_option("--until", until, "prologue, level:N (level N's boss beaten and left) or end")
        ->capture_default_str();
    app.add_option("--rooms", rooms, "Stop after entering this many rooms")->check(CLI::NonNegativeNumber);
    app.add_option("--lang", language, "The game's language")->capture_default_str();
    app.add_option("--screenshots", screenshots,
                   "A picture at every window and room change, into this folder");
    app.add_option("--report", reportFile, "Write the JSON report here");
    app.add_option("--start-level", startLevel,
                   "Begin as a hero past the tutorials at this level's entrance (a new data folder only)")
        ->check(CLI::Range(1, 99));
    bool trace = false;
    bool bareBoss = false;
    app.add_flag("--bare-boss", bareBoss, "Fight bosses without potions or the ultimate");
    // Read from the bot's own settings so that the default is kept in one place.
    double maxGameSeconds = Autoplay::PlayerBot::Settings{}.MaxGameSeconds;
    app.add_option("--max-game-seconds", maxGameSeconds, "End the run as it stands after this much game time")
        ->check(CLI::PositiveNumber);
    app.add_flag("--trace", trace, "Every decision on standard error");
    app.add_option("--assets", assets, "The game's assets folder")->check(CLI::ExistingDirectory);
    // Returns from main on a parse error and also after printing the help.
    CLI11_PARSE(app, argc, argv);

    Autoplay::BotGoal goal;
    // Checked before the data folder is touched, so a mistyped goal leaves nothing on disk.
    if (!Autoplay::BotGoal::Parse(until, goal))
    {
        std::cerr << "--until: expected prologue, level:N or end, got '" << until << "'\n";
        return 2;
    }
    goal.Rooms = rooms;

    // Without a folder the run plays a new profile in a folder of its own, removed afterwards.
    const bool ownFolder = dataDir.empty();
    // The random number keeps two runs with the same seed apart: seed 7 gives cv-autoplay-7- and a
    // different ending each time.
    if (ownFolder)
        dataDir = std::filesystem::temp_directory_path() /
                  ("cv-autoplay-" + std::to_string(seed) + "-" + std::to_string(std::random_device{}()));
    std::error_code error;
    // A missing folder and an empty one both count as new. When is_empty fails it returns false,
    // so a folder that cannot be read is taken as holding saves.
    const bool isNew = !std::filesystem::exists(dataDir) || std::filesystem::is_empty(dataDir, error);
    std::filesystem::create_directories(dataDir, error);

    Autoplay::AutoplaySession::Settings settings;
    settings.Seed = seed;
    settings.Language = language;
    settings.AssetsDir = assets;
    settings.DataDir = dataDir;
    // Drawing is asked for only when pictures are wanted.
    settings.Draws = !screenshots.empty();
    if (startLevel > 0)
    {
        if (!isNew)
        {
            std::cerr << "--start-level readies a new folder; " << dataDir << " holds saves already\n";
            return 2;
        }
        // Runs a session of its own over the same folder and closes it before returning, so the
        // session below starts from the saves it wrote.
        if (!Autoplay::PrepareHeroAtLevel(settings, startLevel))
        {
            std::cerr << "the game did not start over " << dataDir << "\n";
            return 1;
        }
    }

    // Declared outside the block because Run returns a reference into the bot. The copy outlives
    // both bot and session, which are gone before the folder is removed.
    Autoplay::BotReport report;
    {
        // The bot holds a reference to the session, so the session is declared first and destroyed
        // last.
        Autoplay::AutoplaySession session(settings);
        Autoplay::PlayerBot bot(session, Autoplay::PlayerBot::Settings{.Seed = seed,
                                                                       .Goal = goal,
                                                                       .ScreenshotsDir = screenshots,
                                                                       .MaxGameSeconds = maxGameSeconds,
                                                                       .BareBossFights = bareBoss,
                                                                       .Trace = trace});
        report = bot.Run();
    }
    if (!reportFile.empty())
    {
        std::ofstream out(reportFile);
        out << report.ToJson().dump(2) << "\n";
        // A file that did not open fails here as well. The message is the only consequence: the
        // exit code does not change.
        if (!out)
            std::cerr << "could not write the report to " << reportFile << "\n";
    }
    // Only a folder made for this run is removed, never one the caller named. The error code
    // overload keeps a failed removal from throwing before the summary is printed.
    if (ownFolder)
        std::filesystem::remove_all(dataDir, error);
    std::cout << report.Summary() << std::endl;
    // The goal, or the rooms asked for, played without a fault; or a stop asked for and the saves written.
    const bool played =
        report.Outcome == "goal reached" || report.Outcome == "rooms played" || report.Outcome == "stopped";
    // Both conditions must hold: "goal reached" with one fault listed still exits with 1.
    return played && report.Faults.empty() ? 0 : 1;
}
