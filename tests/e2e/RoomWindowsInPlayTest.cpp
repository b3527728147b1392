// The rooms whose content is a window, in the assembled game by injected touches from a prepared save on
// dungeon level 1: the campfire refilling over game time and left by its arrows, the altar paid with gold
// after a gold purchase, and the merchant met in his room, his card bought, dragged into the backpack and
// the room left.
#include "GameStart.h"
#include "RoomsWalk.h"

#include "engine/storage/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/zones/DropZoneController.h"
#include "game/data/GeneralConfigStorage.h"
#include "game/dungeon/RoomArrowController.h"
#include "game/dungeon/RoomsManager.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/PlayerPrefsExtensions.h"
#include "game/foundation/PrefsNames.h"
#include "game/hud/BottomCardsPanel.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/save/ProfileSaveData.h"
#include "game/player/save/TutorialType.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/player/vitals/PlayerAttributeManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/args/NpcMerchantShopWindowArgs.h"
#include "game/windows/AltarWindow.h"
#include "game/windows/CampfireWindow.h"
#include "game/windows/ConfirmationWindow.h"
#include "game/windows/DialogueContainerReplyable.h"
#include "game/windows/DialogueContainerSimple.h"
#include "game/windows/DialogueReplyItem.h"
#include "game/windows/DialogueWindow.h"
#include "game/windows/GoldPurchaseWindow.h"
#include "game/windows/MerchantShopBuyTab.h"
#include "game/windows/MerchantShopWindowTabController.h"
#include "game/windows/NpcMerchantShopWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{

using namespace TestSupport;
using namespace Cindervault;
using GlobalEnums::CardType;
using GlobalEnums::DirectionType;
using GlobalEnums::DropZoneType;
using GlobalEnums::PlayerAttributeType;
using GlobalEnums::ResourceType;
using GlobalEnums::WindowType;
using Utils::PrefsNames;

// Every tutorial done, the hero changed further by `prepare`, and saved.
void FinishTutorialsAndSave(Harness& first,
                            const std::function<void(GameLogic::Player::PlayerProfile&)>& prepare)
{
    Engine::Container& ioc = first.App().GetContainer();
    auto& profile = ioc.Resolve<GameLogic::Player::PlayerProfile>();
    for (int type = static_cast<int>(Tutorial::TutorialType::Test);
         type <= static_cast<int>(Tutorial::TutorialType::OnboardingTutorial); ++type)
        profile.GetProfileSaveData()->CompleteTutorial(static_cast<Tutorial::TutorialType>(type));
    if (prepare)
        prepare(profile);
    // The file is written on the worker: real time passes, however fast the frames run.
    bool saved = false;
    bool done = false;
    Engine::Forget(
        [](SaveLoadLogic::SaveLoadManager& saves, bool& result, bool& flag) -> Engine::Task<void>
        {
            result = co_await saves.SavePlayerAndWait(true);
            flag = true;
        }(ioc.Resolve<SaveLoadLogic::SaveLoadManager>(), saved, done));
    ASSERT_TRUE(first.WaitUntilReal([&] { return done; }, std::chrono::seconds(5)));
    EXPECT_TRUE(saved);
}

class RoomWindowsInPlayTest : public ::testing::Test
{
protected:
    void Start(int room, const std::string& passed,
               const std::function<void(GameLogic::Player::PlayerProfile&)>& prepare = {})
    {
        StoreHeroInRoom(Folder.Path(), 1, room, passed.c_str(),
                        [&prepare](Harness& first) { FinishTutorialsAndSave(first, prepare); });
        Game = std::make_unique<Harness>(
            TestSupport::Game(),
            Harness::Settings{.Seed = 3, .Renderer = Engine::RendererKind::Null, .DataDir = Folder.Path()});
        WaitForStart(*Game);
        ASSERT_EQ(Rooms().CurrentDungeonLevel(), 1);
    }

    Engine::Container& Ioc() { return Game->App().GetContainer(); }
    UI::UIManager& Ui() { return *Boot(*Game).Ui().Manager; }
    Dungeon::RoomsManager& Rooms() { return *Boot(*Game).Rooms(); }
    GameLogic::Player::PlayerProfile& Profile() { return Ioc().Resolve<GameLogic::Player::PlayerProfile>(); }
    GameLogic::Player::PlayerAttributeManager& Vitals()
    {
        return Ioc().Resolve<GameLogic::Player::PlayerAttributeManager>();
    }
    double Current(PlayerAttributeType attribute)
    {
        return Utils::BalanceConverterExtensions::GetNumberIncludingPrefix(
            Vitals().GetAttributeCurMax(attribute).first);
    }
    double Maximum(PlayerAttributeType attribute)
    {
        return Utils::BalanceConverterExtensions::GetNumberIncludingPrefix(
            Vitals().GetAttributeCurMax(attribute).second);
    }

    // Room changes load their pictures on the worker: these waits are bounded by the wall clock.
    bool Until(const std::function<bool()>& condition)
    {
        return Game->WaitUntilReal(condition, std::chrono::seconds(10));
    }
    bool ArrowsReady() { return TestSupport::ArrowsReady(*Game); }
    std::vector<DirectionType> ShownArrows() { return TestSupport::ShownArrows(*Game); }
    void Walk(DirectionType direction)
    {
        ASSERT_TRUE(Until([&] { return ArrowsReady(); }));
        TestSupport::Walk(*Game, direction);
    }
    bool Passed(int room)
    {
        const auto passed = Utils::PlayerPrefsExtensions::LoadIntListPlayerPrefs(Game->App().Preferences(),
                                                                                 PrefsNames::PassedRoomsList);
        return std::find(passed.begin(), passed.end(), room) != passed.end();
    }
    // The window of that class once it is shown and its pop-up animation is over (a finger lands on what
    // it sees); its pictures load on the worker, in real time.
    template <typename W> W* Shown()
    {
        W* window = nullptr;
        const bool shown = Game->WaitUntilReal(
            [&]
            {
                window = Ui().GetWindow<W>();
                return window && window->IsShown();
            },
            std::chrono::seconds(10));
        if (!shown)
            return nullptr;
        Game->AdvanceSeconds(1);
        return window;
    }
    void Picture(const char* name)
    {
        if (const char* dir = std::getenv("CV_WINDOW_PNG_DIR"); dir && *dir)
        {
            EXPECT_TRUE(Game->Screenshot(std::filesystem::path(dir) / name));
        }
    }

    double Gold()
    {
        return Utils::BalanceConverterExtensions::GetNumberIncludingPrefix(Profile().GoldAmount());
    }

    // The rusty nail: junk of level 1 at a price of 5.
    static constexpr int JunkId = 1;
    static constexpr double JunkPrice = 5;

    TempDir Folder;
    std::unique_ptr<Harness> Game;
};

// Level 1, room 3 behind the entrance: the fire refills what the hero lacks while its window is open, a
// bar at a time as game time passes; leaving keeps what was refilled and shows the way back.
TEST_F(RoomWindowsInPlayTest, ACampfireRefillsOverGameTimeAndIsLeftByItsArrows)
{
    Start(0, "0");
    ASSERT_TRUE(Until([&] { return ArrowsReady(); }));
    EXPECT_EQ(ShownArrows(),
              (std::vector<DirectionType>{DirectionType::Back, DirectionType::Right, DirectionType::Left}));
    Vitals().ChangeAttribute(PlayerAttributeType::Health,
                             "-" + std::to_string(int(Maximum(PlayerAttributeType::Health) / 2)));
    const double low = Current(PlayerAttributeType::Health);
    ASSERT_LT(low, Maximum(PlayerAttributeType::Health));

    Walk(DirectionType::Back);
    auto* campfire = Shown<UI::CampfireWindow>();
    ASSERT_NE(campfire, nullptr);
    EXPECT_EQ(Ioc().Resolve<Engine::Prefs>().GetInt(PrefsNames::CurrentRoomId), 3);
    EXPECT_TRUE(campfire->IsRefilling());
    Game->AdvanceSeconds(3);
    const double warmed = Current(PlayerAttributeType::Health);
    EXPECT_GT(warmed, low) << "the fire gives over game time";
    EXPECT_LT(warmed, Maximum(PlayerAttributeType::Health)) << "and takes its time";
    EXPECT_FALSE(Passed(3)) << "a campfire is passed only when left";

    Game->Tap(campfire->GetParts().BtnLeave->Object());
    ASSERT_TRUE(Until([&] { return !campfire->IsShown() && ArrowsReady(); }));
    const double kept = Current(PlayerAttributeType::Health);
    EXPECT_GE(kept, warmed) << "what the fire gave stays";
    Game->AdvanceSeconds(3);
    EXPECT_EQ(Current(PlayerAttributeType::Health), kept) << "the refill ends with the window";
    EXPECT_TRUE(Passed(3));
    EXPECT_EQ(ShownArrows(), std::vector<DirectionType>{DirectionType::Forward});

    Walk(DirectionType::Forward);
    ASSERT_TRUE(Until(
        [&]
        { return Ioc().Resolve<Engine::Prefs>().GetInt(PrefsNames::CurrentRoomId) == 0 && ArrowsReady(); }));
    EXPECT_FALSE(campfire->IsShown());
}

// The same fire for a hero a few seconds of it short of full health: the last seconds read "< 3sec"; a full
// bar reads its own label with no time label, health too once the fire has filled it.
TEST_F(RoomWindowsInPlayTest, ACampfiresLastSecondsAndItsFullBarsReadTheirLabels)
{
    Start(0, "0");
    ASSERT_TRUE(Until([&] { return ArrowsReady(); }));
    Vitals().ChangeAttribute(PlayerAttributeType::Mana, 100.0f);
    Vitals().ChangeAttribute(PlayerAttributeType::Energy, 100.0f);
    // About 2.5 s of a fire that fills an empty bar in `full` seconds (at least one point).
    const double full =
        Ioc().Resolve<Storages::GeneralConfigStorage>().RequireFloat("campfire_time_to_full_stats_refill");
    const int missing = std::max(1, int(Maximum(PlayerAttributeType::Health) * 2.5 / full));
    Vitals().ChangeAttribute(PlayerAttributeType::Health, "-" + std::to_string(missing));
    ASSERT_LE(Vitals().GetAttributeProgress(PlayerAttributeType::Health) * -full + full, 3.0)
        << "the hero's health is large enough for a short refill";

    Walk(DirectionType::Back);
    auto* campfire = Shown<UI::CampfireWindow>();
    ASSERT_NE(campfire, nullptr);
    const auto& health = campfire->GetParts().Vitals[0];
    const auto& mana = campfire->GetParts().Vitals[1];
    const auto& energy = campfire->GetParts().Vitals[2];
    ASSERT_LT(Current(PlayerAttributeType::Health), Maximum(PlayerAttributeType::Health))
        << "still refilling";
    EXPECT_TRUE(health.RefillTimeLabel->ActiveSelf());
    EXPECT_EQ(health.RefillTimeValue->GetText(), "< 3sec");
    EXPECT_FALSE(mana.RefillTimeLabel->ActiveSelf());
    EXPECT_EQ(mana.RefillTimeValue->GetText(), "Mana full");
    EXPECT_FALSE(energy.RefillTimeLabel->ActiveSelf());
    EXPECT_EQ(energy.RefillTimeValue->GetText(), "Energy full");
    Picture("CampfireInPlay_below.png");

    Game->AdvanceSeconds(4);
    EXPECT_EQ(Current(PlayerAttributeType::Health), Maximum(PlayerAttributeType::Health));
    EXPECT_FALSE(health.RefillTimeLabel->ActiveSelf());
    EXPECT_EQ(health.RefillTimeValue->GetText(), "Health full");
    Game->Tap(campfire->GetParts().BtnLeave->Object());
    ASSERT_TRUE(Until([&] { return !campfire->IsShown() && ArrowsReady(); }));
    EXPECT_TRUE(Passed(3));
}

// Level 1, room 5: the health altar; its gold price is more than the hero has, so the gold purchase sells
// the rest for crystals and the altar's purchase goes through at once.
TEST_F(RoomWindowsInPlayTest, AnAltarIsPaidWithGoldAfterAGoldPurchase)
{
    Start(5, "0,2",
          [](GameLogic::Player::PlayerProfile& profile)
          {
              profile.GetProfileSaveData()->GoldAmount = "1";
              profile.GetProfileSaveData()->CrystalsAmount = 50;
          });
    auto* altar = Shown<UI::AltarWindow>();
    ASSERT_NE(altar, nullptr) << "the stored room is the altar's";
    const double maximum = Maximum(PlayerAttributeType::Health);
    const std::string price = altar->GoldPrice();
    ASSERT_FALSE(Profile().IsEnoughResource(ResourceType::Gold, price));
    Picture("AltarInPlay.png");

    Game->Tap(altar->GetParts().Purchases[UI::AltarWindow::Gold].Button->Object());
    auto* purchase = Shown<UI::GoldPurchaseWindow>();
    ASSERT_NE(purchase, nullptr);
    const int crystals = purchase->Price();
    EXPECT_GT(crystals, 0);
    Picture("GoldPurchaseInPlay.png");
    Game->Tap(purchase->GetParts().BuyBtn->Object());
    ASSERT_TRUE(Game->WaitUntil([&] { return !purchase->IsShown(); }, 3));
    Game->AdvanceSeconds(1);

    EXPECT_EQ(Profile().CrystalsAmount(), 50 - crystals);
    EXPECT_EQ(Profile().GoldAmount(), "0") << "the missing gold bought, then the price paid";
    EXPECT_GT(Maximum(PlayerAttributeType::Health), maximum);
    EXPECT_FALSE(altar->GetParts().Purchases[UI::AltarWindow::Gold].Button->IsInteractable())
        << "once a visit";
    EXPECT_TRUE(altar->IsShown());

    Game->Tap(altar->GetParts().BtnLeave->Object());
    ASSERT_TRUE(Until([&] { return !altar->IsShown() && ArrowsReady(); }));
    EXPECT_TRUE(Passed(5));
}

// Level 1, room 8: the pedlar. Through his greeting to the shop; a card bought, dragged out of the row into
// the backpack, a junk card sold on the sell tab, and the room left: the arrows are back and the room is
// passed.
TEST_F(RoomWindowsInPlayTest, AMerchantsCardIsBoughtDraggedIntoTheBackpackAndTheRoomLeft)
{
    Start(6, "0,1,4,6",
          [](GameLogic::Player::PlayerProfile& profile)
          { profile.GetProfileSaveData()->GoldAmount = "2000"; });
    Walk(DirectionType::Forward);
    auto* dialogue = Shown<UI::DialogueWindow>();
    ASSERT_NE(dialogue, nullptr) << "the pedlar speaks";
    std::vector<UI::DialogueReplyItem*> replies;
    for (int tap = 0; tap < 8 && replies.empty(); ++tap)
    {
        Game->AdvanceSeconds(2.5);
        replies = dialogue->GetParts().DialogueReplyable->ActiveItems();
        if (replies.empty())
            Game->Tap(dialogue->GetParts().DialogueSimple->GetParts().BtnNext->Object());
    }
    ASSERT_EQ(replies.size(), 2u) << "open the shop, or leave";
    Game->Tap(replies[0]->GetParts().ItemBtn->Object());
    auto* merchant = Shown<UI::NpcMerchantShopWindow>();
    ASSERT_NE(merchant, nullptr);
    auto& buy = *merchant->GetParts().TabController->GetParts().BuyTab;
    Game->AdvanceSeconds(2);

    GameLogic::Cards::CardBase* offer = nullptr;
    for (auto* card : buy.OfferCards())
        if (card->GetCardType() == CardType::Weapon || card->GetCardType() == CardType::Armor)
        {
            offer = card;
            break;
        }
    ASSERT_NE(offer, nullptr);
    const std::string goldBefore = Profile().GoldAmount();
    Game->Tap(offer->Object());
    auto* confirm = Shown<UI::ConfirmationWindow>();
    ASSERT_NE(confirm, nullptr);
    Game->Tap(confirm->GetParts().BtnConfirm->Object());
    Game->AdvanceSeconds(1);
    EXPECT_NE(Profile().GoldAmount(), goldBefore);
    ASSERT_EQ(buy.BoughtNotTakenCardsCount(), 1);

    auto* bottom = Ui().GetPanel<UI::BottomCardsPanel>();
    ASSERT_NE(bottom, nullptr);
    ASSERT_TRUE(Ui().IsPanelActive(GlobalEnums::PanelType::BottomCardsPanel)) << "the inventory beside him";
    GameLogic::DropZoneController* backpack = bottom->GetParts().TabController->CurrentTabZoneController();
    ASSERT_NE(backpack, nullptr);
    ASSERT_EQ(backpack->DropZoneType(), DropZoneType::Backpack);
    const int carried = backpack->CardsCount;
    Game->Drag(offer->Object(), backpack->Object(), 12);
    Game->AdvanceSeconds(1);
    EXPECT_EQ(backpack->CardsCount, carried + 1) << "the bought card is in the backpack";
    EXPECT_EQ(buy.BoughtNotTakenCardsCount(), 0);
    Picture("MerchantInPlay_taken.png");

    // A junk card the hero carries (put in his backpack here), sold on the sell tab at twice its price.
    auto* junk = Await(*Game, backpack->SpawnCard(CardType::Junk, JunkId));
    ASSERT_NE(junk, nullptr);
    auto& tabs = *merchant->GetParts().TabController;
    Game->Tap(tabs.GetParts().SellTab->GetTabParts().TabButton->Object());
    Game->AdvanceSeconds(1);
    ASSERT_TRUE(tabs.GetParts().SellTab->IsPageActive());
    const Engine::GameObject* counter = FindUnder(merchant->Object(), "SellZone");
    ASSERT_NE(counter, nullptr);
    const double goldBeforeSale = Gold();
    const int carriedBeforeSale = backpack->CardsCount;
    Picture("MerchantInPlay_sell.png");
    Game->Drag(junk->Object(), *counter, 12);
    Game->AdvanceSeconds(1);
    EXPECT_EQ(Gold(), goldBeforeSale + 2 * JunkPrice) << "sold at twice its price";
    EXPECT_EQ(backpack->CardsCount, carriedBeforeSale - 1);
    Game->Tap(tabs.GetParts().BuyTab->GetTabParts().TabButton->Object());
    Game->AdvanceSeconds(1);

    Game->Tap(merchant->GetParts().CloseButton->Object());
    ASSERT_TRUE(Until([&] { return !merchant->IsShown() && ArrowsReady(); }))
        << "nothing is left in the row: the merchant lets the hero go";
    EXPECT_TRUE(Passed(8));
}

// The merchant as a Japanese player sees him: both tabs, the offers with their badges, the inventory below
// (a picture, kept in $CV_WINDOW_PNG_DIR when that is set).
TEST(RoomWindowsLookTest, TheMerchantInJapanese)
{
    Harness game(Game(), Harness::Settings{.Seed = 3, .Language = "ja"});
    WaitForStart(game);
    UncoverTable(game);
    auto& ui = *Boot(game).Ui().Manager;
    Engine::Forget(ui.ShowWindow(WindowType::NpcMerchantShopWindow,
                                 std::make_shared<UI::NpcMerchantShopWindowArgs>(100)));
    ASSERT_TRUE(game.WaitUntil(
        [&]
        {
            auto* window = ui.GetWindow<UI::NpcMerchantShopWindow>();
            return window && window->IsShown() &&
                   window->GetParts().TabController->GetParts().BuyTab->OfferCards().size() == 9u;
        },
        10));
    game.AdvanceSeconds(2);
    const char* dir = std::getenv("CV_WINDOW_PNG_DIR");
    const std::filesystem::path file =
        (dir && *dir ? std::filesystem::path(dir) : game.DataDir()) / "MerchantInPlay_ja.png";
    EXPECT_TRUE(game.Screenshot(file));
}

} // namespace
