/*
 * Checks which addresses the game will hand to the device, how a mail address is put together, and
 * how the links file is read. LinkOpener decides at the moment of opening, while
 * SettingsLinks::Parse filters values when they are loaded and leaves a refused one empty. Log
 * captures count the messages, so a refusal has to be reported as well as made. The last test runs
 * the same parser over the shipped file.
 */
#include "game/ui/LinkRules.h"
#include "engine/core/Log.h"
#include "engine/services/FakeUrlOpener.h"
#include "game/ui/LinkOpener.h"
#include "game/ui/SettingsLinks.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <string>
#include <vector>

namespace
{

namespace UI = Cindervault::UI;

TEST(LinkRulesTest, OnlyWebAndMailAddressesAreOpened)
{
    struct Case
    {
        const char* Url;
        bool Opened;
    };
    const Case cases[] = {
        {"https://example.test/page", true},
        {"http://example.test", true},
        {"mailto:help@example.test?subject=Hi", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"https://", false},
        {"HTTPS://example.test", false},
        {"https://example.test/\r\nInjected: header", false},
    };
    for (const Case& c : cases)
    {
        // The capture and the fake device are made anew for each case, so their counts start at
        // zero and belong to one address.
        Engine::LogCapture log;
        Engine::FakeUrlOpener device;
        EXPECT_EQ(UI::LinkOpener(device).Open(c.Url), c.Opened) << c.Url;
        EXPECT_EQ(device.Opened.size(), c.Opened ? 1u : 0u) << c.Url;
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), c.Opened ? 0u : 1u) << c.Url;
    }
}

TEST(LinkRulesTest, MailAddressEscapesTheSubjectWithPercentTwentyAndKeepsTheMailboxPlain)
{
    struct Case
    {
        const char* Mail;
        const char* Address;
    };
    const Case cases[] = {
        {"help@example.test",
         "mailto:help@example.test?subject=Question%20or%20Proposal%20about%20Cindervault"},
        {"help@example.test?cc=all@example.test",
         "mailto:help@example.test?subject=Question%20or%20Proposal%20about%20Cindervault"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UI::LinkRules::MailAddress(c.Mail, "Question or Proposal about Cindervault"), c.Address)
            << c.Mail;
    // A space becomes %20 and not a plus, a real plus becomes %2B, and é is escaped byte by byte
    // from its UTF-8 form, C3 A9.
    EXPECT_EQ(UI::LinkRules::EscapeDataString("a+b c/é"), "a%2Bb%20c%2F%C3%A9");
}

TEST(LinkRulesTest, DamagedValuesAreDroppedWithALogLineAndTheRestIsKept)
{
    Engine::LogCapture log;
    const auto links = UI::SettingsLinks::Parse(R"({
        "AppUrl": "https://example.test/app",
        "OtherGamesUrl": "file:///home",
        "DiscordUrl": 42,
        "PrivacyPolicyUrl": "mailto:someone@example.test",
        "FundraisingUrl": "http://example.test/give",
        "LocalizationHelpUrl": "https://example.test/sheet",
        "SupportMail": "help@example.test?bcc=x@y"
    })",
                                                "links.json");
    EXPECT_EQ(links.AppUrl, "https://example.test/app");
    EXPECT_EQ(links.FundraisingUrl, "http://example.test/give");
    EXPECT_EQ(links.LocalizationHelpUrl, "https://example.test/sheet");
    EXPECT_EQ(links.OtherGamesUrl, "");
    EXPECT_EQ(links.DiscordUrl, "");
    EXPECT_EQ(links.PrivacyPolicyUrl, "");
    EXPECT_EQ(links.SupportMail, "");
    EXPECT_EQ(links.InstagramUrl, "");
    // The four are the file address, the number, the mailto in a web field and the mailbox with a
    // query. InstagramUrl is absent rather than damaged, so it yields a warning and does not count
    // here.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 4u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "InstagramUrl"));

    // The last of these is valid JSON but an array, not an object; like the unreadable ones it
    // gives empty links and an error naming the file.
    for (const char* broken : {"", "not json", "[1,2]"})
    {
        Engine::LogCapture brokenLog;
        EXPECT_EQ(UI::SettingsLinks::Parse(broken, "links.json").AppUrl, "") << broken;
        EXPECT_TRUE(brokenLog.Contains(Engine::LogLevel::Error, "links.json")) << broken;
    }
}

TEST(LinkRulesTest, TheShippedFileHoldsAnAddressForEveryLink)
{
    std::ifstream file(TestSupport::SourceDir() / "assets" / "scene" / "links.json");
    ASSERT_TRUE(file);
    std::stringstream text;
    text << file.rdbuf();
    Engine::LogCapture log;
    const auto links = UI::SettingsLinks::Parse(text.str(), "links.json");
    // Warnings count here too, so a key missing from the shipped file fails the test just as a
    // refused value does.
    EXPECT_EQ(log.Entries().size(), 0u);
    for (const std::string* link :
         {&links.AppUrl, &links.OtherGamesUrl, &links.DiscordUrl, &links.InstagramUrl,
          &links.PrivacyPolicyUrl, &links.FundraisingUrl, &links.LocalizationHelpUrl, &links.SupportMail})
        EXPECT_FALSE(link->empty());
}

} // namespace
