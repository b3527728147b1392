#pragma once

#include "support/CardsRig.h"

#include "engine/ui/CanvasGroup.h"
#include "game/battle/zones/DragAndDropManager.h"
#include "game/battle/zones/DraggableCardController.h"
#include "game/battle/zones/DraggableCardPlaceholder.h"
#include "game/battle/zones/DropZoneBattleCards.h"
#include "game/battle/zones/DropZoneTemplate.h"

namespace CardsTests
{

namespace Zones = Cindervault::GameLogic;
using Cindervault::GameEvents::CardBeginDragSignal;
using Cindervault::GameEvents::CardChangedZoneSignal;
using Cindervault::GameEvents::CardEndDragSignal;

// The scene's drag-and-drop manager with its idle placeholder, bound and injected; the card pool must be
// bound before. Every rig that drags cards sets it up this way.
inline Zones::DragAndDropManager& AddDragAndDrop(Engine::Scene& scene, Engine::Container& container,
                                                 Zones::DraggableCardPlaceholder** placeholder = nullptr)
{
    Engine::GameObject& managerObject = scene.CreateObject("DragAndDrop");
    Engine::GameObject& idle = managerObject.CreateChild("PlaceholderParent");
    Engine::GameObject& placeholderObject = idle.CreateChild("Placeholder");
    auto& idlePlaceholder = placeholderObject.AddComponent<Zones::DraggableCardPlaceholder>(&idle, nullptr);
    placeholderObject.SetActive(false);
    auto& manager = managerObject.AddComponent<Zones::DragAndDropManager>(&idlePlaceholder);
    // As the game binds it: the player's cards reach the zones through the interface.
    container.BindInstance(manager).As<Cindervault::GameLogic::Player::IDragAndDropManager>();
    manager.Inject(container);
    if (placeholder)
        *placeholder = &idlePlaceholder;
    return manager;
}

// The view template of one card kind as plain card views of class TCard carrying the real drag controller
// (the kinds' own classes are not what a zone test looks at).
template <typename TCard = TestCard>
void RegisterDraggableTemplate(Engine::AssetCatalog& catalog, CardType type)
{
    Engine::AssetCatalog* at = &catalog;
    catalog.RegisterTemplate<Engine::GameObject&(Engine::GameObject&)>(
        Cards::CardViewTemplate::TemplateKey(type),
        [at, type](Engine::GameObject& parent) -> Engine::GameObject&
        {
            Engine::GameObject& root = Cards::CardViewTemplate::Build<TCard>(parent, type, at);
            root.Transform().SetSizeDelta({Cards::CardViewTemplate::Width, Cards::CardViewTemplate::Height});
            auto& group = root.AddComponent<Engine::CanvasGroup>();
            root.AddComponent<Zones::DraggableCardController>(&group);
            return root;
        });
}

// The card pool with templates that carry the real drag controller, the scene's drag-and-drop manager
// bound before any zone, and zones placed with the zone template. Battle tests build on it.
class ZonesFixture : public CardsFixture
{
protected:
    struct Move
    {
        Zones::DraggableCardController* Card;
        DropZoneType From;
        DropZoneType To;
    };

    ZonesFixture()
    {
        Bus.DeclareSignal<CardBeginDragSignal>();
        Bus.DeclareSignal<CardEndDragSignal>();
        Bus.DeclareSignal<CardChangedZoneSignal>().OptionalSubscriber();
        Container.BindInstance(*Pool);
        Manager = &AddDragAndDrop(Scene, Container, &Placeholder);
        Moves = Bus.SubscribeScoped<CardChangedZoneSignal>(
            [this](const CardChangedZoneSignal& s) {
                Changes.push_back({s.CardController, s.InitialZoneType, s.DropZoneType});
            });
        for (CardType type : {CardType::Armor, CardType::Junk, CardType::Memory})
            RegisterDraggableTemplate(type);
        Canvas = &Scene.CreateObject("Canvas");
    }

    void RegisterDraggableTemplate(CardType type) { CardsTests::RegisterDraggableTemplate(Catalog, type); }

    template <typename TZone = Zones::DropZoneController, typename... Args>
    TZone& MakeZone(DropZoneType type, int capacity, std::vector<CardType> supported, Engine::RectF rect = {},
                    float rowSpacing = -1, Args&&... args)
    {
        Zones::DropZoneController::Settings settings;
        settings.DropZoneType = type;
        settings.MaxCardsAmount = capacity;
        settings.SupportedCardTypes = std::move(supported);
        Zones::DropZoneLayout layout{GlobalEnumsName(type), rect, rowSpacing};
        TZone& zone =
            Zones::DropZoneTemplate::Build<TZone>(*Canvas, layout, settings, std::forward<Args>(args)...);
        zone.Visual()->Inject(Container);
        zone.Inject(Container);
        return zone;
    }

    // The hand's three battle-card slots, with the marks they lay cards on (under "Marks": Left, Center and
    // Right in a row, Draw and Discard below at either side).
    Zones::DropZoneBattleCards& MakeBattleCardSlots()
    {
        Engine::GameObject& marks = Canvas->CreateChild("Marks");
        auto mark = [&](const char* name, float x, float y) -> Engine::RectTransform*
        {
            Engine::GameObject& object = marks.CreateChild(name);
            object.Transform().SetWorldPosition({x, y});
            return &object.Transform();
        };
        Zones::DropZoneBattleCards::Positions positions;
        positions.LeftCardPosition = mark("Left", 100, 500);
        positions.CenterCardPosition = mark("Center", 400, 500);
        positions.RightCardPosition = mark("Right", 700, 500);
        positions.DrawPilePosition = mark("Draw", 0, 900);
        positions.DiscardPilePosition = mark("Discard", 900, 900);
        return MakeZone<Zones::DropZoneBattleCards>(DropZoneType::BattleCards, 3, {CardType::Memory}, {}, -1,
                                                    positions);
    }

    static std::string GlobalEnumsName(DropZoneType type) { return Cindervault::GlobalEnums::ToString(type); }

    Zones::DraggableCardController* Spawn(Zones::DropZoneController& zone, CardType type = CardType::Armor,
                                          int id = 1000)
    {
        Cards::CardBase* card = Run(zone.SpawnCard(type, id));
        return card ? card->Object().GetComponent<Zones::DraggableCardController>() : nullptr;
    }

    Engine::PointerEventData Pointer(Zones::DraggableCardController* card, int pointerId = 0)
    {
        Engine::PointerEventData event;
        event.PointerId = pointerId;
        event.PointerDrag = &card->Object();
        return event;
    }
    bool BeginDrag(Zones::DraggableCardController* card, int pointerId = 0)
    {
        Engine::PointerEventData event = Pointer(card, pointerId);
        card->OnBeginDrag(event);
        return !event.CancelDrag;
    }
    void Enter(Zones::DropZoneController& zone, int pointerId = 0)
    {
        Engine::PointerEventData event;
        event.PointerId = pointerId;
        zone.OnPointerEnter(event);
    }
    void Exit(Zones::DropZoneController& zone, int pointerId = 0)
    {
        Engine::PointerEventData event;
        event.PointerId = pointerId;
        zone.OnPointerExit(event);
    }
    // The engine delivers the drop on the zone under the finger, then the end of the drag.
    void Release(Zones::DraggableCardController* card, Zones::DropZoneController* over = nullptr)
    {
        Engine::PointerEventData event = Pointer(card);
        if (over)
            over->OnDrop(event);
        card->OnEndDrag(event);
    }
    static Engine::GameObject* ParentOf(Zones::DraggableCardController* card)
    {
        return card->Object().Parent();
    }

    Engine::GameObject* Canvas = nullptr;
    Zones::DraggableCardPlaceholder* Placeholder = nullptr;
    Zones::DragAndDropManager* Manager = nullptr;
    std::vector<Move> Changes;
    Engine::ScopedSubscription Moves;
};

} // namespace CardsTests
