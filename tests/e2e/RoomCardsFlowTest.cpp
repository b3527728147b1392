// The room's table and the cards the player taps, in the assembled game by injected touches: a shipped
// room's chest turned up and opened, a monster of a room row, a gold card collected from the loot row, junk
// sold at the merchant's counter, a character met, and pictures of a chest opening, a resource card and an
// ad card.
#include "GameStart.h"
#include "LootStage.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/render/PngFile.h"
#include "engine/scene/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "game/battle/cards/CardChestAnimationController.h"
#include "game/battle/cards/CardPriceContainer.h"
#include "game/battle/cards/CardsPoolManager.h"
#include "game/battle/effects/AnimationTarget.h"
#include "game/battle/effects/AnimationTargetsManager.h"
#include "game/battle/effects/EffectParticles.h"
#include "game/battle/monsters/CardMonster.h"
#include "game/battle/roomcards/CardAd.h"
#include "game/battle/roomcards/CardChest.h"
#include "game/battle/roomcards/CardJunk.h"
#include "game/battle/roomcards/CardNpc.h"
#include "game/battle/roomcards/CardResource.h"
#include "game/battle/zones/DragAndDropManager.h"
#include "game/battle/zones/DraggableCardController.h"
#include "game/battle/zones/DropZoneMerchantShopSell.h"
#include "game/battle/zones/DropZoneTableController.h"
#include "game/battle/zones/DropZoneTemplate.h"
#include "game/dungeon/RoomsManager.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/PlayerPrefsExtensions.h"
#include "game/foundation/PrefsNames.h"
#include "game/foundation/injection/SceneInjector.h"
#include "game/foundation/signals/BattleSignals.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/vitals/IDeathDialogueServices.h"
#include "game/player/vitals/PlayerAttributeManager.h"
#include "game/ui/UIManager.h"
#include "game/windows/DialogueWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

using namespace TestSupport;
using namespace Cindervault;
using namespace Cindervault::GameLogic;
using Engine::LogCapture;
using GlobalEnums::CardType;
using GlobalEnums::DropZoneType;
using GlobalEnums::ResourceType;
using GlobalEnums::RoomCardType;
using Utils::BalanceConverterExtensions;

namespace
{

// Builds a row of the given kind under the table and injects it, ready for cards of the listed
// types, four at most. With counter set, the zone is the merchant's selling class instead of the
// plain controller. The table must already exist: a function that returns a value cannot use
// ASSERT, so the check only reports, and the table is dereferenced right after it.
DropZoneController& BuildZone(Harness& game, DropZoneType type, Engine::RectF rect,
                              std::vector<CardType> kinds, bool counter = false)
{
    Engine::GameObject* table = game.Find("UiRoot/Table");
    EXPECT_NE(table, nullptr);
    DropZoneLayout layout{GlobalEnums::ToString(type), rect, 24};
    DropZoneController::Settings settings;
    settings.DropZoneType = type;
    settings.MaxCardsAmount = 4;
    settings.CardScale = {0.6f, 0.6f};
    settings.SupportedCardTypes = std::move(kinds);
    // The cast only views the selling zone through its base class, so both branches give the same
    // reference type and nothing is copied.
    DropZoneController& zone =
        counter ? static_cast<DropZoneController&>(
                      DropZoneTemplate::Build<DropZoneMerchantShopSell>(*table, layout, settings))
                : DropZoneTemplate::Build(*table, layout, settings);
    // Done on the whole tree before the zone is handed out, so that no test works with a zone that
    // lacks its services.
    Installers::SceneInjector::InjectTree(game.App().GetContainer(), zone.Object());
    return zone;
}

// The variable names a folder and the picture goes into it under the given name, replacing an
// older one. The folder must exist, because copy_file does not create it and throws.
void CopyPng(const std::filesystem::path& file, const char* name)
{
    if (const char* dir = std::getenv("CV_WINDOW_PNG_DIR"); dir && *dir)
        std::filesystem::copy_file(file, std::filesystem::path(dir) / name,
                                   std::filesystem::copy_options::overwrite_existing);
}

// Starts the game and brings it to a bare table that takes touches, so each test can lay out its
// own rows and cards. The services are looked up in SetUp, once the start is over.
class RoomCardsFlowTest : public ::testing::Test
{
protected:
    // The defaults suit tests that only check state; a derived fixture passes a drawing renderer
    // and another size. The qualified call is needed because the member Game hides the function of
    // the same name.
    explicit RoomCardsFlowTest(Engine::RendererKind renderer = Engine::RendererKind::Null,
                               int width = Engine::AppOptions::DefaultWidth,
                               int height = Engine::AppOptions::DefaultHeight)
        : Game(TestSupport::Game(),
               Harness::Settings{.Seed = 5, .Width = width, .Height = height, .Renderer = renderer})
    {
    }
    void SetUp() override
    {
        WaitForStart(Game);
        // A fatal failure inside WaitForStart ends only that function, so it has to be asked for
        // here before the container is used. GoogleTest then skips the test body as well.
        if (HasFatalFailure())
            return;
        Table = &Container().Resolve<DropZoneTableController>();
        Bus = &Container().Resolve<Engine::SignalBus>();
        UncoverTable(Game);
        // The HUD's inventory strip holds the backpack's zone first; these flows lay out rows of their own.
        if (Engine::GameObject* strip = Game.Find("BottomCardsPanel"))
            Game.App().GetScene().Destroy(*strip);
        Game.Step(1);
        // The entrance's arrows step aside, and the table takes touches, as a room with a card has it.
        AwaitVoid(Game, TestSupport::Boot(Game).Rooms()->HideArrows(false));
        Table->ChangeCanvasGroupBlock(false);
    }
    Engine::Container& Container() { return Game.App().GetContainer(); }

    // Declared first and therefore destroyed last, after the pointers below that refer to services
    // inside it.
    Harness Game;
    // Null until SetUp has passed the start; the table belongs to the game, not to the fixture.
    DropZoneTableController* Table = nullptr;
    Engine::SignalBus* Bus = nullptr;
};

// Level 1, room 4 of the shipped rooms: a chest of chain 1 at level 3, no drop id of its own, the ossuary's
// card back.
TEST_F(RoomCardsFlowTest, AShippedRoomsChestIsTurnedUpAndOpensOnATap)
{
    const LootStage loot = BuildLootStage(Game);
    // The last argument, -1, gives the chest no drop table of its own, so the one in its config
    // row applies, here 103.
    ASSERT_TRUE(
        Await(Game, Table->PrepareCardToSpawn(RoomCardType::RandomChest, 1, 3, "card_back_ossuary", -1)));
    auto* chest = dynamic_cast<Cards::CardChest*>(Table->CurrentCard());
    ASSERT_NE(chest, nullptr);
    EXPECT_FALSE(chest->Object().ActiveSelf()) << "prepared hidden";

    // Left running on purpose: waiting for the spawn would skip the moment in which the card still
    // lies face down.
    Engine::Forget(Table->SpawnCard());
    Game.AdvanceSeconds(0.3);
    EXPECT_TRUE(chest->CardBackground()->ActiveSelf()) << "it arrives face down";
    Game.AdvanceSeconds(2);
    EXPECT_TRUE(chest->CardForeground()->ActiveSelf()) << "and is turned up";
    EXPECT_FALSE(chest->CardBackground()->ActiveSelf());

    // The opened flag is set with the tap itself, while the lid and then the drop follow over the
    // next three quarters of a second.
    Game.Tap(chest->Object());
    EXPECT_TRUE(chest->IsChestOpened());
    Game.AdvanceSeconds(0.25);
    EXPECT_TRUE(chest->GetChestWidgets().OpenedChestImage->Object().ActiveSelf()) << "the lid is open";
    Game.AdvanceSeconds(0.5);
    EXPECT_TRUE(loot.Drops->IsDropProcessing()) << "the drop of the row's table";
    ASSERT_TRUE(
        Game.WaitUntil([&] { return loot.Drops->CurrentDropCard() && !loot.Blocker->ActiveSelf(); }, 5));
    // A copy of the list, so that the comparison after the second click shows whether cards were
    // added, removed or swapped.
    const std::vector<Cards::CardBase*> dealt = loot.Drops->SpawnedCards();
    EXPECT_FALSE(dealt.empty()) << "table 103 always keeps its gold";
    EXPECT_EQ(Table->CurrentCard(), nullptr) << "the opened chest left the table for its loot";
    // The click is raised on the button directly, since the chest has left the table and is no
    // longer there for a finger to hit.
    chest->GetWidgets().CardButton->OnClick.Invoke();
    Game.AdvanceSeconds(0.8);
    EXPECT_EQ(loot.Drops->SpawnedCards(), dealt) << "a second tap opens nothing";
}

// Level 0, room 1: a monster of chain 90 at level 99 dropping table 10.
TEST_F(RoomCardsFlowTest, AMonsterOfARoomRowAppearsAndIsAnnounced)
{
    int appeared = 0;
    // Subscribed before the card is prepared, because the signal already comes with the
    // preparation and not with the spawn: the count is 1 before SpawnCard is called.
    auto token = Bus->SubscribeScoped<GameEvents::MonsterAppearSignal>([&] { ++appeared; });
    ASSERT_TRUE(Await(
        Game, Table->PrepareCardToSpawn(RoomCardType::RandomMonster, 90, 99, "card_back_threshold", 10)));
    auto* monster = dynamic_cast<CardMonster*>(Table->CurrentCard());
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(appeared, 1);
    // A drop id given with the room row reaches the monster unchanged, unlike the -1 of the chest
    // above.
    EXPECT_EQ(monster->DropId(), 10);
    // Waited for to its end, so the card is already turned up and no extra game time is needed
    // before the checks.
    AwaitVoid(Game, Table->SpawnCard());
    EXPECT_TRUE(monster->Object().ActiveSelf());
    EXPECT_TRUE(monster->CardForeground()->ActiveSelf());
}

TEST_F(RoomCardsFlowTest, AGoldCardInTheLootRowCreditsAtOnceAndItsCoinsFly)
{
    DropZoneController& loot =
        BuildZone(Game, DropZoneType::Drop, {40, 1200, 1000, 400}, {CardType::Resource});
    // The gold counter's spot, which the top panel carries in a room.
    Engine::GameObject& bar = Game.Find("UiRoot/Table")->CreateChild("GoldBarSpot");
    // The coins need a target to fly to, and the signal checked below is sent when they land.
    bar.Transform().SetSizeDelta({120, 120});
    bar.Transform().SetAnchoredPosition({300, -800});
    // Injected by hand because this object is not part of a tree that BuildZone injects.
    bar.AddComponent<Effects::AnimationTarget>(Effects::AnimationTargetType::GoldBar).Inject(Container());
    auto& pool = Container().Resolve<Cards::CardsPoolManager>();
    auto& profile = Container().Resolve<Player::PlayerProfile>();
    auto* card = Await(Game, pool.GetCard<Cards::CardResource>(CardType::Resource));
    ASSERT_NE(card, nullptr);
    // Kind and amount are set before Initialize, so the card is set up with them already in place.
    card->SetResourceInfo(ResourceType::Gold, "7");
    loot.AddCard(card->Transform());
    AwaitVoid(Game, card->Initialize(-1, &loot));
    Game.AdvanceSeconds(0.3);

    // Collects the signals from here on, so an empty list right after the tap means that the bar
    // has not been told yet.
    std::vector<GameEvents::ResourceChangedSignal> landed;
    auto token = Bus->SubscribeScoped<GameEvents::ResourceChangedSignal>(
        [&](const GameEvents::ResourceChangedSignal& s) { landed.push_back(s); });
    const double before = BalanceConverterExtensions::GetNumberIncludingPrefix(profile.GoldAmount());
    const auto& spawns = card->GetResourceWidgets().ParticleSpawnPositions;
    // Must hold before the lookups below, as at() throws for a missing key.
    ASSERT_TRUE(spawns.contains(ResourceType::Gold));
    EXPECT_EQ(spawns.at(ResourceType::Gold).SpawnPositions.size(), 3u) << "the scene's three spots";
    EXPECT_EQ(spawns.at(ResourceType::Gold).MaxParticles, 5);
    Game.Tap(card->Object());
    // No game time is advanced after the tap: the profile has the 7 at once, for example 100
    // becomes 107, while the bar's signal is still to come.
    EXPECT_DOUBLE_EQ(BalanceConverterExtensions::GetNumberIncludingPrefix(profile.GoldAmount()), before + 7)
        << "credited at once";
    EXPECT_TRUE(landed.empty()) << "the bar hears of it when the coins land";
    EXPECT_EQ(loot.CardsCount, 0);
    ASSERT_TRUE(Game.WaitUntil([&] { return !landed.empty(); }, 4));
    EXPECT_EQ(landed[0].Resource, ResourceType::Gold);
    EXPECT_EQ(landed[0].Amount, "7");
    EXPECT_TRUE(landed[0].IsAnimated);
    // The extra second gives a late signal time to arrive. The count must stay at one, since the
    // whole amount is reported once and not coin by coin.
    Game.AdvanceSeconds(1);
    EXPECT_FALSE(card->Object().ActiveSelf()) << "back in the pool";
    EXPECT_EQ(landed.size(), 1u);
}

TEST_F(RoomCardsFlowTest, JunkDraggedOntoTheCounterIsSold)
{
    // The two zones lie apart, the counter from 500 to 900 and the backpack from 1300 down, so a
    // card dropped on one cannot also be over the other.
    DropZoneController& backpack =
        BuildZone(Game, DropZoneType::Backpack, {40, 1300, 1000, 320}, {CardType::Junk});
    DropZoneController& counter =
        BuildZone(Game, DropZoneType::MerchantShopSell, {240, 500, 600, 400}, {CardType::Junk}, true);
    auto& profile = Container().Resolve<Player::PlayerProfile>();
    Cards::CardBase* junk = Await(Game, backpack.SpawnCard(CardType::Junk, 1));
    ASSERT_NE(junk, nullptr);
    Game.AdvanceSeconds(0.5);
    // The price is text, like the other amounts, and is compared as such before the sale is
    // checked as a number.
    const auto [currency, price] = junk->GetCardPriceContainer()->GetPrice();
    EXPECT_EQ(currency, ResourceType::Gold);
    EXPECT_EQ(price, "5");
    const double before = BalanceConverterExtensions::GetNumberIncludingPrefix(profile.GoldAmount());
    Game.Drag(junk->Object(), counter.Object(), 12);
    Game.AdvanceSeconds(1);
    // This counter stands alone and pays the plain price of 5; in the merchant's window of the
    // room tests the same junk brings twice that.
    EXPECT_DOUBLE_EQ(BalanceConverterExtensions::GetNumberIncludingPrefix(profile.GoldAmount()), before + 5);
    EXPECT_FALSE(junk->Object().ActiveSelf()) << "used up";
    EXPECT_EQ(backpack.CardsCount, 0);
}

// Level 0, room 4: the pedlar, chain 1 at level 0.
TEST_F(RoomCardsFlowTest, ACharacterAppearsAsksForItsDialogueAndIsRememberedAsMet)
{
    LogCapture log;
    ASSERT_TRUE(Await(Game, Table->PrepareCardToSpawn(RoomCardType::RandomNpc, 1, 0, "", -1)));
    auto* npc = dynamic_cast<Cards::CardNpc*>(Table->CurrentCard());
    ASSERT_NE(npc, nullptr);
    AwaitVoid(Game, Table->SpawnCard());
    EXPECT_TRUE(npc->Object().ActiveSelf());
    // The list in the preferences holds chain numbers, so the 1 searched for is the chain passed
    // to PrepareCardToSpawn. It is read before the dialogue is given time to open, which shows
    // that being met does not depend on finishing the talk.
    const auto met = Utils::PlayerPrefsExtensions::LoadIntListPlayerPrefs(
        Container().Resolve<Engine::Prefs>(), Utils::PrefsNames::VisitedNPCsList);
    EXPECT_NE(std::find(met.begin(), met.end(), 1), met.end()) << "its chain is stored as met";
    Game.AdvanceSeconds(1);
    auto* dialogue = Container().Resolve<UI::UIManager>().GetWindow<UI::DialogueWindow>();
    ASSERT_NE(dialogue, nullptr);
    EXPECT_TRUE(dialogue->IsShown()) << "the meeting's dialogue shows";
}

// A character arriving while another window is up waits for it to close before it speaks; asked at once, the
// request would be dropped and the character would stand there without a word.
TEST_F(RoomCardsFlowTest, ACharacterMetWhileAWindowIsUpSpeaksOnceItCloses)
{
    auto& ui = Container().Resolve<UI::UIManager>();
    // Waited for, so that the settings are really up before the character is prepared.
    AwaitVoid(Game, ui.ShowWindow(GlobalEnums::WindowType::SettingsWindow));
    ASSERT_TRUE(ui.IsUiWindowShowed());
    ASSERT_TRUE(Await(Game, Table->PrepareCardToSpawn(RoomCardType::RandomNpc, 1, 0, "", -1)));
    // Not waited for: the character holds back while the settings are open, and only this test
    // closes them further down.
    Engine::Forget(Table->SpawnCard());
    Game.AdvanceSeconds(1.5);
    auto* dialogue = ui.GetWindow<UI::DialogueWindow>();
    // A window that has not been created yet counts as not shown, so null is accepted here; that
    // is also why the pointer is fetched again after the settings close.
    EXPECT_FALSE(dialogue && dialogue->IsShown()) << "not over the settings";
    AwaitVoid(Game, ui.HideWindow(GlobalEnums::WindowType::SettingsWindow));
    Game.AdvanceSeconds(1);
    dialogue = ui.GetWindow<UI::DialogueWindow>();
    ASSERT_NE(dialogue, nullptr);
    EXPECT_TRUE(dialogue->IsShown()) << "the meeting's dialogue follows";
}

// A hero beaten before a monster of the table gets the death dialogue; leaving sends the monster away.
TEST_F(RoomCardsFlowTest, TheHerosDeathBeforeAMonsterOpensTheDeathDialogueAndLeavingEndsTheFight)
{
    auto* services = Container().TryResolve<Player::IDeathDialogueServices>();
    ASSERT_NE(services, nullptr) << "bound over the table";
    // An empty table reports no card kind; after the spawn the same call must report the monster,
    // as leaving acts on that card.
    EXPECT_EQ(services->GetTableCardKind(), Player::IDeathDialogueServices::TableCardKind::None);
    ASSERT_TRUE(Await(
        Game, Table->PrepareCardToSpawn(RoomCardType::RandomMonster, 90, 99, "card_back_threshold", 10)));
    auto* monster = dynamic_cast<CardMonster*>(Table->CurrentCard());
    ASSERT_NE(monster, nullptr);
    AwaitVoid(Game, Table->SpawnCard());
    EXPECT_EQ(services->GetTableCardKind(), Player::IDeathDialogueServices::TableCardKind::Monster);

    auto& save = *Container().Resolve<Player::PlayerProfile>().GetProfileSaveData();
    // The list is optional in the save, so an empty one is created before anything is added to it.
    if (!save.CompletedTutorials)
        save.CompletedTutorials.emplace();
    // Marks the tutorial of the first death as done, so that this death is handled as a later one.
    save.CompletedTutorials->push_back(Tutorial::TutorialType::FirstDeathTutorial);
    // A loss far beyond the hero's health, so the test does not depend on the exact maximum.
    Container().Resolve<Player::PlayerAttributeManager>().ChangeAttribute(
        GlobalEnums::PlayerAttributeType::Health, "-100000");
    Game.AdvanceSeconds(1);
    auto* dialogue = Container().Resolve<UI::UIManager>().GetWindow<UI::DialogueWindow>();
    ASSERT_NE(dialogue, nullptr);
    EXPECT_TRUE(dialogue->IsShown()) << "the death dialogue shows";

    int deaths = 0;
    // Subscribed only after the dialogue is up, so the one signal counted below comes from leaving
    // and not from the hero's death.
    auto token = Bus->SubscribeScoped<GameEvents::MonsterDeathSignal>([&] { ++deaths; });
    // Running away ends the fight and hiding closes the window: two separate calls, in this order.
    // The monster's exit is reported with the death signal although it was not beaten.
    services->HandlePlayerRunAway();
    services->HideDialogueWindow();
    Game.AdvanceSeconds(1.5);
    EXPECT_EQ(deaths, 1) << "the monster leaves the fight once";
    EXPECT_FALSE(dialogue->IsShown());
}

// GoogleTest creates a fixture without arguments, so another renderer and size have to come
// through a derived class's constructor.
class RoomCardsLookTest : public RoomCardsFlowTest
{
protected:
    // At a phone's full size, where the cards' details can be judged.
    RoomCardsLookTest() : RoomCardsFlowTest(Engine::RendererKind::Automatic, 1080, 1920) {}
};

// Pictures for a look: a golden chest mid-opening with its burst, a gold card and an ad card over its hidden
// card, with its two buttons.
TEST_F(RoomCardsLookTest, AChestMidOpeningAResourceCardAndAnAdCard)
{
    ASSERT_TRUE(
        Await(Game, Table->PrepareCardToSpawn(RoomCardType::RandomChest, 3, 3, "card_back_ossuary", 5)));
    auto* chest = dynamic_cast<Cards::CardChest*>(Table->CurrentCard());
    ASSERT_NE(chest, nullptr);
    AwaitVoid(Game, Table->SpawnCard());
    Game.Tap(chest->Object());
    // By 0.25 s after the tap the lid is open, as the flow test checks, so at 0.3 s the opening is
    // caught under way.
    Game.AdvanceSeconds(0.3);
    const auto chestFile = Game.DataDir() / "chest_opening.png";
    ASSERT_TRUE(Game.Screenshot(chestFile));
    CopyPng(chestFile, "chest_opening.png");
    // Clears the chest away so that it is not in the second picture.
    Table->RemoveCard();

    DropZoneController& loot =
        BuildZone(Game, DropZoneType::Drop, {40, 700, 1000, 700}, {CardType::Resource});
    auto& pool = Container().Resolve<Cards::CardsPoolManager>();
    auto* gold = Await(Game, pool.GetCard<Cards::CardResource>(CardType::Resource));
    gold->SetResourceInfo(ResourceType::Gold, "250");
    loot.AddCard(gold->Transform());
    AwaitVoid(Game, gold->Initialize(-1, &loot));

    auto* ad = Await(Game, pool.GetCard<Cards::CardAd>(CardType::Ad));
    loot.AddCard(ad->Transform());
    // Created as a child of the ad card's object, so it moves along with the ad in the row.
    Cards::CardBase* hidden = Await(Game, pool.GetCard(CardType::Junk, ad->Object()));
    // First among the siblings means drawn first, which puts the hidden card beneath the ad's own
    // parts.
    hidden->Object().SetAsFirstSibling();
    AwaitVoid(Game, ad->Initialize(&loot, 1, hidden, nullptr));
    Game.AdvanceSeconds(0.6);
    const auto cardsFile = Game.DataDir() / "resource_and_ad.png";
    ASSERT_TRUE(Game.Screenshot(cardsFile));
    CopyPng(cardsFile, "resource_and_ad.png");
    // Reading the file back shows that it is a PNG the engine itself can load and not merely a
    // file that was written.
    Engine::TextureImage image;
    ASSERT_TRUE(Engine::PngFile::Load(cardsFile, image));
    EXPECT_GT(image.Width, 0);
}

} // namespace
