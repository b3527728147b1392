/*
 * Renders cards through a full application rig, once to save a picture and once to measure text.
 * Cards are built and injected inside the rig's start callback, where the canvas and container are
 * at hand, and are inspected after it returns. Setup tasks are started without being awaited, so
 * the picture test runs a frame before it reads the rows. The second test asks the text layout
 * directly and needs no picture.
 */
#include "support/CardPictureRig.h"

#include "engine/ui/Text.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/cards/CardPriceContainer.h"
#include "game/battle/cards/CardViewTemplate.h"
#include "game/battle/monsters/CardMonster.h"
#include "game/battle/monsters/MonsterCardTemplate.h"
#include "game/foundation/injection/SceneInjector.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

namespace Cards = Cindervault::GameLogic::Cards;
using Cindervault::GlobalEnums::CardType;
using Cindervault::GlobalEnums::ResourceType;

// Adds nothing to CardBase but a type of its own, so one class can show weapon, armour and monster
// rows alike.
class PictureCard : public Cards::CardBase
{
public:
    using CardBase::CardBase;
};

// A spread of cards on a room's floor as the player sees them.
TEST(CardPicture, DrawsFinishedCards)
{
    TestSupport::CardPictureRig rig;
    std::vector<PictureCard*> cards;
    ASSERT_TRUE(rig.Start(
        [&](Engine::Application& application, Engine::GameObject& canvas, Engine::Container& container)
        {
            struct Shown
            {
                CardType Type;
                int Id;
                float X, Y;
            };
            // Two rows of three: x is -340, 0 or 340, and y is -330 or 170. The order matters,
            // since a card is picked by its index further down.
            for (const Shown s :
                 {Shown{CardType::Weapon, 0, -340, -330}, Shown{CardType::Weapon, 1025, 0, -330},
                  Shown{CardType::Armor, 1026, 340, -330}, Shown{CardType::Monster, 1, -340, 170},
                  Shown{CardType::Monster, 27, 0, 170}, Shown{CardType::Armor, 1000, 340, 170}})
            {
                Engine::GameObject& root =
                    Cards::CardViewTemplate::Build<PictureCard>(canvas, s.Type, &application.Catalog());
                root.Transform().SetAnchoredPosition({s.X, s.Y});
                Cindervault::Installers::SceneInjector::InjectTree(container, root);
                cards.push_back(root.GetComponent<PictureCard>());
                const auto id = s.Id;
                // The callback cannot wait for the setup, so the task is let go here and finishes
                // as the rig runs its frames.
                Engine::Forget(cards.back()->Initialize(id, nullptr));
            }
        }));
    rig.Frames(1);
    ASSERT_EQ(cards.size(), 6u);
    for (PictureCard* card : cards)
    {
        const auto* row = card->GetCardConfig();
        // Stops the test if a setup has not found its row by now; the lines below read the row
        // through this pointer.
        ASSERT_NE(row, nullptr);
        Cindervault::UI::UiArt::Apply(*card->GetWidgets().CardImage, &rig.App.Catalog(),
                                      "card_" + row->image_key, {0.1f, 0.08f, 0.08f, 1});
        // The row's own type decides what is added. Weapons get a rarity and a visible price,
        // armour gets a rarity alone, and monster rows match neither cast and keep the plain look.
        if (const auto* weapon = dynamic_cast<const Cindervault::Storages::Datas::CardWeaponConfigData*>(row))
        {
            Cards::CardViewTemplate::SetRarity(*card, weapon->rarity_type, &rig.App.Catalog());
            card->GetCardPriceContainer()->Configure(ResourceType::Gold, weapon->price);
            card->GetCardPriceContainer()->ChangeVisibility(true, false);
        }
        if (const auto* armor = dynamic_cast<const Cindervault::Storages::Datas::CardArmorConfigData*>(row))
            Cards::CardViewTemplate::SetRarity(*card, armor->rarity_type, &rig.App.Catalog());
    }
    // Index 4 is the fifth entry of the list above, monster 27 in the middle column, so the
    // picture also has a selected card.
    cards[4]->ShowSelection({1.0f, 0.55f, 0.2f, 0.6f});
    rig.Frames(60);
    for (PictureCard* card : cards)
        EXPECT_FALSE(card->GetWidgets().CardTitle->GetText().empty());

    // The test checks that the file was written; whether the cards look right is for a person to
    // judge from the picture.
    EXPECT_TRUE(rig.SavePicture("cards.png"));
}

// Prices and a late monster's attack and defence run to thousands and beyond: each stays on one line
// inside its badge (wrapped, the suffix fell below it).
TEST(CardPicture, LargeNumbersStayOnOneLineInTheirBadges)
{
    TestSupport::CardPictureRig rig;
    // Filled inside the start callback and used after it, so both are checked for null once the
    // rig is running.
    PictureCard* card = nullptr;
    Cindervault::GameLogic::CardMonster* monster = nullptr;
    ASSERT_TRUE(rig.Start(
        [&](Engine::Application& application, Engine::GameObject& canvas, Engine::Container& container)
        {
            Engine::GameObject& root =
                Cards::CardViewTemplate::Build<PictureCard>(canvas, CardType::Weapon, &application.Catalog());
            Cindervault::Installers::SceneInjector::InjectTree(container, root);
            card = root.GetComponent<PictureCard>();
            Engine::Forget(card->Initialize(1025, nullptr));
            // The monster is neither injected nor initialized, because the test needs just its
            // attack and defence texts and writes the values itself.
            Engine::GameObject& monsterRoot =
                Cindervault::GameLogic::MonsterCardTemplate::BuildMonster(canvas, &application.Catalog(), {});
            monster = monsterRoot.GetComponent<Cindervault::GameLogic::CardMonster>();
        }));
    ASSERT_NE(card, nullptr);
    ASSERT_NE(monster, nullptr);
    auto& badge = *card->GetCardPriceContainer();
    // The argument includes inactive objects, so the text is found although the badge has not been
    // shown yet.
    auto* price = badge.Object().GetComponentInChildren<Engine::Text>(true);
    ASSERT_NE(price, nullptr);
    badge.ChangeVisibility(true, false);
    // The values grow from two characters to seven, so the last one is the tightest fit for a
    // badge.
    for (const char* value : {"50", "8.05K", "1.13M", "123.45M"})
    {
        SCOPED_TRACE(value);
        badge.Configure(ResourceType::Gold, value);
        const auto& widgets = monster->GetMonsterWidgets();
        for (Engine::Text* text : {price, widgets.AtkText, widgets.DefText})
        {
            ASSERT_NE(text, nullptr);
            // The price text was already set by Configure, which keeps that path under test; the
            // two monster texts are written by hand.
            if (text != price)
                text->SetText(value);
            // Lays the text out at once, so the result belongs to the value just set and not to
            // the one from the round before.
            const auto& layout = text->ForceMeshUpdate();
            EXPECT_EQ(text->GetText(), value);
            EXPECT_EQ(layout.Lines.size(), 1u) << text->Object().Parent()->Name();
            // A separate check from the line count, because a single line can still be too wide
            // for its badge.
            EXPECT_TRUE(layout.Fits);
        }
    }
}

} // namespace
