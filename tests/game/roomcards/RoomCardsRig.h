/*
 * Sets up what the room card tests share: the real card templates and a table zone, with fakes for
 * the loot and the room's arrows, and shipped tables extended by a few rows with known numbers. A
 * test prepares a card on TableZone through Prepare or PrepareChest, taps it, lets time run and
 * then reads what the fakes recorded. HeroAndBars is a separate part for tests that credit the
 * hero; it sets a global command for the icon pool and takes it back when destroyed.
 */
#pragma once

#include "support/ZonesRig.h"

#include "engine/core/Random.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/IRoomPassage.h"
#include "game/battle/cards/CardChestAnimationController.h"
#include "game/battle/cards/ILootDrop.h"
#include "game/battle/effects/AnimationTarget.h"
#include "game/battle/effects/AnimationTargetsManager.h"
#include "game/battle/effects/EffectParticles.h"
#include "game/battle/effects/EffectsManager.h"
#include "game/battle/effects/EffectsSceneObjects.h"
#include "game/battle/effects/UIFlyingParticle.h"
#include "game/battle/roomcards/CardChest.h"
#include "game/battle/roomcards/RoomCardTemplates.h"
#include "game/battle/zones/DropZoneTableController.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/injection/SceneInjector.h"
#include "game/foundation/pools/ObjectsPoolHelper.h"
#include "game/foundation/signals/BattleSignals.h"
#include "support/PlayerRig.h"

#include <string>
#include <vector>

namespace CardsTests
{

namespace RoomCards = Cindervault::GameLogic::Cards;
using Cindervault::GlobalEnums::CardChestType;
using Cindervault::GlobalEnums::RoomCardType;

// Shows no loot but records each request. It also keeps the latest callback, so the test decides
// when the loot ends by calling OnDropEnded itself.
struct FakeLootDrop : RoomCards::ILootDrop
{
    struct Request
    {
        RoomCards::CardAnimationController* Animation;
        int DropId;
        int Level;
    };
    std::vector<Request> Requests;
    // Replaced at each request, so it belongs to the last chest that asked.
    std::function<void()> OnDropEnded;
    void ShowDropFromCard(RoomCards::CardAnimationController* cardAnimation, int dropId,
                          std::function<void()> onDropEnded, int level) override
    {
        Requests.push_back({cardAnimation, dropId, level});
        OnDropEnded = std::move(onDropEnded);
    }
};

struct FakeRooms : Cindervault::GameLogic::IRoomPassage
{
    int Arrows = 0;
    void TryShowRoomPassDialogue(const std::string&) override {}
    void TryPassCurrentRoom() override {}
    bool IsArrowsVisible() const override { return false; }
    Engine::Task<void> ShowArrows(bool needToPassRoom, bool isPassedRoomsOnly) override
    {
        // Counts only the call that asks to pass the room and is not limited to rooms already
        // passed: (true, false) adds one, (true, true) and (false, false) add none.
        if (needToPassRoom && !isPassedRoomsOnly)
            ++Arrows;
        // Makes the function a coroutine, as its Task return type needs; there is nothing to wait
        // for.
        co_return;
    }
};

// The hero's own services and the effects layer with the three resource bars the coins fly to, for the
// cards and zones that credit the hero. Bound before the first card is made; the test clears its scene first.
class HeroAndBars
{
public:
    // The order matters: Hero puts its services into the container first, the icon pool's command
    // is set before the effects layer is built, and the targets manager is bound before the layer
    // and the bars are injected.
    HeroAndBars(Engine::Container& container, Engine::GameObject& canvas) : Hero(container)
    {
        namespace Effects = Cindervault::GameLogic::Effects;
        // The icons' pool makes its icons the way the game's scene does.
        Cindervault::Utils::ObjectsPoolHelper::SetInstantiateCommand(
            Cindervault::Installers::SceneInjector::MakeInstantiateCommand(container));
        container.Bind<Effects::AnimationTargetsManager>();
        EffectsLayer = Effects::EffectsSceneObjects::Build(canvas, nullptr).Manager;
        container.BindInstance(*EffectsLayer);
        EffectsLayer->Inject(container);
        float x = 100;
        for (auto bar : {Effects::AnimationTargetType::GoldBar, Effects::AnimationTargetType::CrystalsBar,
                         Effects::AnimationTargetType::ExpBar})
        {
            Engine::GameObject& spot = canvas.CreateChild("Bar");
            // x grows by 200 before it is used, so the bars stand at 300, 500 and 700. Being
            // apart, they give each resource a landing place of its own.
            spot.Transform().SetAnchoredPosition({x += 200, 40});
            spot.AddComponent<Effects::AnimationTarget>(bar).Inject(container);
        }
    }

    // The command is global and was made from this container, so it is emptied here; otherwise a
    // later test could create icons through a container that no longer exists.
    ~HeroAndBars() { Cindervault::Utils::ObjectsPoolHelper::SetInstantiateCommand({}); }
    // A copy would empty the global command a second time, while the other object still relies on
    // it.
    HeroAndBars(const HeroAndBars&) = delete;
    HeroAndBars& operator=(const HeroAndBars&) = delete;

    // Turns the profile's gold into a plain number, so tests can add to it and compare.
    double Gold() const
    {
        return Cindervault::Utils::BalanceConverterExtensions::GetNumberIncludingPrefix(
            Hero.Profile.GoldAmount());
    }
    // The resource icons in flight now.
    std::vector<Cindervault::GameLogic::Effects::UIFlyingParticle*> FlyingCoins() const
    {
        using Cindervault::GameLogic::Effects::UIFlyingParticle;
        // The pool's resting icons may be children of the layer too, so only the active ones count
        // as flying.
        std::vector<UIFlyingParticle*> flying;
        for (auto* coin : EffectsLayer->Object().GetComponentsInChildren<UIFlyingParticle>())
            if (coin->Object().ActiveSelf())
                flying.push_back(coin);
        return flying;
    }

    PlayerTesting::LivePlayer Hero;
    // Set in the constructor's body and not deleted here.
    Cindervault::GameLogic::Effects::EffectsManager* EffectsLayer = nullptr;
};

// The shipped tables with a few rows of the rig's own (a chest that draws from three loot tables, a character
// with one greeting), the real room-card templates, and the table zone over the zones rig.
class RoomCardsFixture : public ZonesFixture
{
protected:
    // Has to match the id of the chest row in ExtraRows.
    static constexpr int DrawingChestId = 9001;
    // The same number as the chest's, which does no harm: the rows are in different tables, and a
    // lookup names the card type as well as the id.
    static constexpr int LonelyNpcId = 9001;

    RoomCardsFixture()
    {
        // Unload, set the source, Configure: the tables must be read after the new source is in
        // place, or the extra rows would be missing.
        Configs.Unload();
        Cindervault::Storages::ConfigStorage::SetTextSource(
            [](const std::string& path)
            {
                std::string json = TestSupport::ShippedAsset(path);
                const auto extra = ExtraRows(path);
                // Puts the row right after the table's opening bracket, so [{a}] becomes
                // [{extra},{a}]. The comma needs a row behind it, so this works only for a table
                // that already has one.
                if (!extra.empty())
                    json.insert(json.find('[') + 1, extra + ",");
                return json;
            });
        Configs.Configure();
        Container.BindInstance<RoomCards::ILootDrop>(Loot);
        Container.BindInstance<Cindervault::GameLogic::IRoomPassage>(Rooms);
        Bus.DeclareSignal<Cindervault::GameEvents::MonsterAppearSignal>().OptionalSubscriber();
        Appearances =
            Bus.SubscribeScoped<Cindervault::GameEvents::MonsterAppearSignal>([this] { ++Appeared; });
        // The zones rig's own junk (a plain draggable card) stays; the other kinds are the real ones.
        Engine::AssetCatalog* catalog = &Catalog;
        // The builders keep pointers and read the values when a card is built, so a change to
        // Values made before that counts. Catalog and Values must outlive the last card built.
        const RoomCards::RoomCardsSceneValues* values = &Values;
        using Builder = Engine::GameObject&(Engine::GameObject&);
        Catalog.RegisterTemplate<Builder>(
            Cards::CardViewTemplate::TemplateKey(CardType::Chest),
            [catalog, values](Engine::GameObject& parent) -> Engine::GameObject&
            { return RoomCards::RoomCardTemplates::BuildChest(parent, catalog, *values); });
        Catalog.RegisterTemplate<Builder>(
            Cards::CardViewTemplate::TemplateKey(CardType::Resource),
            [catalog, values](Engine::GameObject& parent) -> Engine::GameObject&
            { return RoomCards::RoomCardTemplates::BuildResource(parent, catalog, *values); });
        Catalog.RegisterTemplate<Builder>(
            Cards::CardViewTemplate::TemplateKey(CardType::Ad),
            [catalog, values](Engine::GameObject& parent) -> Engine::GameObject&
            { return RoomCards::RoomCardTemplates::BuildAd(parent, catalog, *values); });
        // The character's template takes the catalog alone, without the scene values.
        Catalog.RegisterTemplate<Builder>(Cards::CardViewTemplate::TemplateKey(CardType::Npc),
                                          [catalog](Engine::GameObject& parent) -> Engine::GameObject& {
                                              return RoomCards::RoomCardTemplates::BuildNpc(parent, catalog);
                                          });

        Engine::GameObject& tableObject = Canvas->CreateChild("TableGroup");
        Group = &tableObject.AddComponent<Engine::CanvasGroup>();
        ShopBackground = &tableObject.CreateChild("ShopChestBackground");
        ShopBackground->SetActive(false);
        // Both parts must exist before the zone is made, since it receives them here.
        Zones::DropZoneTableController::Parts parts{Group, ShopBackground};
        TableZone = &MakeZone<Zones::DropZoneTableController>(DropZoneType::Table, 1, {}, {0, 0, 400, 500},
                                                              -1, parts);
    }

    // Picks the row by a piece of the table's path. An empty answer means that the table is used
    // as shipped.
    static std::string ExtraRows(const std::string& path)
    {
        // Chain 90 at level 4 is what PrepareChest asks for by default. The three drop ids give
        // the chest a real choice when no drop id was set.
        if (path.find("Cards_Chests") != std::string::npos)
            return R"({"id": 9001, "level": 4, "chain_id": 90, "image_key": "chest_silver", "chest_type": 2,
                       "drop_id": [501, 502, 503]})";
        // One first dialogue and a single greeting, for the case where the greeting list leaves
        // nothing to choose.
        if (path.find("Cards_Npc") != std::string::npos)
            return R"({"id": 9001, "level": 1, "chain_id": 90, "image_key": "npc_pedlar_card",
                       "first_meet_dialogue_id": 900, "greet_dialogue_ids": [901], "seller_id": 0,
                       "name_key": "npc_pedlar"})";
        // Explorer raises experience by a round 20 %.
        if (path.find("PlayerPerks") != std::string::npos)
            return R"({"perk_type": 5, "perk_value": 20, "is_percent_value": true})";
        return {};
    }

    // The first row of a kind's table.
    const Cindervault::Storages::Datas::CardConfigData& FirstRow(CardType type)
    {
        // Rows can only be asked for by id here, so the ids are tried upwards from 0 to 9999.
        // First therefore means the lowest id, whatever the order in the table.
        const Cindervault::Storages::Datas::CardConfigData* found = nullptr;
        for (int id = 0; id < 10000 && !found; ++id)
            found = Configs.GetCardConfigById(type, id);
        EXPECT_NE(found, nullptr);
        return *found;
    }

    // Runs the zone's preparation to its end and passes on its answer; after true the card is
    // found in TableZone->CurrentCard().
    bool Prepare(RoomCardType type, int chainId, int level, int dropId = 7)
    {
        return Run(TableZone->PrepareCardToSpawn(type, chainId, level, "", dropId));
    }

    // The defaults lead to the rig's own chest row. A dropId of -1 means none was set, so the tap
    // draws from 501, 502 and 503; another number is used as given. Gives null if nothing was
    // prepared or the card is not a chest.
    RoomCards::CardChest* PrepareChest(int chainId = 90, int level = 4, int dropId = -1)
    {
        if (!Prepare(RoomCardType::RandomChest, chainId, level, dropId))
            return nullptr;
        return dynamic_cast<RoomCards::CardChest*>(TableZone->CurrentCard());
    }

    // A tap on the card's own button, as the event system delivers it.
    static void Tap(Cards::CardBase& card) { card.GetWidgets().CardButton->OnClick.Invoke(); }

    FakeLootDrop Loot;
    FakeRooms Rooms;
    // The chest tests take their waiting times from here, the same values the templates are built
    // with, so changed timings don't break them.
    RoomCards::RoomCardsSceneValues Values;
    Engine::CanvasGroup* Group = nullptr;
    Engine::GameObject* ShopBackground = nullptr;
    Zones::DropZoneTableController* TableZone = nullptr;
    int Appeared = 0;
    // Its callback writes to Appeared in this fixture; the subscription ends when the fixture is
    // destroyed.
    Engine::ScopedSubscription Appearances;
};

} // namespace CardsTests
