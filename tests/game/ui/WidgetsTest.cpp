/*
 * Drives the small interface widgets on real scene objects: a lockable button, a two-state button,
 * a localized label, the text formatter and a link button. The widget tests add an Engine
 * component and the widget to the same object, act through Press, the widget's own methods or a
 * signal, and read the result back from the components. The label tests need their texts
 * configured and bound before the label is injected, which their fixture does in its constructor.
 */
#include "UiTestSupport.h"

#include "engine/assets/TextResources.h"
#include "engine/di/Container.h"
#include "engine/services/FakeUrlOpener.h"
#include "engine/ui/Button.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/foundation/signals/ServiceSignals.h"
#include "game/ui/ButtonLinkOpener.h"
#include "game/ui/LinkOpener.h"
#include "game/ui/LocalizedFormat.h"
#include "game/ui/LocalizedTextLabel.h"
#include "game/ui/LockedButton.h"
#include "game/ui/TwoStateButton.h"

#include "engine/core/Log.h"

namespace UiTests
{
namespace
{

namespace UI = Cindervault::UI;

class WidgetsTest : public UiFixture
{
};

TEST_F(WidgetsTest, AFixedLockHoldsUntilItIsReleased)
{
    auto& object = Scene.CreateObject("Pouch");
    auto& button = object.AddComponent<Engine::Button>();
    auto& locked = object.CreateChild("Locked");
    auto& lockedButton = object.AddComponent<UI::LockedButton>(nullptr, &locked);

    struct Step
    {
        const char* What;
        void (*Do)(UI::LockedButton&);
        bool Locked;
    };
    // The steps share one button and build on each other, so their order matters. While the fixed
    // state holds, neither ChangeState(false) nor SetFixedState(false) unlocks it, and releasing
    // it leaves the button locked until the next ChangeState.
    const Step steps[] = {
        {"fixed locked", [](UI::LockedButton& b) { b.SetFixedState(true); }, true},
        {"unlock while fixed", [](UI::LockedButton& b) { b.ChangeState(false); }, true},
        {"fix unlocked while fixed", [](UI::LockedButton& b) { b.SetFixedState(false); }, true},
        {"released", [](UI::LockedButton& b) { b.RemoveFixedState(); }, true},
        {"unlock after release", [](UI::LockedButton& b) { b.ChangeState(false); }, false},
    };
    for (const auto& step : steps)
    {
        step.Do(lockedButton);
        EXPECT_EQ(lockedButton.IsLocked(), step.Locked) << step.What;
        EXPECT_EQ(locked.ActiveSelf(), step.Locked) << step.What;
        EXPECT_EQ(button.Interactable(), !step.Locked) << step.What;
    }
    // The last step left the button unlocked and interactable, so a press on the Engine button has
    // to reach the listener of the LockedButton exactly once.
    int clicks = 0;
    lockedButton.OnClick.AddListener([&clicks] { ++clicks; });
    button.Press();
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, ATwoStateButtonTogglesBeforeItsHandlersRunAndWithoutSpritesChangesOnlyColourAndAlpha)
{
    auto& object = Scene.CreateObject("Sound");
    auto& button = object.AddComponent<Engine::Button>();
    auto& icon = object.CreateChild("Icon").AddComponent<Engine::Image>();
    auto& group = object.AddComponent<Engine::CanvasGroup>();
    UI::TwoStateButton::TwoStateButtonState on{{0, 1, 0, 1}, std::nullopt, std::nullopt, 1};
    UI::TwoStateButton::TwoStateButtonState off{{1, 0, 0, 1}, std::nullopt, std::nullopt, 0.5f};
    UI::TwoStateButton::Views views;
    views.IconImage = &icon;
    views.CanvasGroup = &group;
    auto& toggle = object.AddComponent<UI::TwoStateButton>(on, off, views);
    toggle.Setup(true, true);

    std::vector<bool> seen;
    toggle.OnClick.AddListener([&] { seen.push_back(toggle.IsEnabled()); });
    button.Press();
    button.Press();

    // The button starts enabled, so the first press gives false and the second true. A handler
    // that ran before the toggle would have recorded true, then false.
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    toggle.ChangeState(false);
    EXPECT_EQ(icon.GetColor(), off.TextColor);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
    EXPECT_FALSE(icon.GetSprite().has_value());
}

// Adds one known greeting in eight languages to the widget fixture, so a label can be followed
// from language to language without reading a config file.
class LocalizedTextLabelTest : public WidgetsTest
{
protected:
    LocalizedTextLabelTest()
    {
        // The source is set on the class, not on an object, and has to be in place before
        // Configure. Paths other than the localization table get an empty JSON array, which still
        // parses.
        Cindervault::Storages::ConfigStorage::SetTextSource(
            [](const std::string& path) -> std::string
            {
                if (path.ends_with("/Localization"))
                    return R"([{"key":"greeting","en_US":"Hello","uk_UA":"Pryvit","fr_FR":"Bonjour",)"
                           R"("es_ES":"Hola","de_DE":"Hallo","it_IT":"Ciao","ja_JP":"Konnichiwa","ko_KR":"Annyeong"}])";
                return "[]";
            });
        Texts.Configure();
        Bus.DeclareSignal<Cindervault::GameEvents::LanguageChangedSignal>();
        Container.BindInstance(Texts);
    }
    ~LocalizedTextLabelTest() override
    {
        // Clears the class-wide text source again, otherwise later tests in the same process would
        // read this greeting instead of their own data.
        Texts.Unload();
        Cindervault::Storages::ConfigStorage::SetTextSource({});
    }

    void ChangeLanguage(const char* id)
    {
        // The id has to change before the signal fires, because a label that refreshes on the
        // signal reads the language current at that moment.
        Texts.SetLanguageId(id);
        Bus.Fire(Cindervault::GameEvents::LanguageChangedSignal{});
    }

    Cindervault::Storages::LocalizationConfigStorage Texts;
};

TEST_F(LocalizedTextLabelTest, FollowsTheLanguageAndCatchesUpWhenShownAgain)
{
    auto& object = Scene.CreateObject("Label");
    auto& text = object.AddComponent<Engine::Text>();
    auto& label = object.AddComponent<UI::LocalizedTextLabel>("greeting");
    label.Inject(Container);
    Frame();
    // An assertion that ends the test at once: without loaded texts the comparisons below would
    // say nothing about the label.
    ASSERT_TRUE(Texts.IsLoaded());
    EXPECT_EQ(text.GetText(), "Hello");

    ChangeLanguage("fr_FR");
    EXPECT_EQ(text.GetText(), "Bonjour");

    object.SetActive(false);
    Texts.SetLanguageId("de_DE"); // changed without a signal while the label was hidden
    object.SetActive(true);
    EXPECT_EQ(text.GetText(), "Hallo");
}

TEST(LocalizedFormatTest, BrokenBracesShowTheTextAsItStandsAndAreLogged)
{
    struct Case
    {
        const char* Text;
        const char* Expected;
        bool Logged;
    };
    // Two arguments are passed, so {0} and {1} are valid and {2} is out of range. An unclosed
    // round bracket is plain text and formats normally, while an unclosed brace returns the input
    // unchanged with an error.
    const Case cases[] = {
        {"({0}/{1})", "(3/10)", false}, {"{1} of {0}", "10 of 3", false}, {"({0}/{1}", "(3/10", false},
        {"Gold: {0", "Gold: {0", true}, {"{2} left", "{2} left", true},   {"}{", "}{", true},
    };
    for (const auto& c : cases)
    {
        Engine::LogCapture log;
        EXPECT_EQ(UI::LocalizedFormat::Format(c.Text, 3, 10), c.Expected) << c.Text;
        EXPECT_EQ(log.Count(Engine::LogLevel::Error) > 0, c.Logged) << c.Text;
    }
}

TEST_F(WidgetsTest, ALinkButtonOpensThroughTheLinkRules)
{
    Engine::FakeUrlOpener device;
    UI::LinkOpener opener(device);
    Engine::Container container;
    container.BindInstance(opener);
    Engine::LogCapture log;
    for (const char* link : {"https://example.org/privacy", "file:///etc/passwd", "calc.exe"})
    {
        auto& object = Scene.CreateObject("Link");
        auto& button = object.AddComponent<Engine::Button>();
        object.AddComponent<UI::ButtonLinkOpener>(link).Inject(container);
        button.Press();
    }
    // Of the three links the web address alone reaches the device; the file path and the program
    // name each log one error, hence two.
    EXPECT_EQ(device.Opened, (std::vector<std::string>{"https://example.org/privacy"}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2u);
}

} // namespace
} // namespace UiTests
