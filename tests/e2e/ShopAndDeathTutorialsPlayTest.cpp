// The two tutorials of the game proper played by injected touches, the tutorial driver doing what the screen
// shows: the merchant shop explained over the first merchant window the player opens, and the hero's first
// fall off the tutorial dungeon. Each starts over the folder the onboarding leaves, made by the driver from a
// new profile in the same run of the tests (level 1, the starting armour in the backpack, every tutorial of
// the tutorial dungeon and the onboarding complete).
#include "GameStart.h"
#include "RoomsWalk.h"
#include "TutorialDriver.h"
#include "TutorialDungeon.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/cards/CardPriceContainer.h"
#include "game/battle/monsters/CardMonster.h"
#include "game/battle/zones/DragAndDropManager.h"
#include "game/battle/zones/DropZoneController.h"
#include "game/battle/zones/DropZonePlayerController.h"
#include "game/battle/zones/DropZoneTableController.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/foundation/signals/UISignals.h"
#include "game/hud/BattleCardsPanel.h"
#include "game/hud/BottomCardsPanel.h"
#include "game/hud/TopPlayerPanel.h"
#include "game/player/cards/InventorySaveDataExtensions.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/debuffs/PlayerDebuffManager.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/player/vitals/PlayerAttributeManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialStepsProcessor.h"
#include "game/tutorial/objects/TutorialObjectArrowPointer.h"
#include "game/tutorial/objects/TutorialObjectFingerPointer.h"
#include "game/tutorial/objects/TutorialObjectMask.h"
#include "game/tutorial/scripts/ShopTutorial.h"
#include "game/ui/UIManager.h"
#include "game/ui/tutorial/TutorialTargetsManager.h"
#include "game/windows/ConfirmationWindow.h"
#include "game/windows/DialogueWindow.h"
#include "game/windows/MerchantShopBuyTab.h"
#include "game/windows/MerchantShopWindowTabController.h"
#include "game/windows/NpcMerchantShopWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>

using namespace TestSupport;
using namespace Cindervault;
using namespace Cindervault::GameLogic;
namespace Tut = Cindervault::Tutorial;
namespace fs = std::filesystem;
using GlobalEnums::CardType;
using GlobalEnums::DirectionType;
using GlobalEnums::DropZoneType;
using GlobalEnums::PlayerAttributeType;
using GlobalEnums::WindowType;
using Tut::TutorialType;

namespace
{

// Stored as the current room, so that the game starts beside the merchant and no walk through the
// level is needed.
constexpr int MerchantRoom = 8;
constexpr int StartingArmourId = 86;
// Compared with the raw text of the label, so the bold and colour tags are part of what is
// expected.
constexpr const char* SamplePurchase =
    "Buy <b>Gravedigger's Hatchet, Lv 5</b> for <color=#FFFC00>Gold, x300</color>?";

// The saved profile of the folder edited through the save tool's JSON, as a tester edits it by hand.
void EditSavedProfile(const fs::path& folder, const std::function<void(nlohmann::json&)>& edit)
{
    // The save is turned into JSON, changed by the callback and turned back over the same file. No
    // game may run over the folder meanwhile, as its own saves could replace the edit.
    const fs::path profile = folder / "PlayerData.save";
    const fs::path json = folder / "profile.json";
    ASSERT_TRUE(fs::exists(profile));
    const std::string tool = CV_SAVETOOL;
    // The tool prints the JSON and the shell sends it to the file. Anything but exit code 0 ends
    // the helper before the record is parsed.
    ASSERT_EQ(std::system((tool + " to-json " + profile.string() + " >" + json.string()).c_str()), 0);
    nlohmann::json record = nlohmann::json::parse(std::ifstream(json));
    edit(record);
    // The stream is a temporary, closed at the end of this statement, so the whole text is on disk
    // before the tool reads it.
    std::ofstream(json, std::ios::trunc) << record.dump(2);
    ASSERT_EQ(
        std::system(
            (tool + " from-json " + json.string() + " " + profile.string() + " --kind profile").c_str()),
        0);
    fs::remove(json);
}

struct Hero
{
    // Level 1's room the hero stands in: where the onboarding leaves him unless another is stored.
    int Room = 0;
    // An empty text leaves the saved health as it is; otherwise it is written into the record as
    // it stands, such as "1" for a hero whom the first hit fells.
    std::string Health = {};
    bool KissOfDeath = false;
    // The starting armour put on by a first game over the folder.
    bool EmptyBackpack = false;
    // Pictures need a renderer; most flows look at no pixel.
    Engine::RendererKind Renderer = Engine::RendererKind::Null;
};

// Holds one folder and one game at a time. Start prepares the folder and launches the game; a test
// may call Launch again to close that game and start another over what it saved. The helpers read
// the same facts from the running game and from the files, so that a test can compare the two.
class ShopAndDeathTutorialsPlayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Without these scripts in the data neither the onboarded folder nor the shop flow can be
        // played, so the tests are skipped and not failed.
        if (!ShippedDataNames("ShopTutorial") || !ShippedDataNames("PrologueStartTutorial"))
            GTEST_SKIP() << "the shipped tutorial data names no script of the tutorial dungeon yet";
    }

    // The hero as the onboarding leaves him, in a folder the driver made from a new profile, then the game
    // started over him (changed first as the flow asks).
    void Start(const Hero& hero)
    {
        const fs::path& onboarded = OnboardedFolder();
        // A failed ASSERT inside a helper returns from that helper alone; this check carries the
        // stop on to the caller.
        ASSERT_FALSE(HasFatalFailure());
        // The flows work on a copy, so the folder the driver made stays as it was for the next
        // test.
        fs::copy(onboarded, Folder.Path(), fs::copy_options::recursive);
        // This plays and saves a whole game, so it comes before the edits: it needs the room the
        // onboarding ends in, and its saves would otherwise run over a changed profile.
        if (hero.EmptyBackpack)
            PutOnTheStartingArmour();
        if (!hero.Health.empty() || hero.KissOfDeath)
            EditSavedProfile(Folder.Path(),
                             [&](nlohmann::json& record)
                             {
                                 // Attributes are a list of named entries; only the one called
                                 // Health is touched, and mana and energy keep their saved values.
                                 if (!hero.Health.empty())
                                     for (auto& attribute : record["AttributeSaveDatas"])
                                         if (attribute["AttributeType"] == "Health")
                                             attribute["AttributeValue"] = hero.Health;
                                 // Writing through these keys creates what is missing, so a hero
                                 // who has no perk yet gets one.
                                 if (hero.KissOfDeath)
                                     record["PerkSaveData"]["FirstPerk"]["PerkType"] = "KissOfDeath";
                             });
        ASSERT_FALSE(HasFatalFailure());
        // The store is opened by a temporary and closed at the end of the statement, before the
        // game opens the same file.
        if (hero.Room != 0)
            Engine::Prefs(Folder.Path() / Engine::Prefs::FileName)
                .SetInt(Utils::PrefsNames::CurrentRoomId, hero.Room);
        Launch(hero.Renderer);
    }
    void Launch(Engine::RendererKind renderer = Engine::RendererKind::Null)
    {
        // The old game has to close first. Assigning the new one directly would build it while the
        // old still held the folder and had saves to make.
        Game.reset();
        Harness::Settings settings;
        // A fixed seed keeps the fights and the deals alike from one run to the next.
        settings.Seed = 30;
        settings.Renderer = renderer;
        settings.DataDir = Folder.Path();
        Game = std::make_unique<Harness>(NewPlayerGame(), settings);
        WaitForStart(*Game);
    }
    // A first game over the folder, in the room the onboarding ends in: the starting armour dragged from the
    // backpack onto the hero, then the game closed.
    void PutOnTheStartingArmour()
    {
        Launch();
        ASSERT_FALSE(HasFatalFailure());
        auto* backpack = Ioc().Resolve<DragAndDropManager>().GetDropZoneController(DropZoneType::Backpack);
        ASSERT_NE(backpack, nullptr);
        // The room the onboarding ends in shows neither panel at a start.
        for (auto panel : {GlobalEnums::PanelType::BottomCardsPanel, GlobalEnums::PanelType::TopPlayerPanel})
            if (!Ui().IsPanelActive(panel))
            {
                Engine::Forget(Ui().ShowPanel(panel));
                Game->AdvanceSeconds(1);
            }
        auto cards = backpack->GetZoneCards();
        // The exact count is checked before the first card is used, and the later claim of an
        // empty backpack rests on this being its only card.
        ASSERT_EQ(cards.size(), 1u);
        ASSERT_EQ(cards.front()->GetCardId(), StartingArmourId);
        // The hero's drop zone is looked for under the top strip, which is why that panel had to
        // be shown first.
        auto* hero =
            Ui().GetPanel<UI::TopPlayerPanel>()->Object().GetComponentInChildren<DropZonePlayerController>();
        ASSERT_NE(hero, nullptr);
        Game->Drag(cards.front()->Object(), hero->Object(), 12);
        Game->AdvanceSeconds(1.5);
        ASSERT_TRUE(LiveSaved(DropZoneType::Backpack).empty()) << "the armour is worn";
        // Cards and preferences are kept apart, so both are pushed out here before the game goes.
        Ioc().Resolve<SaveLoadLogic::SaveLoadManager>().SavePlayerCards(true);
        Game->App().Preferences().Flush();
        // The condition is never true, so this simply lets 800 ms of real time pass for the writes
        // to reach the disk; its result does not matter.
        Game->WaitUntilReal([] { return false; }, std::chrono::milliseconds(800));
        // Start goes on to edit this folder, so no game may be left open over it.
        Game.reset();
    }

    // These helpers resolve anew at each call. A reference kept from one game would dangle once
    // Launch has replaced it.
    Engine::Container& Ioc() { return Game->App().GetContainer(); }
    UI::UIManager& Ui() { return Ioc().Resolve<UI::UIManager>(); }
    Tut::TutorialManager& Manager() { return Ioc().Resolve<Tut::TutorialManager>(); }
    Player::PlayerProfile& Profile() { return Ioc().Resolve<Player::PlayerProfile>(); }
    Player::PlayerCards& Cards() { return Ioc().Resolve<Player::PlayerCards>(); }
    Player::PlayerAttributeManager& Vitals() { return Ioc().Resolve<Player::PlayerAttributeManager>(); }
    int StepIndex()
    {
        // With no steps being processed the index is -1, which matches none of the steps the tests
        // wait for.
        const auto* processor = Manager().StepsProcessor();
        return processor ? processor->CurrentStepIndex() : -1;
    }
    std::vector<TutorialType> Completed(const SaveLoadLogic::ProfileSaveData& data)
    {
        // A profile in which no list was ever stored counts as one with nothing completed.
        return data.CompletedTutorials ? *data.CompletedTutorials : std::vector<TutorialType>{};
    }
    static bool Has(const std::vector<TutorialType>& list, TutorialType type)
    {
        return std::find(list.begin(), list.end(), type) != list.end();
    }
    std::vector<int> SavedIds(SaveLoadLogic::PlayerCardsSaveData& cards, DropZoneType zone)
    {
        std::vector<int> ids;
        if (!cards.inventorySaveData)
            return ids;
        if (auto* list =
                SaveLoadLogic::InventorySaveDataExtensions::GetContainerCards(*cards.inventorySaveData, zone))
            for (const auto& card : *list)
                ids.push_back(card ? card->CardId : -1);
        return ids;
    }
    std::vector<int> LiveSaved(DropZoneType zone)
    {
        // Wraps the running game's inventory in a save record, so that SavedIds reads live and
        // stored cards by one rule and their lists can be compared directly.
        SaveLoadLogic::PlayerCardsSaveData live;
        live.inventorySaveData =
            std::make_shared<SaveLoadLogic::InventorySaveData>(Cards().GetInventorySaveData());
        return SavedIds(live, zone);
    }
    // What the files on disk hold now (the worker's writes take real time).
    std::optional<SaveLoadLogic::ProfileSaveData> StoredProfile()
    {
        return AwaitReal(*Game, Ioc().Resolve<SaveLoadLogic::SaveLoadManager>().LoadPlayer());
    }
    std::optional<SaveLoadLogic::PlayerCardsSaveData> StoredCards()
    {
        return AwaitReal(*Game, Ioc().Resolve<SaveLoadLogic::SaveLoadManager>().LoadPlayerCards());
    }
    bool VitalsFull()
    {
        // Progress is a share of the maximum, so one vital below 1 is enough for false.
        for (auto type :
             {PlayerAttributeType::Health, PlayerAttributeType::Mana, PlayerAttributeType::Energy})
            if (Vitals().GetAttributeProgress(type) < 1.0f)
                return false;
        return true;
    }
    std::string Health() { return Vitals().GetAttributeCurMax(PlayerAttributeType::Health).first; }
    void Picture(const char* name)
    {
        // With no folder named for pictures the shot goes into the game's own folder and vanishes
        // with it; taking it is tested either way.
        if (const char* dir = std::getenv("CV_WINDOW_PNG_DIR"); dir && *dir)
            EXPECT_TRUE(Game->Screenshot(fs::path(dir) / name));
        else
            EXPECT_TRUE(Game->Screenshot(Game->DataDir() / name));
    }
    template <typename W> W* Shown(double seconds = 10)
    {
        W* window = nullptr;
        Game->WaitUntilReal(
            [&]
            {
                window = Ui().GetWindow<W>();
                return window && window->IsShown();
            },
            std::chrono::milliseconds(static_cast<int>(seconds * 1000)));
        return window && window->IsShown() ? window : nullptr;
    }

    // Into the merchant's room, through his greeting and his "open_shop" reply to the shop.
    UI::NpcMerchantShopWindow* OpenTheShop(TutorialDriver& driver)
    {
        // The driver makes its moves inside the condition, so each poll both plays and looks.
        // After 20 seconds the failure is recorded, and the returned window may be null, which
        // callers check.
        EXPECT_TRUE(Game->WaitUntilReal(
            [&]
            {
                driver.Play();
                auto* window = Ui().GetWindow<UI::NpcMerchantShopWindow>();
                return window && window->IsShown();
            },
            std::chrono::seconds(20)))
            << driver.Describe();
        return Ui().GetWindow<UI::NpcMerchantShopWindow>();
    }
    TutorialDriver::Options ShopOptions()
    {
        // Only the reply that opens the shop is allowed; fighting and going forward are off, so
        // the driver cannot leave the merchant's room by itself.
        return {.Replies = {"open_shop"}, .Fight = false, .GoForward = false};
    }

    // Members are destroyed in reverse order, so the game closes before its folder is removed.
    // Keep this one above Game.
    TempDir Folder;
    std::unique_ptr<Harness> Game;
};

// The only flow here that asks for a real renderer, because it takes pictures. Observers are set
// up before the shop opens, the driver then plays to the end, and what they recorded is checked
// afterwards.
TEST_F(ShopAndDeathTutorialsPlayTest, TheFirstMerchantWindowIsExplainedAndNothingIsBoughtOrSold)
{
    Start({.Room = MerchantRoom, .Renderer = Engine::RendererKind::Automatic});
    ASSERT_FALSE(HasFatalFailure());
    // Collects messages from here to the end of the test, where each logged error becomes a
    // failure.
    Engine::LogCapture log;
    ASSERT_FALSE(Manager().IsTutorialComplete(TutorialType::ShopTutorial));
    const std::string gold = Profile().GoldAmount();
    const std::vector<int> backpack = LiveSaved(DropZoneType::Backpack);
    ASSERT_EQ(backpack, std::vector<int>{StartingArmourId});

    // A window other than the merchant's starts nothing.
    Engine::Forget(Ui().ShowWindow(WindowType::MapWindow, nullptr, true));
    // Long enough for a tutorial to begin if the map window were able to start one.
    Game->AdvanceSeconds(1.5);
    EXPECT_FALSE(Manager().IsAnyTutorialInProgress());
    AwaitVoid(*Game, Ui().HideWindow(WindowType::MapWindow));

    // Every dialogue shown while the tutorial runs lies over the merchant, who stays the active window.
    auto& bus = Ioc().Resolve<Engine::SignalBus>();
    int dialoguesShown = 0;
    int shownOverOthers = 0;
    auto dialogues = bus.SubscribeScoped<GameEvents::WindowShowSignal>(
        [&](const GameEvents::WindowShowSignal& signal)
        {
            // The merchant's greeting is a dialogue too, but it comes before the tutorial and must
            // not enter the count.
            if (signal.WindowType != WindowType::DialogueWindow || !Manager().IsAnyTutorialInProgress())
                return;
            ++dialoguesShown;
            // Judged at the moment of the signal, since the active window may be another one by
            // the end.
            if (!dynamic_cast<UI::NpcMerchantShopWindow*>(Ui().ActiveWindow()))
                ++shownOverOthers;
        });
    // The scroll slider's course, from the moment dialogue 53 closes (steps 5 and 6 follow it).
    int demonstrationFrame = -1;
    auto firstClosed = bus.SubscribeScoped<GameEvents::WindowHideSignal>(
        [&](const GameEvents::WindowHideSignal& signal)
        {
            // The test for a negative frame keeps the first closing only; later dialogues would
            // move the start of the slider's course.
            if (signal.WindowType == WindowType::DialogueWindow && demonstrationFrame < 0 &&
                Manager().IsAnyTutorialInProgress())
                demonstrationFrame = Game->App().FrameCount();
        });

    TutorialDriver driver(*Game, ShopOptions());
    UI::NpcMerchantShopWindow* merchant = OpenTheShop(driver);
    ASSERT_NE(merchant, nullptr);
    ASSERT_TRUE(Game->WaitUntil([&] { return Manager().IsAnyTutorialInProgress(); }, 2))
        << "the shop tutorial starts";
    auto& buy = *merchant->GetParts().TabController->GetParts().BuyTab;
    Engine::Slider& slider = *buy.GetParts().Slider;
    std::vector<std::pair<int, float>> course;
    slider.OnValueChanged.AddListener([&](float value)
                                      { course.emplace_back(Game->App().FrameCount(), value); });
    auto valueAt = [&](double seconds)
    {
        // Turns seconds into frames at 60 a second: 3.5 s is 210 frames after the start. Changes
        // are stored in order, so the last one at or before that frame is the value the slider
        // then held, and 0 stands for no change yet.
        const int frame = demonstrationFrame + static_cast<int>(seconds * 60);
        float value = 0;
        for (const auto& [at, v] : course)
            if (at <= frame)
                value = v;
        return value;
    };

    // The finger on Cancel over the sample purchase, pictured and its text read, the price arrow too.
    bool confirmationSeen = false;
    std::string confirmationText;
    // Starts true, so the later check fails if the confirmation never came up.
    bool confirmHadActions = true;
    bool arrowOnOfferPrice = false;
    bool arrowOnBackpackPrice = false;
    bool sellTabOpen = false;
    driver.SetFingerObserver(
        [&](TutorialDriver::Move, const Tut::TutorialObjectFingerPointer& finger)
        {
            auto* confirm = Ui().GetWindow<UI::ConfirmationWindow>();
            // Taken once, and only when the finger's target is Cancel; the window may be up before
            // the finger gets there.
            if (!confirmationSeen && confirm && confirm->IsShown() && finger.PointedTarget() &&
                finger.PointedTarget()->TargetType == Tut::TutorialTargetType::ConfirmationWindowCancel)
            {
                confirmationSeen = true;
                confirmationText = confirm->GetParts().DescriptionText->GetText();
                const auto& args = confirm->CurrentArgs();
                // Absent arguments count as having actions, so the check passes only for arguments
                // that are present and carry neither a confirm nor a cancel action.
                confirmHadActions = !args || args->ConfirmAction() || args->CancelAction();
                Picture("ShopTutorial_confirmation.png");
            }
            return false;
        });
    auto* arrow = Manager().GetTutorialObject<Tut::TutorialObjectArrowPointer>();
    auto* mask = Manager().GetTutorialObject<Tut::TutorialObjectMask>();
    ASSERT_NE(arrow, nullptr);
    ASSERT_NE(mask, nullptr);
    // The arrow is up and the mask's hole lies on the card's price badge.
    auto pointsAt = [&](Cards::CardBase* card)
    {
        if (!card || !card->GetCardPriceContainer() || !arrow->Object().ActiveInHierarchy() ||
            !mask->IsMasking() || mask->Holes().empty() || !mask->Holes().front())
            return false;
        // The centres may differ by less than 4 on each axis: a badge at 200 accepts a hole at 203
        // and refuses one at 204.
        const Engine::Vec2 hole = Harness::CenterOf(mask->Holes().front()->Object());
        const Engine::Vec2 badge = Harness::CenterOf(card->GetCardPriceContainer()->Object());
        return std::abs(hole.X - badge.X) < 4 && std::abs(hole.Y - badge.Y) < 4;
    };
    ASSERT_TRUE(driver.PlayUntil(
        [&]
        {
            // Asked again at every poll of the step until it holds once, because the arrow and the
            // mask may not be in place when the step begins.
            if (StepIndex() == 10 && !arrowOnOfferPrice)
                arrowOnOfferPrice = !buy.OfferCards().empty() && pointsAt(buy.OfferCards().front());
            if (StepIndex() == 32 && !arrowOnBackpackPrice)
            {
                auto* zone =
                    Ioc().Resolve<DragAndDropManager>().GetDropZoneController(DropZoneType::Backpack);
                auto cards = zone ? zone->GetZoneCards() : std::vector<Cards::CardBase*>{};
                // The price must belong to the hero's own armour, so the card's id is checked
                // along with the place of the mask.
                arrowOnBackpackPrice = !cards.empty() && cards.front()->GetCardId() == StartingArmourId &&
                                       pointsAt(cards.front());
                if (arrowOnBackpackPrice)
                {
                    // Read in the same moment as the arrow; after the tutorial another tab could
                    // be open.
                    sellTabOpen = merchant->GetParts().TabController->CurrentTab() ==
                                  merchant->GetParts().TabController->GetParts().SellTab.Get();
                    Picture("ShopTutorial_backpack_price.png");
                }
            }
            return Manager().IsTutorialComplete(TutorialType::ShopTutorial);
        },
        120))
        << driver.Describe() << "; step index " << StepIndex();

    // The slider's course: 0, 1 after 1.5 s, still 1 at 3.5 s, back at 0 at 4.5 s.
    ASSERT_GE(demonstrationFrame, 0);
    EXPECT_NEAR(valueAt(0.1), 0.0f, 0.01f);
    // The samples just after a move, at 1.55 s and 4.6 s, are allowed 0.05, while those at rest
    // are held to 0.01.
    EXPECT_NEAR(valueAt(1.55), 1.0f, 0.05f);
    EXPECT_NEAR(valueAt(3.5), 1.0f, 0.01f);
    EXPECT_NEAR(valueAt(4.6), 0.0f, 0.05f);
    EXPECT_TRUE(arrowOnOfferPrice) << "the arrow stood on the first offer's price badge";
    EXPECT_TRUE(confirmationSeen) << "the finger stood on the sample purchase's Cancel";
    EXPECT_EQ(confirmationText, SamplePurchase);
    EXPECT_FALSE(confirmHadActions) << "the sample purchase can buy nothing";
    EXPECT_TRUE(arrowOnBackpackPrice) << "the arrow stood on armour 86's sell price";
    EXPECT_TRUE(sellTabOpen);

    // Dialogues 53 to 59 in order, over the merchant, who is still the active window at the end.
    std::vector<int> groups = driver.DialogueGroups();
    // What came before group 53 is the merchant's own talk and is cut off. If 53 never came, the
    // rest is empty and the comparison fails.
    const auto first = std::find(groups.begin(), groups.end(), 53);
    EXPECT_EQ(std::vector<int>(first, groups.end()), (std::vector<int>{53, 54, 55, 56, 57, 58, 59}))
        << driver.Describe();
    // One showing for each group from 53 to 59, so a dialogue shown twice is noticed as well.
    EXPECT_EQ(dialoguesShown, 7);
    EXPECT_EQ(shownOverOthers, 0);
    EXPECT_EQ(Ui().ActiveWindow(), merchant);
    EXPECT_TRUE(merchant->IsShown());

    // Nothing bought or sold; 7 recorded and both files written at the end.
    EXPECT_EQ(Profile().GoldAmount(), gold);
    // The saved list is compared as a whole, so a card sold, added or moved to another place would
    // show.
    EXPECT_EQ(LiveSaved(DropZoneType::Backpack), backpack);
    EXPECT_TRUE(buy.BoughtNotTakenCardsCount() == 0);
    EXPECT_TRUE(Has(Completed(*Profile().GetProfileSaveData()), TutorialType::ShopTutorial));
    // The record in memory was checked above; this reads the file, which would still lack the
    // tutorial if its end did not save.
    auto stored = StoredProfile();
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE(Has(Completed(*stored), TutorialType::ShopTutorial));
    EXPECT_EQ(stored->GoldAmount, gold);
    auto storedCards = StoredCards();
    ASSERT_TRUE(storedCards.has_value());
    EXPECT_EQ(SavedIds(*storedCards, DropZoneType::Backpack), backpack);
    for (const std::string& message : log.Messages(Engine::LogLevel::Error))
        ADD_FAILURE() << message;
}

// The demonstration of selling needs a card to point at. This follows the weapon lent to a hero
// who has none, from its arrival to its removal, in the zone, the live save record and the file.
TEST_F(ShopAndDeathTutorialsPlayTest, WithAnEmptyBackpackTheDemonstrationWeaponComesAndGoes)
{
    // The starting armour put on before the merchant's room (the saved hero carries nothing).
    Start({.Room = MerchantRoom, .EmptyBackpack = true});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(LiveSaved(DropZoneType::Backpack).empty());
    auto* zone = Ioc().Resolve<DragAndDropManager>().GetDropZoneController(DropZoneType::Backpack);
    ASSERT_NE(zone, nullptr);
    TutorialDriver driver(*Game, ShopOptions());
    ASSERT_NE(OpenTheShop(driver), nullptr);
    bool weaponShown = false;
    std::vector<int> savedWhileShown;
    ASSERT_TRUE(driver.PlayUntil(
        [&]
        {
            const auto cards = zone->GetZoneCards();
            // Both type and id are needed, since a potion can carry the same id as this weapon.
            if (!weaponShown && !cards.empty() && cards.front()->GetCardType() == CardType::Weapon &&
                cards.front()->GetCardId() == Tut::ShopTutorial::DemonstrationWeaponId)
            {
                weaponShown = true;
                // The saved list is taken at the first sight of the card, as it is gone again once
                // the tutorial is complete.
                savedWhileShown = LiveSaved(DropZoneType::Backpack);
            }
            return Manager().IsTutorialComplete(TutorialType::ShopTutorial);
        },
        120))
        << driver.Describe();
    EXPECT_TRUE(weaponShown);
    EXPECT_EQ(savedWhileShown, std::vector<int>{Tut::ShopTutorial::DemonstrationWeaponId})
        << "the strip's saved list follows the spawn";
    // The card must be gone from the screen and from the record alike, or the hero would keep a
    // weapon that was only lent.
    EXPECT_TRUE(zone->GetZoneCards().empty());
    EXPECT_TRUE(LiveSaved(DropZoneType::Backpack).empty());
    auto storedCards = StoredCards();
    ASSERT_TRUE(storedCards.has_value());
    EXPECT_TRUE(SavedIds(*storedCards, DropZoneType::Backpack).empty());
}

// The worst moment to quit: the lent weapon lies in the backpack and the tutorial is not yet
// recorded. The restart must show no trace of the weapon and begin again.
TEST_F(ShopAndDeathTutorialsPlayTest, QuitMidwayTheNextMerchantWindowReplaysItFromTheStart)
{
    Start({.Room = MerchantRoom, .EmptyBackpack = true});
    ASSERT_FALSE(HasFatalFailure());
    {
        // The driver refers to the running game, so its block ends before Launch destroys that
        // game.
        TutorialDriver driver(*Game, ShopOptions());
        ASSERT_NE(OpenTheShop(driver), nullptr);
        // Past the demonstration weapon's arrival (step 30), then the game is closed.
        ASSERT_TRUE(driver.PlayUntil([&] { return StepIndex() >= 32; }, 120)) << driver.Describe();
        auto* zone = Ioc().Resolve<DragAndDropManager>().GetDropZoneController(DropZoneType::Backpack);
        ASSERT_FALSE(zone->GetZoneCards().empty()) << "the demonstration weapon lies in the backpack";
    }
    // Closes the game in mid-tutorial, with whatever it saves on the way out, and starts the next
    // over the same folder.
    Launch();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(Manager().IsTutorialComplete(TutorialType::ShopTutorial));
    auto storedCards = StoredCards();
    ASSERT_TRUE(storedCards.has_value());
    // The onboarding's potion shares the weapon's id 0: the weapon is told by its type.
    for (DropZoneType zone : {DropZoneType::Backpack, DropZoneType::Pouch, DropZoneType::Memory})
        if (auto* list = SaveLoadLogic::InventorySaveDataExtensions::GetContainerCards(
                *storedCards->inventorySaveData, zone))
        {
            for (const auto& card : *list)
                EXPECT_FALSE(card && card->CardType == CardType::Weapon &&
                             card->CardId == Tut::ShopTutorial::DemonstrationWeaponId)
                    << GlobalEnums::ToString(zone);
        }

    TutorialDriver driver(*Game, ShopOptions());
    ASSERT_NE(OpenTheShop(driver), nullptr);
    ASSERT_TRUE(Game->WaitUntil([&] { return Manager().IsAnyTutorialInProgress(); }, 2));
    // The driver may have played a few steps by now, so up to 3 is accepted; a tutorial taken up
    // where it stopped would be at 32 or later.
    EXPECT_LE(StepIndex(), 3) << "from its first step";
    ASSERT_TRUE(
        driver.PlayUntil([&] { return Manager().IsTutorialComplete(TutorialType::ShopTutorial); }, 120))
        << driver.Describe();
    // At least the seven dialogues of the tutorial, with room for the merchant's greeting, which
    // the driver records too.
    EXPECT_TRUE(driver.DialogueGroups().size() >= 7);
}

// Adds the fight to the fixture. Tests count deaths by a signal and hand that counter to the loop
// that ends turns, which stops as soon as it moves.
class FirstDeathTest : public ShopAndDeathTutorialsPlayTest
{
protected:
    // Into the monster room left of the entrance; End Turn until the hero falls, or the turns run out.
    CardMonster* EnterTheFight()
    {
        Walk(*Game, DirectionType::Left);
        CardMonster* monster = nullptr;
        EXPECT_TRUE(Game->WaitUntilReal(
            [&]
            {
                // A card on the table is not enough: it has to be a monster, in battle, with End
                // Turn open to the player. A null result means that this did not come about within
                // 15 seconds.
                auto& table = Ioc().Resolve<DropZoneTableController>();
                monster = dynamic_cast<CardMonster*>(table.CurrentCard());
                return monster && monster->IsInBattle() && EndTurnReady();
            },
            std::chrono::seconds(15)));
        return monster;
    }
    bool EndTurnReady()
    {
        // An active window counts as not ready, since a dialogue over the fight would take the tap
        // meant for the button.
        auto* panel = Ui().GetPanel<UI::BattleCardsPanel>();
        return panel && panel->IsShown() && panel->GetParts().EndTurnButton &&
               !panel->GetParts().EndTurnButton->IsLocked() && !Ui().ActiveWindow();
    }
    // End Turn until a death is counted.
    bool EndTurnsUntilDeath(const int& deaths, int before)
    {
        // The counter is a reference to the caller's variable, changed by its subscription while
        // the game advances. Twelve turns bound the loop should no hit ever fell the hero.
        for (int turn = 0; turn < 12 && deaths == before; ++turn)
        {
            if (!Game->WaitUntil([&] { return EndTurnReady() || deaths > before; }, 10))
                return false;
            if (deaths > before)
                break;
            Game->Tap(Ui().GetPanel<UI::BattleCardsPanel>()->GetParts().EndTurnButton->Object());
            // Waits first for the button to close. Otherwise the next wait could see it still open
            // from the turn just ended and tap it twice.
            Game->WaitUntil([&] { return deaths > before || !EndTurnReady(); }, 2);
            Game->WaitUntil([&] { return deaths > before || EndTurnReady(); }, 10);
        }
        return deaths > before;
    }
    void DownToOne()
    {
        // Health is text and may be shortened, so it is turned into a number first. At 25 the
        // change asked for is -24, which leaves 1; at 1 or less nothing is changed.
        const double current = Utils::BalanceConverterExtensions::GetNumberIncludingPrefix(Health());
        if (current > 1)
            Vitals().ChangeAttribute(PlayerAttributeType::Health,
                                     "-" + Utils::BalanceConverterExtensions::RoundNumberWithPrefix(
                                               std::to_string(current - 1), "0.##"));
    }
    UI::DialogueWindow* ShownDialogue()
    {
        auto* dialogue = Ui().GetWindow<UI::DialogueWindow>();
        // A dialogue without entries counts as not shown, so callers can read the first entry of
        // the result.
        return dialogue && dialogue->IsShown() && !dialogue->Dialogues().empty() ? dialogue : nullptr;
    }
};

// Two falls in one fight. The first must start the tutorial, restore the hero and leave the fight
// standing; the second, with the tutorial recorded, must lead to the ordinary dialogue.
TEST_F(FirstDeathTest, TheFirstFallComfortsAndRestoresTheHeroTheNextOpensTheDeathDialogue)
{
    Start({.Health = "1"});
    ASSERT_FALSE(HasFatalFailure());
    auto& bus = Ioc().Resolve<Engine::SignalBus>();
    int deaths = 0;
    auto counted = bus.SubscribeScoped<GameEvents::PlayerDeathSignal>([&](const auto&) { ++deaths; });
    CardMonster* monster = EnterTheFight();
    ASSERT_NE(monster, nullptr);
    // With a single point any hit is a fall, so the test does not depend on how hard this monster
    // strikes.
    ASSERT_EQ(Health(), "1");

    ASSERT_TRUE(EndTurnsUntilDeath(deaths, 0)) << "the monster's hit";
    EXPECT_EQ(Health(), "1") << "the fall leaves one point";
    ASSERT_TRUE(Game->WaitUntil([&] { return ShownDialogue() != nullptr; }, 5));
    EXPECT_EQ(ShownDialogue()->Dialogues().front().group_id, 61);
    // Fighting is off, so the driver only answers the dialogue; a turn played by it could change
    // the vitals and the monster checked below.
    TutorialDriver driver(*Game, {.Fight = false, .GoForward = false});
    ASSERT_TRUE(
        driver.PlayUntil([&] { return Manager().IsTutorialComplete(TutorialType::FirstDeathTutorial); }, 30))
        << driver.Describe();
    EXPECT_EQ(driver.DialogueGroups(), std::vector<int>{61});
    EXPECT_TRUE(VitalsFull());
    EXPECT_TRUE(Ioc().Resolve<Player::PlayerDebuffManager>().ActiveDebuffs().empty());
    auto& table = Ioc().Resolve<DropZoneTableController>();
    // The very same card object as before the fall, not merely another monster.
    EXPECT_EQ(table.CurrentCard(), monster) << "the monster stays on the table";
    EXPECT_TRUE(monster->IsInBattle()) << "and the fight goes on";
    auto stored = StoredProfile();
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE(Has(Completed(*stored), TutorialType::FirstDeathTutorial));
    EXPECT_TRUE(StoredCards().has_value());

    // The next fall: the death dialogue, no tutorial.
    DownToOne();
    // One death is already counted, so the loop waits for the counter to pass 1.
    ASSERT_TRUE(EndTurnsUntilDeath(deaths, 1));
    ASSERT_TRUE(Game->WaitUntil([&] { return ShownDialogue() != nullptr; }, 5));
    EXPECT_EQ(ShownDialogue()->Dialogues().front().group_id, 112);
    EXPECT_FALSE(Manager().IsAnyTutorialInProgress());
}

// The perk must catch the first fall before it counts as a death. The tutorial then belongs to the
// second, which is the first that the signal reports.
TEST_F(FirstDeathTest, KissOfDeathHealsTheFirstFallAndTheSecondStartsTheTutorial)
{
    Start({.Health = "1", .KissOfDeath = true});
    ASSERT_FALSE(HasFatalFailure());
    auto& bus = Ioc().Resolve<Engine::SignalBus>();
    int deaths = 0;
    int falls = 0;
    auto counted = bus.SubscribeScoped<GameEvents::PlayerDeathSignal>([&](const auto&) { ++deaths; });
    ASSERT_NE(EnterTheFight(), nullptr);
    const std::string before = Health();
    // EndTurnsUntilDeath cannot serve here because no death is signalled; a change of health from
    // its one point is the sign that the hit and the healing are over.
    for (int turn = 0; turn < 12 && Health() == before; ++turn)
    {
        ASSERT_TRUE(Game->WaitUntil([&] { return EndTurnReady(); }, 10));
        Game->Tap(Ui().GetPanel<UI::BattleCardsPanel>()->GetParts().EndTurnButton->Object());
        Game->WaitUntil([&] { return !EndTurnReady(); }, 2);
        Game->WaitUntil([&] { return EndTurnReady() || Health() != before; }, 10);
    }
    ++falls;
    EXPECT_NE(Health(), before) << "the perk healed the fall";
    EXPECT_EQ(deaths, 0);
    // Leaves time for a dialogue or a tutorial to appear, so that their absence means something.
    Game->AdvanceSeconds(1);
    EXPECT_FALSE(Manager().IsAnyTutorialInProgress());
    EXPECT_EQ(ShownDialogue(), nullptr);

    DownToOne();
    // The counter still stands at 0, as the healed fall was not counted.
    ASSERT_TRUE(EndTurnsUntilDeath(deaths, 0));
    ++falls;
    ASSERT_TRUE(Game->WaitUntil([&] { return ShownDialogue() != nullptr; }, 5));
    EXPECT_EQ(ShownDialogue()->Dialogues().front().group_id, 61) << "fall " << falls;
    TutorialDriver driver(*Game, {.Fight = false, .GoForward = false});
    ASSERT_TRUE(
        driver.PlayUntil([&] { return Manager().IsTutorialComplete(TutorialType::FirstDeathTutorial); }, 30))
        << driver.Describe();
    EXPECT_TRUE(VitalsFull());
}

} // namespace
