/*
 * Drives the perks window through a HudRig: a flow test seeds the saved slots and the three
 * offers, opens the window, then taps and advances rig time to look at card faces and widths
 * between the steps. The slots are shared records, so a test that keeps its own pointer sees what
 * the window writes into them. Start has to come before Open, because it builds the rig that the
 * other helpers reach through. The picture test stands apart from the fixture and builds one rig
 * per language.
 */
#include "game/hud/HudRig.h"

#include "game/foundation/signals/PlayerSignals.h"
#include "game/player/perks/PlayerPerksManager.h"
#include "game/ui/args/InfoPopupArgs.h"
#include "game/windows/InfoPopup.h"
#include "game/windows/PlayerPerksWindow.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace HudTesting;
using Cindervault::GlobalEnums::PlayerPerkType;
using Cindervault::GlobalEnums::WindowType;
using Cindervault::SaveLoadLogic::PlayerPerkSaveItem;
using Face = Cindervault::UI::PerkCardFace;

// Returns a shared record instead of a value, so a test can keep one pointer, give another to
// Start, and later read the flag or the perk that the window changed.
std::shared_ptr<PlayerPerkSaveItem> Slot(PlayerPerkType type, int unlockLevel,
                                         bool isNeedShowTransition = false)
{
    auto record = std::make_shared<PlayerPerkSaveItem>();
    record->PerkType = type;
    record->UnlockLevel = unlockLevel;
    record->IsNeedShowTransition = isNeedShowTransition;
    return record;
}

class PlayerPerksWindowFlowTest : public ::testing::Test
{
protected:
    // The default level 1 lies below 5, the lowest unlock level used in these tests, so empty
    // slots come up locked unless a test passes a higher level.
    void Start(std::vector<std::shared_ptr<PlayerPerkSaveItem>> slots, int level = 1)
    {
        WindowRig::Options options;
        // Miser is the percent perk with a fraction, which the rounding test needs; Genius is the
        // flat one.
        options.Tables["PlayerPerks"] = R"([{"perk_type":"Miser","perk_value":7.5,"is_percent_value":true},)"
                                        R"({"perk_type":"Genius","perk_value":2,"is_percent_value":false}])";
        options.Tables["Localization"] =
            TextTable({TextRow("player_perk_type_miser_info", "Prices {0}% lower"),
                       TextRow("player_perk_type_miser", "Miser")});
        auto save = Cindervault::SaveLoadLogic::ProfileSaveData::CreateNew("en_US");
        save.PlayerLevel = level;
        options.Profile = std::move(save);
        Hud = std::make_unique<HudRig>(std::move(options));
        // The slots go into the live save of the finished rig, replacing whatever the new profile
        // held. This has to happen before Open, since the cards are set up from them on opening.
        auto& perks = *Hud->Rig->Save().PerkSaveData;
        perks.AllPerks = std::move(slots);
        // Fixes the offers and their order. The tests rely on Miser being the first card, because
        // the first offer starts out selected.
        Manager().SetRandomPerks({PlayerPerkType::Miser, PlayerPerkType::Genius, PlayerPerkType::Explorer});
    }
    Player::PlayerPerksManager& Manager() { return Hud->Rig->Ioc().Resolve<Player::PlayerPerksManager>(); }
    UI::PlayerPerksWindow& Open()
    {
        // The returned reference stays good after a hide and a second Open: the flip test goes on
        // reading through the one it got first.
        return Hud->Rig->Show<UI::PlayerPerksWindow>(WindowType::PlayerPerksWindow, nullptr, true);
    }
    // Reads one face per card, not per saved slot, so comparing with a list of three also checks
    // the number of cards.
    std::vector<Face> Faces(const UI::PlayerPerksWindow& window)
    {
        std::vector<Face> faces;
        for (int i = 0; i < static_cast<int>(window.GetParts().Perks.size()); ++i)
            faces.push_back(window.FaceOf(i));
        return faces;
    }

    // Null until Start runs, because the rig depends on the slots and the level a test picks.
    std::unique_ptr<HudRig> Hud;
};

TEST_F(PlayerPerksWindowFlowTest, AFreshHeroSeesThreeLockedCardsWithTheirLevels)
{
    Start({Slot(PlayerPerkType::None, 5), Slot(PlayerPerkType::None, 10), Slot(PlayerPerkType::None, 15)});
    auto& window = Open();
    EXPECT_EQ(Faces(window), (std::vector<Face>{Face::Locked, Face::Locked, Face::Locked}));
    // A locked card shows its own slot's unlock level: the second slot opens at 10.
    EXPECT_EQ(window.GetParts().Perks[1].LockLevelText->GetText(), "10");
    EXPECT_TRUE(window.GetParts().InfoContainer->ActiveSelf());
}

TEST_F(PlayerPerksWindowFlowTest, AnOpenedSlotFlipsHalfASecondAfterOpeningAndOnlyOnce)
{
    // Level 5 already opens this slot, but the flag makes the card start with its locked face and
    // turn.
    auto first = Slot(PlayerPerkType::None, 5, true);
    Start({first, Slot(PlayerPerkType::None, 10), Slot(PlayerPerkType::None, 15)}, 5);
    auto& window = Open();
    EXPECT_EQ(window.FaceOf(0), Face::Locked);
    // The flag is cleared as soon as the window opens, not when the flip ends, which is why the
    // reopening below finds nothing left to turn.
    EXPECT_FALSE(first->IsNeedShowTransition);
    // Reads the scale afresh on each call. A flip shrinks X towards the edge and widens it again,
    // so 1 means the card is at rest.
    auto width = [&window] { return window.GetParts().Perks[0].Root->Transform().LocalScale().X; };
    // Opening took the window's own show animation; the flip counts from when the slots were set up.
    Hud->Rig->RunFor(0.05);
    EXPECT_FLOAT_EQ(width(), 1) << "still waiting";
    // The checks fall 0.05, 0.25 and 0.45 seconds after Open returned: waiting, in the narrowing
    // half, and in the widening half. Changing the flip's length or delay moves these windows.
    Hud->Rig->RunFor(0.2);
    EXPECT_LT(width(), 1) << "narrowing to its edge";
    EXPECT_EQ(window.FaceOf(0), Face::Locked);
    Hud->Rig->RunFor(0.2);
    EXPECT_EQ(window.FaceOf(0), Face::Unlocked) << "the new face from the half-way point";
    EXPECT_LT(width(), 1);
    Hud->Rig->RunFor(1);
    EXPECT_FLOAT_EQ(width(), 1);
    EXPECT_EQ(window.FaceOf(0), Face::Unlocked);

    // The hide runs to its end before the window is shown again, so the face below comes from a
    // fresh setup with the flag already false.
    Hud->Rig->Run(Hud->Rig->Manager().HideWindow(WindowType::PlayerPerksWindow));
    Open();
    EXPECT_EQ(window.FaceOf(0), Face::Unlocked) << "no second flip";
}

TEST_F(PlayerPerksWindowFlowTest, AddingFlipsTheCardsToTheOffersWithTheFirstSelectedAndChooseTakesItOnce)
{
    auto first = Slot(PlayerPerkType::None, 5);
    Start({first, Slot(PlayerPerkType::None, 10), Slot(PlayerPerkType::None, 15)}, 5);
    auto& window = Open();
    // Takes the card index because the stagger shows only when two cards are compared at the same
    // moment.
    auto width = [&window](int card)
    { return window.GetParts().Perks[card].Root->Transform().LocalScale().X; };
    Hud->Rig->Tap(window.GetParts().Perks[0].BtnAdd.Get());
    // The cards turn one after another: the first is on its way to its edge, the last still waits.
    Hud->Rig->RunFor(0.15);
    EXPECT_LT(width(0), 1);
    EXPECT_FLOAT_EQ(width(2), 1);
    EXPECT_EQ(Faces(window), (std::vector<Face>{Face::Unlocked, Face::Locked, Face::Locked}))
        << "the old faces until half way";
    EXPECT_FALSE(window.GetParts().BtnChoose->Object().ActiveSelf()) << "nothing chosen before it turns";
    Hud->Rig->RunFor(1);
    // All three cards read Active although two of the slots are still locked: an offer's face does
    // not depend on the hero's level.
    EXPECT_EQ(Faces(window), (std::vector<Face>{Face::Active, Face::Active, Face::Active}));
    EXPECT_FLOAT_EQ(width(2), 1);
    // The first offer is selected without a tap, so the choose button is there at once and the
    // back button is not.
    EXPECT_EQ(window.State().ReplaceToPerk(), PlayerPerkType::Miser);
    EXPECT_TRUE(window.GetParts().BtnChoose->Object().ActiveSelf());
    EXPECT_FALSE(window.GetParts().BtnBack->Object().ActiveSelf());

    // A second tap on the selected offer deselects it: back instead of choose.
    window.OnItemClick(0);
    EXPECT_FALSE(window.GetParts().BtnChoose->Object().ActiveSelf());
    EXPECT_TRUE(window.GetParts().BtnBack->Object().ActiveSelf());
    // Selects Miser again, otherwise the choose button would stay hidden for the tap below.
    window.OnItemClick(0);

    // Counting starts here, so the signals counted are those of choosing. The subscription has to
    // stay in a named variable, as it ends with its scope.
    int changes = 0;
    auto subscription = Hud->Rig->Bus.SubscribeScoped<Cindervault::GameEvents::PlayerPerkChangedSignal>(
        [&changes](const auto&) { ++changes; });
    Hud->Rig->Tap(window.GetParts().BtnChoose.Get());
    // A second press with no time in between. The perk must not be applied twice, so the counter
    // has to stay at 1.
    window.GetParts().BtnChoose->Press();
    EXPECT_EQ(first->PerkType, PlayerPerkType::Miser);
    EXPECT_EQ(changes, 1);
    // The state leaves replacing at once, while the cards still need the second run below to turn
    // back.
    EXPECT_FALSE(window.State().IsReplacing());
    EXPECT_TRUE(window.GetParts().InfoContainer->ActiveSelf());
    Hud->Rig->RunFor(1);
    EXPECT_EQ(window.FaceOf(0), Face::Active) << "back to the slots, the first holding its perk";
    for (int card = 0; card < 3; ++card)
        EXPECT_FLOAT_EQ(width(card), 1);
}

TEST_F(PlayerPerksWindowFlowTest, BackFlipsTheOffersBackToTheSlotsAndTheSameOffersComeAgain)
{
    Start({Slot(PlayerPerkType::None, 5), Slot(PlayerPerkType::None, 10), Slot(PlayerPerkType::None, 15)}, 5);
    auto& window = Open();
    Hud->Rig->Tap(window.GetParts().Perks[0].BtnAdd.Get());
    Hud->Rig->RunFor(1);
    // The first offer starts out selected, so this click deselects it; without that the back
    // button would not be showing.
    window.OnItemClick(0);
    Hud->Rig->Tap(window.GetParts().BtnBack.Get());
    Hud->Rig->RunFor(0.15);
    EXPECT_EQ(window.FaceOf(2), Face::Active) << "the last offer turns last";
    Hud->Rig->RunFor(1);
    EXPECT_EQ(Faces(window), (std::vector<Face>{Face::Unlocked, Face::Locked, Face::Locked}));
    EXPECT_FLOAT_EQ(window.GetParts().Perks[0].Root->Transform().LocalScale().X, 1);
    EXPECT_TRUE(window.GetParts().InfoContainer->ActiveSelf());

    // SetRandomPerks is not called again, so this second round shows that going back keeps the
    // offers.
    Hud->Rig->Tap(window.GetParts().Perks[0].BtnAdd.Get());
    Hud->Rig->RunFor(1);
    EXPECT_EQ(window.State().ReplaceToPerk(), PlayerPerkType::Miser) << "the offers are the same";
}

TEST_F(PlayerPerksWindowFlowTest, APercentPerkOfSevenAndAHalfReadsEight)
{
    Start({Slot(PlayerPerkType::Miser, 5), Slot(PlayerPerkType::None, 10), Slot(PlayerPerkType::None, 15)},
          5);
    auto& window = Open();
    window.OnInfoClick(0);
    Hud->Rig->RunFor(1);
    // The lookup is by window type, so the cast checks that it really is the info popup; the
    // assert stops the test before a null pointer is used.
    auto* info = dynamic_cast<UI::InfoPopup*>(Hud->Rig->Window(WindowType::InfoPopup));
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->IsShown());
    // Rounding applies to percent values alone: 7.5 becomes 8 as a percentage and stays 7.5 as a
    // flat value.
    EXPECT_EQ(UI::PlayerPerksWindow::ShownPerkValue(7.5f, true), 8);
    EXPECT_EQ(UI::PlayerPerksWindow::ShownPerkValue(7.5f, false), 7.5f);
}

TEST_F(PlayerPerksWindowFlowTest, MoreSlotsThanCardsIsLoggedAndOnlySlotsWithACardAreSetUp)
{
    // The fourth slot already holds a perk and would read Active if it took over a card, so three
    // Locked faces show that it was left out.
    Start({Slot(PlayerPerkType::None, 5), Slot(PlayerPerkType::None, 10), Slot(PlayerPerkType::None, 15),
           Slot(PlayerPerkType::Miser, 20)});
    // The capture has to exist before Open, because the error is logged while the slots are set
    // up.
    Engine::LogCapture log;
    auto& window = Open();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Perk saves and perk items count is not equal"));
    EXPECT_EQ(Faces(window), (std::vector<Face>{Face::Locked, Face::Locked, Face::Locked}));
}

// The perks as the player sees them while choosing, with the shipped art and texts: a held perk whose name is
// one long word, offers of one and two words. The pictures go to $CV_WINDOW_PNG_DIR when that is set.
TEST(PlayerPerksWindowPicture, DrawsTheOffers)
{
    for (const char* language : {"en_US", "ja_JP"})
    {
        WindowRig::Options options;
        options.ShippedTables = true;
        options.Picture = true;
        options.Language = language;
        auto save = Cindervault::SaveLoadLogic::ProfileSaveData::CreateNew(language);
        save.PlayerLevel = 5;
        options.Profile = std::move(save);
        HudRig hud(std::move(options));
        // At level 5 the first slot holds its perk and the other two are locked, so the slots
        // picture has both kinds of card.
        hud.Rig->Save().PerkSaveData->AllPerks = {Slot(PlayerPerkType::HeavyWeight, 5),
                                                  Slot(PlayerPerkType::None, 10),
                                                  Slot(PlayerPerkType::None, 15)};
        auto& manager = hud.Rig->Ioc().Resolve<Player::PlayerPerksManager>();
        manager.SetRandomPerks(
            {PlayerPerkType::DivineBlessing, PlayerPerkType::Stocktaking, PlayerPerkType::Explorer});
        auto& window = hud.Rig->Show<UI::PlayerPerksWindow>(WindowType::PlayerPerksWindow, nullptr, true);
        // Lets the opening finish, so the picture does not catch the window half way through its
        // animation.
        hud.Rig->RunFor(1);
        EXPECT_TRUE(hud.Rig->Picture(std::string("PlayerPerksWindow_slots_") + language));
        window.StartPerkReplacement(0);
        hud.Rig->RunFor(1);
        // The stage and the language are both part of the name, so the four pictures do not
        // overwrite each other.
        EXPECT_TRUE(hud.Rig->Picture(std::string("PlayerPerksWindow_offers_") + language));
    }
}

} // namespace
