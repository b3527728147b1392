/*
 * Opens the boss trade window in a test rig, drops cards on it by direct calls and checks the
 * count it hands back, its progress bar and the panels left showing after it closes. Boot prepares
 * the scene and builds the rig, Open shows the window with a callback that stores the count in
 * Given, and a tap on the OK button sets that callback off. The constructor boots a default rig,
 * and a test that needs another language or a picture boots again before opening the window.
 */
#include "support/WindowRig.h"

#include "game/battle/zones/DragAndDropManager.h"
#include "game/battle/zones/DraggableCardPlaceholder.h"
#include "game/battle/zones/DropZoneBossTrade.h"
#include "game/data/libraries/JunkImagesLibrary.h"
#include "game/ui/UIPanel.h"
#include "game/ui/args/BossTradeWindowArgs.h"
#include "game/windows/BossTradeWindow.h"

#include <memory>
#include <optional>

namespace
{

using namespace WindowTesting;
namespace UI = Cindervault::UI;
using Cindervault::GlobalEnums::CardType;
using Cindervault::GlobalEnums::PanelType;

class BossTradeWindowTest : public ::testing::Test
{
protected:
    BossTradeWindowTest() { Boot(); }
    // Replaces the rig, so references to windows of the previous one end here. The options are
    // kept in a member and their fields set again on each call.
    void Boot(const char* language = "en_US", bool picture = false)
    {
        Rig.reset();
        Config.ShippedTables = true;
        Config.Language = language;
        Config.Picture = picture;
        Config.WithLibrary<Cindervault::Libraries::JunkImagesLibrary>();
        // This runs against the application the rig creates, which lets the manager and the panel
        // templates be in place before a window is opened.
        Config.Setup = [](Engine::Application& app)
        {
            // The tray registers with the scene's drag-and-drop manager.
            Engine::GameObject& managerObject = app.GetScene().CreateObject("DragAndDrop");
            Engine::GameObject& idle = managerObject.CreateChild("PlaceholderParent");
            // The placeholder is made first because the manager's constructor takes it; it starts
            // inactive, with no card being dragged.
            auto* placeholder =
                &idle.CreateChild("Placeholder")
                     .AddComponent<Cindervault::GameLogic::DraggableCardPlaceholder>(&idle, nullptr);
            placeholder->Object().SetActive(false);
            auto& manager =
                managerObject.AddComponent<Cindervault::GameLogic::DragAndDropManager>(placeholder);
            app.GetContainer().BindInstance(manager);
            manager.Inject(app.GetContainer());
            // Plain panels stand in for the HUD's, so that which of them show can be read.
            for (PanelType panel :
                 {PanelType::TopPlayerPanel, PanelType::BattleCardsPanel, PanelType::BottomCardsPanel})
                app.Catalog().RegisterTemplate<Engine::GameObject&(Engine::GameObject&)>(
                    UI::UiSceneSettings::DefaultPanelTemplateKey(panel),
                    Cindervault::Utils::ObjectTemplate(
                        [panel](Engine::GameObject& parent) -> Engine::GameObject&
                        {
                            Engine::GameObject& object =
                                parent.CreateChild(Cindervault::GlobalEnums::ToString(panel));
                            object.AddComponent<UI::UIPanel>().PanelType = panel;
                            return object;
                        }));
        };
        Rig = std::make_unique<WindowRig>(Config);
    }

    // The callback writes to the fixture, so a test can read the count as soon as OK has been
    // tapped.
    UI::BossTradeWindow& Open(int maxCards)
    {
        auto args = std::make_shared<UI::BossTradeWindowArgs>("The Warden", maxCards, CardType::Junk, JunkId,
                                                              [this](int given) { Given = given; });
        return Rig->Show<UI::BossTradeWindow>(WindowType::BossTradeWindow, args);
    }

    static constexpr int JunkId = 1;
    WindowRig::Options Config;
    std::unique_ptr<WindowRig> Rig;
    // Empty means the callback has not run, which a plain int could not tell apart from a trade of
    // zero cards.
    std::optional<int> Given;
};

TEST_F(BossTradeWindowTest, OkHandsOverTheCountEvenPastAFullBarAndTheTrayTakesOnlyTheWantedKind)
{
    struct Case
    {
        int Dropped;
        int MaxCards;
        float Bar;
    };
    // No cards, more than wanted, and fewer than wanted. With 5 dropped and 3 wanted the bar stops
    // at 3 while the callback still gets 5; with none dropped the callback still runs and gets 0.
    for (const Case c : {Case{0, 3, 0}, Case{5, 3, 3}, Case{2, 3, 2}})
    {
        SCOPED_TRACE(c.Dropped);
        // The cases share one rig, so the last answer is cleared; otherwise it could pass for this
        // case's callback.
        Given.reset();
        auto& window = Open(c.MaxCards);
        ASSERT_TRUE(window.IsShown());
        const auto& parts = window.GetParts();
        // The shipped wording is not fixed here, so the check looks just for the boss name passed
        // in by Open.
        EXPECT_NE(parts.GratitudeText->GetText().find("The Warden"), std::string::npos);
        EXPECT_FALSE(parts.TargetItemName->GetText().empty());
        EXPECT_TRUE(parts.BossTradeZone->IsCardSupported(CardType::Junk));
        EXPECT_FALSE(parts.BossTradeZone->IsCardSupported(CardType::Weapon)) << "another kind is refused";
        // Calling the handler directly counts a card without a drag, so the zone's choice of kinds
        // is checked separately above.
        for (int i = 0; i < c.Dropped; ++i)
            window.OnCardDropped();
        EXPECT_FLOAT_EQ(parts.GratitudeSlider->Value(), c.Bar);
        EXPECT_FLOAT_EQ(parts.GratitudeSlider->MaxValue(), static_cast<float>(c.MaxCards));
        Rig->Tap(parts.OkButton.Get());
        // Read before time is run on: the count is handed over during the tap, not after the
        // window has finished hiding.
        ASSERT_TRUE(Given.has_value());
        EXPECT_EQ(*Given, c.Dropped);
        // The count is back at zero at once, so the next case opened in this rig does not start
        // from this one's cards.
        EXPECT_EQ(window.CurrentGivenCards(), 0);
        // Gives the window time to finish hiding before its state and the panels are read.
        Rig->RunFor(1);
        EXPECT_FALSE(window.IsShown());
        EXPECT_FALSE(Rig->Manager().IsUiWindowShowed())
            << "the window is no longer active when the boss answers";
        EXPECT_TRUE(Rig->Manager().IsPanelActive(PanelType::TopPlayerPanel));
        EXPECT_TRUE(Rig->Manager().IsPanelActive(PanelType::BattleCardsPanel));
        EXPECT_FALSE(Rig->Manager().IsPanelActive(PanelType::BottomCardsPanel));
    }
}

TEST_F(BossTradeWindowTest, DrawsTheTradeInEnglishAndFrench)
{
    for (const char* language : {"en_US", "fr_FR"})
    {
        Boot(language, true);
        auto& window = Open(3);
        // Two of three cards leave the bar partly filled in the picture.
        window.OnCardDropped();
        window.OnCardDropped();
        Rig->RunFor(1);
        EXPECT_TRUE(Rig->Picture(std::string("BossTradeWindow_") + language));
    }
}

} // namespace
