/*
 * Checks the window that lays out the cards of a pile, one card for each entry. The cards come
 * from a pool that the fixture creates in the application's scene and binds while the rig is being
 * built, so it is ready before any window opens. Open shows a pile and lets it fill, and Ids reads
 * the spawned cards back in order for comparison with the list that was asked for.
 */
#include "support/WindowRig.h"

#include "game/battle/cards/BattleCardTemplates.h"
#include "game/battle/cards/CardViewTemplate.h"
#include "game/battle/cards/CardsPoolManager.h"
#include "game/data/libraries/CardBackgroundsLibrary.h"
#include "game/data/libraries/CardsLibrary.h"
#include "game/data/libraries/MemoryImagesLibrary.h"
#include "game/windows/PileCardsWindow.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace WindowTesting;
namespace UI = Cindervault::UI;
namespace Cards = Cindervault::GameLogic::Cards;
using Cindervault::GlobalEnums::CardType;

class PileCardsWindowTest : public ::testing::Test
{
protected:
    PileCardsWindowTest()
    {
        Config.ShippedTables = true;
        // The battle cards' art.
        Config.WithLibrary<Cindervault::Libraries::CardBackgroundsLibrary>()
            .WithLibrary<Cindervault::Libraries::CardsLibrary>()
            .WithLibrary<Cindervault::Libraries::MemoryImagesLibrary>();
        // Runs for every rig made from Config, so Pool is pointed at the new application's pool
        // each time.
        Config.Setup = [this](Engine::Application& app)
        {
            Engine::Container& ioc = app.GetContainer();
            // The catalog binding and the card templates are added only if absent, to avoid a
            // second registration. The Memory template's key stands for the whole set in that
            // check.
            if (!ioc.HasBinding<Engine::AssetCatalog>())
                ioc.BindInstance(app.Catalog());
            if (!app.Catalog().HasTemplate(Cards::CardViewTemplate::TemplateKey(CardType::Memory)))
                Cards::BattleCardTemplates::Register(app.Catalog());
            Engine::GameObject& poolObject = app.GetScene().CreateObject("CardsPool");
            // The scene object owns the component; Pool only points to it and is stale once the
            // rig is reset.
            Pool = &poolObject.AddComponent<Cards::CardsPoolManager>();
            Pool->Inject(ioc);
            // Unused cards get a parent under the pool's own object. This and the injection come
            // before the pool is bound, so whoever resolves it finds it ready.
            Pool->SetUnusedCardsContainer(&poolObject.CreateChild("Unused"));
            ioc.BindInstance(*Pool);
        };
        Rig = std::make_unique<WindowRig>(Config);
    }

    UI::PileCardsWindow& Open(const std::vector<int>& pile)
    {
        auto& window = Rig->Show<UI::PileCardsWindow>(
            WindowType::PileCardsWindow,
            std::make_shared<UI::PileCardsWindowArgs>("label_draw_pile_title", "label_draw_pile_tip", pile));
        // Cards come in over several frames, so the window is given a second before anyone counts
        // them.
        Rig->RunFor(1);
        return window;
    }
    static std::vector<int> Ids(const UI::PileCardsWindow& window)
    {
        std::vector<int> ids;
        for (const auto* card : window.SpawnedCards())
            ids.push_back(card->CardId());
        return ids;
    }

    WindowRig::Options Config;
    Cards::CardsPoolManager* Pool = nullptr;
    std::unique_ptr<WindowRig> Rig;
};

TEST_F(PileCardsWindowTest, APileShowsOneCardPerEntryAndAnEmptyPileSaysSo)
{
    struct Case
    {
        const char* Name;
        std::vector<int> Pile;
    };
    // All cases share one rig, so the later ones also test reopening: after {1, 1, 1} the pile
    // {1000, 1} must show two cards, not five.
    const Case cases[] = {{"empty", {}}, {"one id three times", {1, 1, 1}}, {"reopened", {1000, 1}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        auto& window = Open(c.Pile);
        ASSERT_TRUE(window.IsShown());
        EXPECT_EQ(window.GetParts().EmptyText->ActiveSelf(), c.Pile.empty());
        // Compares order and repeats too: three entries with one id need three separate cards.
        EXPECT_EQ(Ids(window), c.Pile);
        EXPECT_EQ(window.GetParts().TitleText->GetText(), Rig->Texts.GetText("label_draw_pile_title"));
        Rig->Tap(window.GetParts().CloseButton.Get());
        Rig->RunFor(1);
        EXPECT_FALSE(window.IsShown());
        EXPECT_TRUE(window.SpawnedCards().empty());
    }
}

TEST_F(PileCardsWindowTest, APileThatChangesWhileTheCardsComeInLeavesTheWindowAsItWasAsked)
{
    std::vector<int> pile{1, 1000, 1001, 1002};
    // Started without waiting, and then run for a single frame, so that the pile changes while the
    // show is still under way.
    auto done = Rig->Start(Rig->Manager().ShowWindow(
        WindowType::PileCardsWindow,
        std::make_shared<UI::PileCardsWindowArgs>("label_draw_pile_title", "label_draw_pile_tip", pile)));
    Rig->Frames(1);
    // A draw and a reshuffle while the window fills.
    pile.erase(pile.begin());
    // The local pile is now 1000, 1001, 1002 and six times 1, nine entries in all, yet the window
    // must show the four it was asked for.
    pile.insert(pile.end(), {1, 1, 1, 1, 1, 1});
    Rig->RunFor(2);
    auto* window = dynamic_cast<UI::PileCardsWindow*>(Rig->Window(WindowType::PileCardsWindow));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Ids(*window), (std::vector<int>{1, 1000, 1001, 1002}));
}

TEST_F(PileCardsWindowTest, ThePictureShowsAGridOfCards)
{
    for (const char* language : {"en_US", "ja_JP"})
    {
        // The old application is released before the new one is built, since building it runs the
        // setup again and replaces Pool.
        Rig.reset();
        Config.Picture = true;
        Config.Language = language;
        Rig = std::make_unique<WindowRig>(Config);
        const std::vector<int> pile{1, 1000, 1001, 1002, 1003, 1};
        Open(pile);
        Rig->Frames(2);
        EXPECT_TRUE(Rig->Picture(std::string("pile_cards_") + language));
    }
}

} // namespace
