// The ad card's two buttons, the character's meeting dialogue and the resource card's amount and title.
#include "RoomCardsRig.h"

#include "engine/services/FakeAdService.h"
#include "engine/storage/Prefs.h"
#include "game/battle/cards/CardPriceContainer.h"
#include "game/battle/roomcards/CardAd.h"
#include "game/battle/roomcards/CardJunk.h"
#include "game/battle/roomcards/CardNpc.h"
#include "game/battle/roomcards/CardResource.h"
#include "game/battle/roomcards/RoomCardTemplates.h"
#include "game/foundation/PlayerPrefsExtensions.h"
#include "game/foundation/PrefsNames.h"
#include "game/foundation/injection/SceneInjector.h"
#include "game/foundation/modules/AdsModule.h"
#include "game/foundation/modules/IFloatingMessageService.h"
#include "game/foundation/modules/InternetConnectionChecker.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/foundation/signals/ServiceSignals.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>

namespace CardsTests
{

namespace
{

namespace Modules = Cindervault::Utils::Modules;
using Cindervault::GlobalEnums::PlayerPerkType;
using Cindervault::GlobalEnums::ResourceType;

// Keeps the messages in the order they were shown, so a test can compare the whole list and catch
// an extra one too.
struct FakeFloatingMessages : Modules::IFloatingMessageService
{
    std::vector<std::string> Shown;
    void ShowFloatingMessage(const std::string& message) override { Shown.push_back(message); }
};

// Runs the real AdsModule over a fake ad service. A test plays the ad's side by raising events on
// Rewarded (loaded, rewarded, closed, display failed) and then lets time run so that the card can
// react.
class AdCardTest : public RoomCardsFixture
{
protected:
    AdCardTest()
    {
        // The setup goes from the inside out: the signal, the ad service and the connection
        // checker are in place before the container creates AdsModule, and the module is bound
        // afterwards for the cards that are made later.
        Bus.DeclareSignal<Cindervault::GameEvents::InternetConnectionChangedSignal>().OptionalSubscriber();
        Container.BindInstance<Engine::IAdService>(Service);
        Container.Bind<Cindervault::Utils::InternetConnectionChecker>(std::string());
        Ads = Container.Instantiate<Modules::AdsModule>(Modules::AdsModuleParameters{});
        Ads->Initialize();
        Service.CompleteInitialization(true);
        Rewarded = Service.Unit(Engine::AdFormat::Rewarded);
        Container.BindInstance(*Ads);
        Container.BindInstance<Modules::IFloatingMessageService>(Messages);
        Loot = &MakeZone(DropZoneType::Drop, 3, {CardType::Junk, CardType::Ad});
    }

    // An ad card in the loot zone hiding a junk card, with one other card beside it.
    RoomCards::CardAd* DealAd()
    {
        // The neighbour goes in first, so the zone still holds a card after the ad card has left.
        Spawn(*Loot, CardType::Junk, FirstRow(CardType::Junk).id);
        auto* ad = Run(Pool->GetCard<RoomCards::CardAd>(CardType::Ad, Loot->DropZoneRoot()));
        if (!ad)
            return nullptr;
        Loot->AddCard(ad->Transform());
        // The hidden card starts as a child of the ad card's own object; when the ad succeeds it
        // has to move to the zone's root. The field is overwritten at each deal, so a test that
        // needs an earlier card copies the pointer first.
        Hidden = Run(Pool->GetCard<Cards::CardBase>(CardType::Junk, ad->Object()));
        Run(ad->Initialize(Loot, FirstRow(CardType::Junk).id, Hidden, nullptr));
        ad->Object().SetActive(true);
        Frame();
        return ad;
    }
    // Answers for the collect button and fails the test if the cancel button differs, so each call
    // checks the pair.
    static bool Enabled(const RoomCards::CardAd& ad)
    {
        const bool collect = ad.GetAdWidgets().CollectButton->Interactable();
        EXPECT_EQ(collect, ad.GetAdWidgets().CancelButton->Interactable()) << "the two buttons go together";
        return collect;
    }
    // A card counts as pooled when its object is inactive; dealt cards are switched on in DealAd.
    static bool Pooled(const Cards::CardBase& card) { return !card.Object().ActiveSelf(); }

    Engine::FakeAdService Service;
    std::unique_ptr<Modules::AdsModule> Ads;
    Engine::FakeAdUnit* Rewarded = nullptr;
    FakeFloatingMessages Messages;
    Zones::DropZoneController* Loot = nullptr;
    Cards::CardBase* Hidden = nullptr;
};

// Presses one button, then tries each way of pressing again, and expects the first press alone to
// count. In the collect case the ad then fails to display, which must hand the buttons back.
TEST_F(AdCardTest, TheButtonsActOnceAndComeBackAfterAFailedAd)
{
    ASSERT_NE(Rewarded, nullptr);
    struct Case
    {
        const char* Name;
        bool Collect; // the pressed button
        bool AdReady;
    };
    for (const Case& c : {Case{"collect, ad shows", true, true}, Case{"cancel", false, true}})
    {
        SCOPED_TRACE(c.Name);
        if (c.AdReady)
            Rewarded->RaiseLoaded();
        RoomCards::CardAd* ad = DealAd();
        ASSERT_NE(ad, nullptr);
        ASSERT_TRUE(Enabled(*ad));
        // The counter keeps growing over the cases, so each case compares with its own starting
        // value.
        const int shows = Rewarded->ShowCalls;
        (c.Collect ? ad->GetAdWidgets().CollectButton : ad->GetAdWidgets().CancelButton)->OnClick.Invoke();
        EXPECT_FALSE(Enabled(*ad)) << "both off from the press on";
        ad->GetAdWidgets().CollectButton->OnClick.Invoke();
        ad->GetAdWidgets().CancelButton->OnClick.Invoke();
        // The handlers are called directly as well, so the refusal can't rest on the buttons being
        // disabled alone.
        ad->OnCollectBtnClick();
        ad->OnCancelBtnClick();
        // Five presses in all: in the collect case the first adds one show and the other four
        // none; in the cancel case no press adds any.
        EXPECT_EQ(Rewarded->ShowCalls, shows + (c.Collect ? 1 : 0)) << "no second ad";
        if (c.Collect)
        {
            EXPECT_FALSE(Pooled(*ad)) << "the card waits for the ad";
            // Until this event the ad is neither shown to the end nor failed, which is why the
            // card is expected to be still out just before it.
            Rewarded->RaiseDisplayFailed();
            RunFor(0.1);
            EXPECT_TRUE(Enabled(*ad)) << "a failed ad gives the buttons back";
        }
        RunFor(1);
        // Empties the zone so that the next case deals into it afresh; the second of running
        // before it lets what the press started come to its end.
        Loot->ClearAllCards();
        RunFor(0.1);
    }
}

TEST_F(AdCardTest, AFailedAdShowsTheMessageAndTheCardStays)
{
    RoomCards::CardAd* ad = DealAd(); // no ad loaded
    ASSERT_NE(ad, nullptr);
    const int count = Loot->CardsCount;
    ad->OnCollectBtnClick();
    RunFor(1);
    // The whole list is compared, so the message must be shown exactly once.
    EXPECT_EQ(Messages.Shown,
              std::vector<std::string>{Texts.GetText("floating_message_something_went_wrong")});
    EXPECT_FALSE(Pooled(*ad));
    // The ad card still holds its hidden card, so the player loses nothing and can press again.
    EXPECT_EQ(ad->ResultCard(), Hidden);
    EXPECT_EQ(Loot->CardsCount, count);
    EXPECT_TRUE(Enabled(*ad));
}

// Plays both ways out of an ad card in one zone. On success the hidden card replaces the ad card,
// and on cancel both leave with nothing put in their place.
TEST_F(AdCardTest, SuccessPutsTheResultInTheZoneAndCancelPoolsBoth)
{
    Rewarded->RaiseLoaded();
    RoomCards::CardAd* ad = DealAd();
    ASSERT_NE(ad, nullptr);
    const int count = Loot->CardsCount;
    // Copied because the second DealAd below points Hidden at another card.
    Cards::CardBase* result = Hidden;
    ad->OnCollectBtnClick();
    // The reward comes before the close, and no time runs between the press and these two events.
    Rewarded->RaiseRewarded();
    Rewarded->RaiseClosed();
    RunFor(1);
    EXPECT_TRUE(Messages.Shown.empty());
    EXPECT_TRUE(Pooled(*ad));
    EXPECT_FALSE(Pooled(*result));
    EXPECT_EQ(result->Object().Parent(), &Loot->DropZoneRoot()) << "the result takes the ad card's place";
    // One card out and one in, so the count stays the same.
    EXPECT_EQ(Loot->CardsCount, count);
    EXPECT_NEAR(result->Transform().LocalScale().X, 1, 1e-4);

    RoomCards::CardAd* cancelled = DealAd();
    ASSERT_NE(cancelled, nullptr);
    Cards::CardBase* thrown = Hidden;
    // Read after the second deal, so it includes the new ad card; the result of the first round is
    // still in the zone.
    const int before = Loot->CardsCount;
    cancelled->OnCancelBtnClick();
    RunFor(1);
    EXPECT_TRUE(Pooled(*cancelled));
    EXPECT_TRUE(Pooled(*thrown));
    EXPECT_EQ(cancelled->ResultCard(), nullptr);
    // Only the ad card was counted, not the card hidden in it, so a cancel takes off one and not
    // two.
    EXPECT_EQ(Loot->CardsCount, before - 1);
}

// Adds a preferences store of the test's own, in a temporary file with a random number in its name
// so that test runs at the same time don't share a list of visited characters. The file is removed
// at the end.
class NpcCardTest : public RoomCardsFixture
{
protected:
    NpcCardTest()
        : File(std::filesystem::temp_directory_path() /
               ("cv_npc_prefs_" + std::to_string(std::random_device()()))),
          Prefs(File)
    {
        Container.BindInstance(Prefs);
    }
    ~NpcCardTest() override { std::filesystem::remove(File); }

    // Takes the previous card off the table first, so one test can hold several meetings in a row.
    // Gives null when no card could be prepared or when the prepared card is not a CardNpc.
    RoomCards::CardNpc* Meet(int chainId, int level)
    {
        TableZone->RemoveCard();
        if (!Prepare(RoomCardType::RandomNpc, chainId, level))
            return nullptr;
        return dynamic_cast<RoomCards::CardNpc*>(TableZone->CurrentCard());
    }
    // Reads the list back from the preferences rather than from the card, so it shows what was
    // really remembered.
    std::vector<int> Visited() const
    {
        return Cindervault::Utils::PlayerPrefsExtensions::LoadIntListPlayerPrefs(
            Prefs, Cindervault::Utils::PrefsNames::VisitedNPCsList);
    }

    // Must stay declared before Prefs, which is constructed from it.
    std::filesystem::path File;
    Engine::Prefs Prefs;
};

TEST_F(NpcCardTest, TheFirstMeetingIsRememberedByChainAndLaterOnesGreet)
{
    struct Case
    {
        const char* Name;
        int ChainId;
        int Level;
        std::vector<int> Expected; // the allowed dialogue groups
        std::vector<int> VisitedAfter;
    };
    // The order matters, as the cases share one preferences store. Chain 1 is new, so its first
    // dialogue 410 is chosen and 1 is remembered. Its level-2 row then greets with 411 or 412,
    // because the memory goes by chain and not by row. Chain 90 goes the same way with 900 and
    // then 901, its only greeting.
    const std::vector<Case> cases = {
        {"first meeting", 1, 0, {410}, {1}},
        {"the level-2 row of the same chain", 1, 2, {411, 412}, {1}},
        {"another chain, first meeting", 90, 1, {900}, {1, 90}},
        {"a one-element greeting list", 90, 1, {901}, {1, 90}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        RoomCards::CardNpc* npc = Meet(c.ChainId, c.Level);
        ASSERT_NE(npc, nullptr);
        const int group = npc->ChooseMeetingDialogue();
        // A greeting may be any one of the row's list, so membership is checked and not a fixed
        // number.
        EXPECT_NE(std::find(c.Expected.begin(), c.Expected.end(), group), c.Expected.end()) << group;
        // The exact list is compared, so a repeated meeting must not add its chain a second time.
        EXPECT_EQ(Visited(), c.VisitedAfter);
    }
}

class ResourceCardTest : public RoomCardsFixture
{
protected:
    // Takes a resource card from the pool straight onto the table object, without the zone's own
    // spawning. The type and amount are set before Initialize, so title and amount are complete
    // when the card is returned. Gives null if the pool has no such card.
    RoomCards::CardResource* Deal(ResourceType type, std::string amount)
    {
        auto* card = Run(Pool->GetCard<RoomCards::CardResource>(CardType::Resource, *Table));
        if (!card)
            return nullptr;
        card->SetResourceInfo(type, std::move(amount));
        Run(card->Initialize(-1, TableZone));
        return card;
    }
};

TEST_F(ResourceCardTest, TheTitleTintsTheAmountInTheResourcesColour)
{
    struct Case
    {
        ResourceType Type;
        const char* Amount;
        const char* Key;
        const char* Tag;
    };
    for (const Case& c :
         {Case{ResourceType::Gold, "7", "gold_card_title", "<color=#FFCC40>x7</color>"},
          Case{ResourceType::Crystals, "3", "crystals_card_title", "<color=#8CCCFF>x3</color>"},
          Case{ResourceType::Exp, "10", "exp_card_title", "<color=#99FF8C>x10</color>"}})
    {
        SCOPED_TRACE(c.Key);
        RoomCards::CardResource* card = Deal(c.Type, c.Amount);
        ASSERT_NE(card, nullptr);
        // The expected title is built from the game's own text: the three characters of "{0}" give
        // way to the coloured amount, for gold 7 the tag with x7 in it. A text without the
        // placeholder would make replace throw and so fail the test.
        std::string expected = Texts.GetText(c.Key);
        expected.replace(expected.find("{0}"), 3, c.Tag);
        EXPECT_EQ(card->GetWidgets().CardTitle->GetText(), expected);
        EXPECT_EQ(card->Amount(), c.Amount) << "no perk, no change";
    }
}

// The hero's own services and the effects layer with the three resource bars to fly to.
class ResourceCollectTest : public ResourceCardTest
{
protected:
    // A copy of the signal's fields, kept because the signal itself is only lent to the subscriber
    // for the call.
    struct Landing
    {
        ResourceType Resource;
        std::string Amount;
        bool IsAnimated;
    };

    ResourceCollectTest()
    {
        using Cindervault::GameEvents::ResourceChangedSignal;
        // The signal is declared before anything subscribes to it. World is a member, so the hero
        // and the bars already exist when this body runs.
        Bus.DeclareSignal<ResourceChangedSignal>().OptionalSubscriber();
        Landed = Bus.SubscribeScoped<ResourceChangedSignal>(
            [this](const ResourceChangedSignal& s) {
                Landings.push_back({s.Resource, s.Amount, s.IsAnimated});
            });
    }
    // Runs before the members are destroyed, so cards and coins go while the hero, the effects
    // layer and the subscription are still there.
    ~ResourceCollectTest() override { Scene.Clear(); }

    HeroAndBars World{Container, *Canvas};
    // A short name for the hero inside World, so it has to be declared after World.
    PlayerTesting::LivePlayer& Hero = World.Hero;
    std::vector<Landing> Landings;
    // Declared after Landings, which its callback fills, so it is unsubscribed before that list is
    // destroyed.
    Engine::ScopedSubscription Landed;
};

// The Explorer perk raises what an experience card gives, shown and credited alike; gold stays as dealt.
TEST_F(ResourceCollectTest, TheExplorerPerkRaisesExperienceOnly)
{
    // The perk has to be set before the deal, since the card already shows the raised amount when
    // it is dealt: 10 plus the 20 % of the rig's perk row gives 12.
    Hero.SetPerk(PlayerPerkType::Explorer);
    RoomCards::CardResource* exp = Deal(ResourceType::Exp, "10");
    ASSERT_NE(exp, nullptr);
    EXPECT_EQ(exp->Amount(), "12");
    EXPECT_NE(exp->GetWidgets().CardTitle->GetText().find(">x12</color>"), std::string::npos);
    RunFor(0.5);
    const int expBefore = Hero.Profile.ExpAmount();
    Tap(*exp);
    // Nothing runs between the tap and this line, so the credit must be immediate, and it must be
    // the 12 shown and not the 10 dealt.
    EXPECT_EQ(Hero.Profile.ExpAmount(), expBefore + 12);

    RoomCards::CardResource* gold = Deal(ResourceType::Gold, "10");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->Amount(), "10") << "gold is not experience";
    Hero.SetPerk(PlayerPerkType::None);
    EXPECT_EQ(Deal(ResourceType::Exp, "10")->Amount(), "10") << "without the perk";
}

// A tap takes the card off its zone and credits the hero at once; the coins fly from each spawn point, as
// many as the amount shares out up to the cap, the first group at once, and the bar hears of the gain when
// that group lands.
TEST_F(ResourceCollectTest, ATapCreditsAtOnceAndTheCoinsFlyFromEverySpawnPoint)
{
    RoomCards::CardResource* gold = Deal(ResourceType::Gold, "7");
    ASSERT_NE(gold, nullptr);
    const auto& spawns = gold->GetResourceWidgets().ParticleSpawnPositions.at(ResourceType::Gold);
    // The coin counts below rest on these two numbers, so a changed template stops the test here.
    // 7 shared over 3 points gives 2 whole coins each, which is under the cap of 5.
    ASSERT_EQ(spawns.SpawnPositions.size(), 3u);
    ASSERT_EQ(spawns.MaxParticles, 5);
    Frame();
    const double before = World.Gold();
    // Forgets the zone changes made so far, so that the one change expected below is the tap's
    // own.
    Changes.clear();

    Tap(*gold);
    EXPECT_DOUBLE_EQ(World.Gold(), before + 7) << "credited before any coin lands";
    ASSERT_EQ(Changes.size(), 1u);
    EXPECT_EQ(Changes[0].Card, nullptr);
    EXPECT_EQ(Changes[0].From, DropZoneType::Table);
    EXPECT_EQ(Changes[0].To, DropZoneType::None);
    EXPECT_TRUE(Landings.empty()) << "the bar waits for the coins";
    // Every coin sets out from a spawn point: 7 over 3 points, 2 each.
    for (Engine::RectTransform* point : spawns.SpawnPositions)
    {
        // No frame has run since the tap, so each coin is still where it set out. A coin belongs
        // to the point when it is less than half a unit away on both axes; the comparison adds 1
        // or 0 to the count.
        const Engine::Vec2 at = point->WorldPosition();
        int coins = 0;
        for (auto* coin : World.FlyingCoins())
        {
            const Engine::Vec2 from = coin->Transform().WorldPosition();
            coins += std::abs(from.X - at.X) < 0.5f && std::abs(from.Y - at.Y) < 0.5f;
        }
        EXPECT_EQ(coins, 2) << at.X << "," << at.Y;
    }
    // Three points with 2 coins each make 6, not 7. The coins are only a picture of the gain; the
    // hero was credited with the full 7. The total also rules out a coin that started somewhere
    // else.
    EXPECT_EQ(World.FlyingCoins().size(), 6u);
    Tap(*gold);
    EXPECT_DOUBLE_EQ(World.Gold(), before + 7) << "a second tap does nothing";

    // The first group lands first, and the bar hears of the whole gain with it; the others follow a step
    // apart.
    std::vector<std::size_t> leftAtEachLanding;
    // Steps frame by frame and notes how many coins are left each time the number changes: 6 in
    // flight become 4, 2 and 0.
    std::size_t flying = World.FlyingCoins().size();
    std::size_t announcedWith = 0;
    // The five-second limit ends the loop even if a coin never lands; the list of landings then
    // comes out short and the test fails instead of hanging.
    for (double waited = 0; flying > 0 && waited < 5; waited += Step)
    {
        Frame();
        if (World.FlyingCoins().size() != flying)
        {
            flying = World.FlyingCoins().size();
            leftAtEachLanding.push_back(flying);
        }
        // Looked at after the landing of the same frame has been noted, so a signal that comes
        // together with the first group gives 1. One that waited for a later group would give 2 or
        // 3.
        if (!Landings.empty() && announcedWith == 0)
            announcedWith = leftAtEachLanding.size();
    }
    EXPECT_EQ(leftAtEachLanding, (std::vector<std::size_t>{4, 2, 0})) << "three groups, each on its own";
    EXPECT_EQ(announcedWith, 1u);
    // One signal for the entire gain, not one per group or coin, and its amount is the full 7.
    ASSERT_EQ(Landings.size(), 1u);
    EXPECT_EQ(Landings[0].Resource, ResourceType::Gold);
    EXPECT_EQ(Landings[0].Amount, "7");
    EXPECT_TRUE(Landings[0].IsAnimated);
    EXPECT_FALSE(gold->Object().ActiveSelf()) << "back in the pool";
}

// Junk reads as a plain name with its price kept out of sight until a counter shows it; room cards follow a
// language change.
TEST_F(ResourceCardTest, JunkIsTitledWithoutALevelHidesItsPriceAndTitlesFollowTheLanguage)
{
    // Built straight from the template because the catalog holds the zones rig's plain junk card.
    // That skips the pool, so the services have to be injected by hand before Initialize.
    Engine::GameObject& root = RoomCards::RoomCardTemplates::BuildJunk(*Table, &Catalog);
    Cindervault::Installers::SceneInjector::InjectTree(Container, root);
    auto& junk = *root.GetComponent<RoomCards::CardJunk>();
    Run(junk.Initialize(1, TableZone));
    EXPECT_EQ(junk.GetWidgets().CardTitle->GetText(), Texts.GetText("junk_rusty_nail_title"));
    Cards::CardPriceContainer* badge = junk.GetCardPriceContainer();
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->Object().ActiveSelf()) << "the price stays hidden";
    // The price is already filled in while the badge is hidden, so showing the badge later is
    // enough.
    EXPECT_EQ(badge->GetPrice(), (std::pair<ResourceType, std::string>{ResourceType::Gold, "5"}));

    RoomCards::CardResource* gold = Deal(ResourceType::Gold, "7");
    ASSERT_NE(gold, nullptr);
    const std::string englishJunk = junk.GetWidgets().CardTitle->GetText();
    const std::string englishGold = gold->GetWidgets().CardTitle->GetText();
    // The texts switch first and the signal follows, because the cards fetch their titles again
    // when they hear it. The expected title is looked up after the switch too.
    Texts.SetLanguageId("fr_FR");
    Bus.Fire(Cindervault::GameEvents::LanguageChangedSignal());
    EXPECT_EQ(junk.GetWidgets().CardTitle->GetText(), Texts.GetText("junk_rusty_nail_title"));
    EXPECT_NE(junk.GetWidgets().CardTitle->GetText(), englishJunk);
    EXPECT_NE(gold->GetWidgets().CardTitle->GetText(), englishGold) << "the resource card follows too";
    // The amount must survive the new title and not be lost with the old text.
    EXPECT_NE(gold->GetWidgets().CardTitle->GetText().find("x7"), std::string::npos);
}

} // namespace

} // namespace CardsTests
