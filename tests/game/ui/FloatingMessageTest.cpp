/*
 * Checks the toast queue of the overlay: messages appear one at a time, and a repeat of the one
 * just shown is dropped. Requests enter through OverlayManager, either directly or through its
 * service interface, and the view they end up in is created on a later frame. Watch samples that
 * view frame by frame and turns it into a list of toasts with start times, which the queue test
 * compares with its table.
 */
#include "UiTestSupport.h"

#include "engine/ui/Canvas.h"
#include "game/foundation/modules/IFloatingMessageService.h"
#include "game/ui/OverlayManager.h"
#include "game/ui/UiTemplates.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace UiTests
{
namespace
{

namespace UI = Cindervault::UI;
using ::testing::ElementsAreArray;

class FloatingMessageTest : public UiFixture
{
protected:
    // One toast lasts exactly one second.
    static constexpr double Toast = 1.0;

    // The three phases add up to 0.25 + 0.5 + 0.25 = 1 s, the Toast constant; change them
    // together. Settings must be filled before the template is made from them.
    FloatingMessageTest()
    {
        Settings.ShowPhaseDuration = 0.25f;
        Settings.ShowIntervalDuration = 0.5f;
        Settings.HidePhaseDuration = 0.25f;
        Engine::GameObject& root = Scene.CreateObject("UiRoot");
        root.AddComponent<Engine::Canvas>();
        Overlay = &root.CreateChild("Overlay").AddComponent<UI::OverlayManager>();
        Overlay->SetFloatingMessageTemplate(UI::UiTemplates::FloatingMessage(nullptr, Settings));
        Overlay->Inject(Container);
    }

    // Dereferences the controller, so call it once a frame has run and the overlay reports ready.
    UI::FloatingMessageController& Controller() { return *Overlay->GetFloatingMessageController(); }

    struct Shown
    {
        std::string Text;
        double At;
    };
    // Runs until the toast view has been idle for a while, noting each toast as it starts.
    std::vector<Shown> Watch(double seconds)
    {
        std::vector<Shown> shown;
        const double start = Clock.Time();
        std::string previous;
        bool wasShowing = false;
        for (int i = 0; i < static_cast<int>(seconds / Step); ++i)
        {
            const bool showing = Controller().IsShowing();
            const std::string text = Controller().MessageText()->GetText();
            // A start is either the view going from idle to showing or the text changing while it
            // shows. The second part is needed for queued toasts, which may follow with no idle
            // frame between them.
            if (showing && (!wasShowing || text != previous))
                shown.push_back({text, Clock.Time() - start});
            previous = text;
            wasShowing = showing;
            Frame();
        }
        return shown;
    }

    UI::FloatingMessageSettings Settings;
    UI::OverlayManager* Overlay = nullptr;
};

// DuringFirst holds what is requested while the toast "A" is on screen; Expected is the full
// sequence, that first one included.
struct QueueCase
{
    const char* Name;
    std::vector<std::string> DuringFirst;
    std::vector<std::string> Expected;
};

class FloatingMessageQueueTest : public FloatingMessageTest, public ::testing::WithParamInterface<QueueCase>
{
};

TEST_P(FloatingMessageQueueTest, MessagesFollowOneAnotherAndARepeatOfTheOneJustShownIsDropped)
{
    Frame();
    ASSERT_TRUE(Overlay->IsReady());
    Overlay->ShowFloatingMessage("A");
    // No frame runs between these calls, so they all meet the first toast still showing and have
    // to wait in the queue.
    for (const auto& message : GetParam().DuringFirst)
        Overlay->ShowFloatingMessage(message);

    // One toast length more than expected, so that a surplus toast would be caught and the view
    // has time to go idle before the last checks.
    const auto shown = Watch(Toast * (GetParam().Expected.size() + 1));

    std::vector<std::string> texts;
    for (const auto& s : shown)
        texts.push_back(s.Text);
    EXPECT_THAT(texts, ElementsAreArray(GetParam().Expected));
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_NEAR(shown[i].At, Toast * static_cast<double>(i), 2 * Step) << "each toast gets its full time";
    EXPECT_FALSE(Controller().IsShowing());
    EXPECT_EQ(Controller().PendingCount(), 0u);
}

// In RepeatsAmongOthers, the two repeats after "A" are dropped, "B" is shown, and the last "A" is
// kept because the toast before it is now "B".
INSTANTIATE_TEST_SUITE_P(
    Cases, FloatingMessageQueueTest,
    ::testing::Values(QueueCase{"RepeatsAmongOthers", {"A", "A", "B", "A"}, {"A", "B", "A"}},
                      QueueCase{"OnlyARepeat", {"A"}, {"A"}}, QueueCase{"OneOther", {"B"}, {"A", "B"}},
                      QueueCase{"ThreeOthers", {"B", "C", "D"}, {"A", "B", "C", "D"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(FloatingMessageTest, AToastSlidesAndFadesInRestsAndLeaves)
{
    Frame();
    auto& rect = Controller().Object().Transform();
    auto* group = Controller().Object().GetComponent<Engine::CanvasGroup>();
    Overlay->ShowFloatingMessage("Backpack full");
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().Y, Settings.StartPosY);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);

    // 0.5 s is in the middle of the rest, which lasts from 0.25 to 0.75 s; the next 0.55 s lead to
    // 1.05 s, just past the end.
    RunFor(0.5);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().Y, Settings.ShowPosY);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    RunFor(0.55);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().Y, Settings.EndPosY);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
}

TEST_F(FloatingMessageTest, AMessageAskedForBeforeTheViewExistsIsShownOnceItDoes)
{
    // No frame has run yet, so there is no view; the overlay has to hold the message until there
    // is one.
    Overlay->ShowFloatingMessage("Too early");
    ASSERT_FALSE(Overlay->IsReady());
    Frame();
    ASSERT_TRUE(Overlay->IsReady());
    EXPECT_TRUE(Controller().IsShowing());
    EXPECT_EQ(Controller().MessageText()->GetText(), "Too early");
}

TEST_F(FloatingMessageTest, TheServiceModulesReachTheToastsThroughTheirInterface)
{
    using Cindervault::Utils::Modules::IFloatingMessageService;
    // The overlay is bound under the interface, so the service modules can ask for toasts without
    // knowing the UI class.
    Container.BindInstance(*Overlay).As<IFloatingMessageService>();
    auto& service = Container.Resolve<IFloatingMessageService>();
    service.ShowFloatingMessage("Purchase failed");
    Frame();
    ASSERT_TRUE(Overlay->IsReady());
    EXPECT_EQ(Controller().MessageText()->GetText(), "Purchase failed");
    service.ShowFloatingMessage("Restored");
    EXPECT_EQ(Controller().PendingCount(), 1u) << "queued behind the toast on screen";
}

} // namespace
} // namespace UiTests
