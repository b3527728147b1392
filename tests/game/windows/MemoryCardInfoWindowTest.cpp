/*
 * Checks a window that shows one enlarged memory card on top of whatever window is already active.
 * Boot builds a rig from the stored options, and the tests then open the window through the rig
 * and compare it with the manager's active window. The point to keep is that this view opens and
 * closes without ever becoming the active window itself.
 */
#include "support/WindowRig.h"

#include "game/battle/cards/CardMemory.h"
#include "game/battle/cards/IDraggableCard.h"
#include "game/data/libraries/CardBackgroundsLibrary.h"
#include "game/data/libraries/MemoryImagesLibrary.h"
#include "game/ui/args/InfoPopupArgs.h"
#include "game/ui/args/MemoryCardInfoWindowArgs.h"
#include "game/windows/InfoPopup.h"
#include "game/windows/MemoryCardInfoWindow.h"

#include <memory>

namespace
{

using namespace WindowTesting;
namespace UI = Cindervault::UI;

class MemoryCardInfoWindowTest : public ::testing::Test
{
protected:
    MemoryCardInfoWindowTest() { Boot(); }
    // Can be called again within a test to start over in another language. The old rig is released
    // first; otherwise the new application would be built while the old one was still alive.
    void Boot(const char* language = "en_US", bool picture = false)
    {
        Rig.reset();
        Config.ShippedTables = true;
        Config.Language = language;
        Config.Picture = picture;
        Config.WithLibrary<Cindervault::Libraries::CardBackgroundsLibrary>()
            .WithLibrary<Cindervault::Libraries::MemoryImagesLibrary>();
        Rig = std::make_unique<WindowRig>(Config);
    }

    WindowRig::Options Config;
    std::unique_ptr<WindowRig> Rig;
};

TEST_F(MemoryCardInfoWindowTest, OpensOverTheActiveWindowAndItsBackButtonLeavesThatWindowActive)
{
    auto& popup =
        Rig->Show<UI::InfoPopup>(WindowType::InfoPopup, std::make_shared<UI::InfoPopupArgs>("Text"));
    ASSERT_EQ(Rig->Manager().ActiveWindow(), &popup);

    // With ignoreActive set, the view may open while the popup is active, and the popup keeps that
    // place, as the checks before and after closing show.
    auto& view = Rig->Show<UI::MemoryCardInfoWindow>(WindowType::MemoryCardInfoWindow,
                                                     std::make_shared<UI::MemoryCardInfoWindowArgs>(1000),
                                                     /*ignoreActive*/ true);
    Rig->RunFor(1);
    ASSERT_TRUE(view.IsShown());
    const auto& card = *view.GetParts().Card;
    EXPECT_EQ(card.CardId(), 1000);
    EXPECT_FALSE(card.DraggableController()->IsDraggable()) << "the enlarged card is a picture";
    EXPECT_EQ(Rig->Manager().ActiveWindow(), &popup);

    Rig->Tap(view.GetParts().BackButton.Get());
    Rig->RunFor(1);
    EXPECT_FALSE(view.IsShown());
    EXPECT_TRUE(popup.IsShown());
    EXPECT_EQ(Rig->Manager().ActiveWindow(), &popup) << "closing the view leaves the window under it active";
}

TEST_F(MemoryCardInfoWindowTest, AnotherRecordIsLoggedAndShowsNothing)
{
    // Created before the show so that the message logged during it is caught.
    Engine::LogCapture log;
    auto& view = Rig->Show<UI::MemoryCardInfoWindow>(WindowType::MemoryCardInfoWindow,
                                                     std::make_shared<UI::InfoPopupArgs>("Text"), true);
    // A refused record still leaves a window object to ask; it is just not shown.
    EXPECT_FALSE(view.IsShown());
    EXPECT_TRUE(log.Contains("[MemoryCardInfoWindow] Wrong args!"));
}

TEST_F(MemoryCardInfoWindowTest, DrawsTheEnlargedCardInEnglishAndFrench)
{
    for (const char* language : {"en_US", "fr_FR"})
    {
        // The constructor has already booted a rig without pictures, so each language, English
        // included, needs a new one with pictures on.
        Boot(language, true);
        Rig->Show<UI::MemoryCardInfoWindow>(WindowType::MemoryCardInfoWindow,
                                            std::make_shared<UI::MemoryCardInfoWindowArgs>(1000), true);
        Rig->RunFor(1);
        EXPECT_TRUE(Rig->Picture(std::string("MemoryCardInfoWindow_") + language));
    }
}

} // namespace
