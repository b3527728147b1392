/*
 * Checks how command-line arguments become an options structure or an early exit. Each test hands
 * a list of arguments to a helper that builds a C-style argument array plus known defaults, then
 * inspects the parsed result. A good line leaves ShouldExit false and fills Options. Help and
 * version ask for an exit with code 0 and text in Output, while mistakes give a nonzero code and
 * text in Errors.
 */
#include "engine/app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace
{

CommandLine ParseArgs(std::vector<std::string> args)
{
    // The program name takes slot 0, as in a real argv. It goes in before any pointer is taken,
    // since inserting moves the strings and would leave earlier c_str() pointers dangling.
    args.insert(args.begin(), "cindervault");
    std::vector<const char*> argv;
    // Iterates by reference: the pointers must refer to the strings in args, which live until
    // Parse returns, and not to loop copies.
    for (auto& a : args)
        argv.push_back(a.c_str());
    AppOptions defaults;
    defaults.Name = "Cindervault";
    defaults.Version = "1.2.3";
    defaults.AssetsDir = "/opt/game/assets";
    return CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), defaults);
}

TEST(CommandLineTest, NothingGivenKeepsTheDefaults)
{
    CommandLine line = ParseArgs({});
    ASSERT_FALSE(line.ShouldExit);
    const AppOptions& o = line.Options;
    EXPECT_FALSE(o.Headless);
    EXPECT_FALSE(o.Frames.has_value());
    EXPECT_FALSE(o.Seed.has_value());
    EXPECT_FALSE(o.ScreenshotFrame.has_value());
    EXPECT_TRUE(o.DataDir.empty());
    EXPECT_TRUE(o.ScreenshotFile.empty());
    EXPECT_EQ(o.WindowWidth, 540);
    EXPECT_EQ(o.WindowHeight, 960);
    EXPECT_EQ(o.AssetsDir, "/opt/game/assets");
    EXPECT_EQ(o.Name, "Cindervault");
}

TEST(CommandLineTest, EveryOptionIsRead)
{
    // The seed is 2^64 - 1, the largest unsigned 64-bit value, so reading it through a signed or
    // narrower type would fail here.
    CommandLine line =
        ParseArgs({"--headless", "--frames", "120", "--seed", "18446744073709551615", "--data-dir", "/tmp/d",
                   "--lang", "pt-BR", "--window", "720x1280", "--screenshot", "/tmp/s.png",
                   "--screenshot-frame", "7", "--assets", "/tmp/a"});
    ASSERT_FALSE(line.ShouldExit) << line.Errors;
    const AppOptions& o = line.Options;
    EXPECT_TRUE(o.Headless);
    EXPECT_EQ(o.Frames, 120);
    EXPECT_EQ(o.Seed, 18446744073709551615ull);
    EXPECT_EQ(o.DataDir, "/tmp/d");
    EXPECT_EQ(o.Language, "pt-BR");
    EXPECT_EQ(o.WindowWidth, 720);
    EXPECT_EQ(o.WindowHeight, 1280);
    EXPECT_EQ(o.ScreenshotFile, "/tmp/s.png");
    EXPECT_EQ(o.ScreenshotFrame, 7);
    EXPECT_EQ(o.AssetsDir, "/tmp/a");
}

TEST(CommandLineTest, HelpAndVersionExitWithZeroAndTheirText)
{
    struct Case
    {
        const char* Flag;
        const char* Expected;
    };
    // The help text is recognised by one option name it must list; the version text joins the Name
    // and Version set in ParseArgs.
    for (const Case& c : {Case{"--help", "--screenshot-frame"}, Case{"--version", "Cindervault 1.2.3"}})
    {
        CommandLine line = ParseArgs({c.Flag});
        EXPECT_TRUE(line.ShouldExit) << c.Flag;
        EXPECT_EQ(line.ExitCode, 0) << c.Flag;
        EXPECT_NE(line.Output.find(c.Expected), std::string::npos) << c.Flag << ": " << line.Output;
    }
}

TEST(CommandLineTest, MistakesExitWithAnErrorAndSayWhy)
{
    // "20000x960" is well formed and is refused for its size alone; most of the other window cases
    // break the form.
    const std::vector<std::vector<std::string>> cases = {
        {"--window", "12"},          {"--window", "0x960"},
        {"--window", "540x"},        {"--window", "x960"},
        {"--window", "-540x960"},    {"--window", "540x960px"},
        {"--window", "20000x960"},   {"--frames", "0"},
        {"--frames", "many"},        {"--seed", "-1"},
        {"--screenshot-frame", "0"}, {"--fullscreen"},
        {"--lang", "../../etc"},     {"--lang", ""},
    };
    for (const auto& args : cases)
    {
        CommandLine line = ParseArgs(args);
        // "--fullscreen" stands alone, so args[1] is read only when it exists.
        EXPECT_TRUE(line.ShouldExit) << args[0] << " " << (args.size() > 1 ? args[1] : "");
        EXPECT_NE(line.ExitCode, 0) << args[0];
        EXPECT_FALSE(line.Errors.empty()) << args[0];
    }
}

TEST(CommandLineTest, AFrameCountOutOfRangeIsRefusedInOneShortLineThatSaysWhatIsAllowed)
{
    const std::vector<std::vector<std::string>> cases = {
        {"--frames", "0"},           {"--frames", "-3"},          {"--frames", "many"},
        {"--frames", "99999999999"}, {"--screenshot-frame", "0"},
    };
    for (const auto& args : cases)
    {
        CommandLine line = ParseArgs(args);
        // With no newline, find returns npos and substr keeps the whole text.
        const std::string firstLine = line.Errors.substr(0, line.Errors.find('\n'));
        EXPECT_TRUE(line.ShouldExit);
        EXPECT_LT(firstLine.size(), 100u) << firstLine;
        EXPECT_NE(firstLine.find(args[0]), std::string::npos) << firstLine;
        // 2147483647 is the largest signed 32-bit integer, so 99999999999 must be caught as too
        // big and not wrapped. Every case here has two elements, which lets args[1] be read
        // unchecked.
        EXPECT_NE(firstLine.find("from 1 to 2147483647, got '" + args[1] + "'"), std::string::npos)
            << firstLine;
    }
    // The lower bound itself is accepted.
    EXPECT_EQ(ParseArgs({"--frames", "1"}).Options.Frames, 1);
}

TEST(CommandLineTest, WindowSizeAcceptsEitherCaseOfX)
{
    int w = 0, h = 0;
    EXPECT_TRUE(CommandLine::ParseWindowSize("1080X1920", w, h));
    EXPECT_EQ(w, 1080);
    EXPECT_EQ(h, 1920);
}

} // namespace
