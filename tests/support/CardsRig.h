/*
 * Sets up real cards, built from templates and served by a pool, for tests that run on virtual
 * time. The fixture loads the shipped tables, binds them with the libraries into the container,
 * registers a template per card type and only then injects the pool. TakeCard draws a card from
 * that pool onto Table, and Drag reaches the fake drag controller that the template put on it. The
 * fakes just store what they are told, so a test reads their fields to see what the card did.
 */
#pragma once

#include "game/battle/cards/CardBase.h"
#include "game/battle/cards/CardViewTemplate.h"
#include "game/battle/cards/CardsPoolManager.h"
#include "game/battle/cards/ICardDropZone.h"
#include "game/battle/cards/IDraggableCard.h"
#include "game/data/CardsConfigStorage.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/data/libraries/CardBackgroundsLibrary.h"
#include "game/data/libraries/CardsLibrary.h"
#include "game/data/libraries/IconsLibrary.h"
#include "game/data/libraries/LibrariesData.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/foundation/signals/ServiceSignals.h"
#include "support/TestSupport.h"
#include "support/VirtualWorld.h"

#include <gtest/gtest.h>

#include <optional>

namespace CardsTests
{

namespace Cards = Cindervault::GameLogic::Cards;
using Cindervault::GlobalEnums::CardType;
using Cindervault::GlobalEnums::DropZoneType;

class TestCard : public Cards::CardBase
{
public:
    using CardBase::CardBase;
    int Resets = 0;
    // Counted before the base does its work, so Resets already includes the current call while the
    // base method runs.
    void ResetToDefault(bool resetAnimation) override
    {
        ++Resets;
        CardBase::ResetToDefault(resetAnimation);
    }
};

// A type of its own for the boss template, so a test can tell it from the other cards, yet
// TakeCard can still return it as a TestCard.
class TestBossCard : public TestCard
{
public:
    using TestCard::TestCard;
};

// Records what the card asks of its drag controller.
class FakeDraggable : public Engine::Component, public Cards::IDraggableCard
{
public:
    bool Draggable = true;
    bool RaycastChangeEnabled = false;
    bool BlocksRaycasts = true;
    // Empty until Initialize is called; a later call overwrites the zone, and the card type passed
    // along is not kept.
    std::optional<DropZoneType> InitializedZone;

    bool IsDraggable() const override { return Draggable; }
    void SetDraggable(bool isDraggable) override { Draggable = isDraggable; }
    void Initialize(DropZoneType dropZoneType, CardType) override { InitializedZone = dropZoneType; }
    void SetRaycastBlockChangeEnabled(bool isEnabled, bool blocksRaycasts) override
    {
        RaycastChangeEnabled = isEnabled;
        BlocksRaycasts = blocksRaycasts;
    }
    // Stores the value whatever RaycastChangeEnabled says; the fake does not apply that switch
    // itself.
    void SetBlocksRaycasts(bool blocksRaycasts) override { BlocksRaycasts = blocksRaycasts; }
};

// The getters read the fields at each call, so a test can change the zone type or scale between
// two steps.
class FakeZone : public Cards::ICardDropZone
{
public:
    DropZoneType Type = DropZoneType::Backpack;
    Engine::Vec2 Scale{0.8f, 0.8f};
    DropZoneType GetDropZoneType() const override { return Type; }
    Engine::Vec2 GetCardScale() const override { return Scale; }
};

// The shipped card and text tables, real card templates and a pool, on virtual time.
class CardsFixture : public TestSupport::VirtualWorld
{
protected:
    CardsFixture()
    {
        Cindervault::Storages::ConfigStorage::SetTextSource(&TestSupport::ShippedAsset);
        Configs.Configure();
        Texts.Configure();
        Texts.SetLanguageId("en_US");
        Bus.DeclareSignal<Cindervault::GameEvents::LanguageChangedSignal>().OptionalSubscriber();
        Bus.DeclareSignal<Cindervault::GameEvents::ShowCardPriceSignal>().OptionalSubscriber();
        // Only the card template pattern is given, as inline text. It must be loaded before the
        // three libraries below are built from Libraries.
        Libraries.LoadText(
            R"({"libraries":{"CardsLibrary":{"_cardPrefabs":{"patterns":["template_card_{0}"]}}}})", "test");
        Library.emplace(Catalog, Libraries);
        Backgrounds.emplace(Catalog, Libraries);
        Icons.emplace(Catalog, Libraries);
        Container.BindInstance(Configs);
        Container.BindInstance(Texts);
        Container.BindInstance(*Library);
        Container.BindInstance(*Backgrounds);
        Container.BindInstance(*Icons);
        // Only these three types get a template here; a test that takes another type has to
        // register one first.
        RegisterTestTemplate<TestCard>(CardType::Weapon);
        RegisterTestTemplate<TestCard>(CardType::Monster);
        RegisterTestTemplate<TestBossCard>(CardType::Boss);

        Engine::GameObject& poolObject = Scene.CreateObject("CardsPool");
        Pool = &poolObject.AddComponent<Cards::CardsPoolManager>();
        // Injected after all the bindings above, so the pool can find the tables and libraries in
        // the container.
        Pool->Inject(Container);
        Pool->SetUnusedCardsContainer(&poolObject.CreateChild("Unused"));
        Table = &Scene.CreateObject("Table");
    }
    ~CardsFixture() override
    {
        // The scene goes first, so the cards and the pool are destroyed while the tables and
        // libraries still exist. Pool and Table dangle from here on.
        Scene.Clear();
        Configs.Unload();
        Texts.Unload();
        Cindervault::Storages::ConfigStorage::SetTextSource({});
    }

    template <typename T> void RegisterTestTemplate(CardType type)
    {
        // The template outlives this call, so it captures the catalog pointer and the type by
        // value and no local by reference.
        Engine::AssetCatalog* catalog = &Catalog;
        Catalog.RegisterTemplate<Engine::GameObject&(Engine::GameObject&)>(
            Cards::CardViewTemplate::TemplateKey(type),
            [catalog, type](Engine::GameObject& parent) -> Engine::GameObject&
            {
                Engine::GameObject& root = Cards::CardViewTemplate::Build<T>(parent, type, catalog);
                // Added after Build returns, so nothing inside Build can find the drag controller
                // yet.
                root.AddComponent<FakeDraggable>();
                return root;
            });
    }

    TestCard* TakeCard(CardType type = CardType::Weapon)
    {
        // GetCard returns a flow, and Run plays it to its end, so the caller gets a finished card
        // and not a pending one.
        return Run(Pool->GetCard<TestCard>(type, *Table));
    }

    static FakeDraggable* Drag(TestCard* card) { return card->Object().GetComponent<FakeDraggable>(); }

    Cindervault::Storages::CardsConfigStorage Configs;
    Cindervault::Storages::LocalizationConfigStorage Texts;
    Cindervault::Libraries::LibrariesData Libraries;
    // Optional because they can be built only after Libraries is loaded; declared after it, they
    // are also destroyed before it.
    std::optional<Cindervault::Libraries::CardsLibrary> Library;
    std::optional<Cindervault::Libraries::CardBackgroundsLibrary> Backgrounds;
    std::optional<Cindervault::Libraries::IconsLibrary> Icons;
    // Neither pointer owns its object; both belong to the scene.
    Cards::CardsPoolManager* Pool = nullptr;
    Engine::GameObject* Table = nullptr;
    FakeZone Zone;
};

} // namespace CardsTests
