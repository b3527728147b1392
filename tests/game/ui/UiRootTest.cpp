/*
 * Builds the complete UI root from the real asset folder, then checks the order and parenting of
 * its layers and that a message key ends up in a visible toast.
 */
#include "UiTestSupport.h"

#include "engine/assets/TextResources.h"
#include "engine/ui/Canvas.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/foundation/signals/UISignals.h"
#include "game/ui/OverlayManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiRoot.h"
#include "support/TestSupport.h"

namespace UiTests
{
namespace
{

namespace UI = Cindervault::UI;

class UiRootTest : public UiFixture
{
protected:
    UiRootTest()
    {
        // Set before any test body runs, because BuildUiRoot and the toast template depend on
        // resources under this folder.
        Engine::TextResources::SetRoot(TestSupport::SourceDir() / "assets");
        Container.BindInstance(Texts);
    }

    // Bound without loading any texts, which is why the toast is expected to show its key.
    Cindervault::Storages::LocalizationConfigStorage Texts;
};

TEST_F(UiRootTest, BuildsTheLayersBackToFrontAndShowsAToastByKey)
{
    const UI::UiRoot ui = UI::BuildUiRoot(Scene, Container);
    ASSERT_NE(ui.Canvas, nullptr);
    EXPECT_EQ(ui.TableLayer->GetSiblingIndex(), 0);
    // A higher sibling index draws later, so overlays such as the toast appear above windows.
    EXPECT_LT(ui.WindowLayer->GetSiblingIndex(), ui.OverlayLayer->GetSiblingIndex());
    EXPECT_EQ(ui.Blocker->Parent(), ui.WindowLayer);
    EXPECT_FALSE(ui.Blocker->ActiveSelf());

    Frame();
    ui.ShowFloatingMessage("floating_message_backpack_full");
    auto* controller = ui.Overlay->GetFloatingMessageController();
    ASSERT_NE(controller, nullptr) << "the toast template comes from the catalog";
    EXPECT_TRUE(controller->IsShowing());
    EXPECT_EQ(controller->MessageText()->GetText(), "floating_message_backpack_full")
        << "without texts the key itself shows";
    EXPECT_TRUE(Catalog.HasTemplate("template_floating_message"));
}

} // namespace
} // namespace UiTests
