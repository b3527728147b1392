/*
 * Renders real card templates with rows from the shipped tables and saves the result as a picture.
 * The callback given to the rig builds, places, injects and initialises each card and collects it
 * in a shared list. After that the test lets frames pass, sets the card images, checks the
 * descriptions and saves.
 */
#include "support/CardPictureRig.h"

#include "engine/ui/Text.h"
#include "game/battle/cards/BattleCardTemplates.h"
#include "game/battle/cards/CardBase.h"
#include "game/foundation/injection/SceneInjector.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

namespace Cards = Cindervault::GameLogic::Cards;
using Builder = Engine::GameObject& (*)(Engine::GameObject&, Engine::AssetCatalog*);

// A hand of three battle cards over a poison, a spell, a weapon and a helmet from the shipped tables.
TEST(BattleCardsPicture, DrawsTheHandAndTheInventoryKinds)
{
    TestSupport::CardPictureRig rig;
    std::vector<Cards::CardBase*> cards;
    ASSERT_TRUE(rig.Start(
        [&](Engine::Application& application, Engine::GameObject& canvas, Engine::Container& container)
        {
            struct Shown
            {
                Builder Build;
                int Id;
                float X, Y;
            };
            using T = Cards::BattleCardTemplates;
            for (const Shown s :
                 {Shown{&T::BuildMemory, 1, -340, -330}, Shown{&T::BuildMemory, 33, 0, -330},
                  Shown{&T::BuildMemory, 26, 340, -330}, Shown{&T::BuildPotion, 1305, -340, 170},
                  Shown{&T::BuildSpell, 1, 0, 170}, Shown{&T::BuildWeapon, 1025, 340, 170}})
            {
                Engine::GameObject& root = s.Build(canvas, &application.Catalog());
                root.Transform().SetAnchoredPosition({s.X, s.Y});
                // Injection has to come before Initialize, which needs the services.
                Cindervault::Installers::SceneInjector::InjectTree(container, root);
                cards.push_back(root.GetComponent<Cards::CardBase>());
                // The returned task is not awaited, so the card's row is read only after a frame
                // has run.
                Engine::Forget(cards.back()->Initialize(s.Id, nullptr));
            }
        }));
    rig.Frames(1);
    ASSERT_EQ(cards.size(), 6u);
    for (Cards::CardBase* card : cards)
    {
        const auto* row = card->GetCardConfig();
        ASSERT_NE(row, nullptr);
        Cindervault::UI::UiArt::Apply(*card->GetWidgets().CardImage, &rig.App.Catalog(),
                                      "card_" + row->image_key, {0.1f, 0.08f, 0.08f, 1});
    }
    // Gives the cards time to finish setting themselves up, so that the descriptions are filled
    // and the picture shows the final state.
    rig.Frames(60);
    for (Cards::CardBase* card : cards)
        EXPECT_FALSE(card->GetWidgets().CardDesc->GetText().empty());
    EXPECT_TRUE(rig.SavePicture("battle_cards.png"));
}

} // namespace
