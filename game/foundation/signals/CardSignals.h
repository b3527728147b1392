/*
 * Defines the data that card events carry: drags, zone changes, price display, removals and
 * capacity changes. Each type derives from IGameSignal and has a Name equal to its class name.
 * Constructor arguments go into public fields unchecked, so a handler reads exactly what was
 * passed in.
 */
#pragma once

#include "game/foundation/GlobalEnums.h"
#include "game/foundation/signals/IGameSignal.h"

// Declared here rather than included so that firing a card signal does not pull in the card views.
namespace Cindervault::GameLogic
{
class DraggableCardController;
}

namespace Cindervault::GameEvents
{

class CardBeginDragSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "CardBeginDragSignal";
    explicit CardBeginDragSignal(GameLogic::DraggableCardController* draggableCardController)
        : DraggableCardController(draggableCardController)
    {
    }
    // Not owned by the signal and not checked for null here.
    GameLogic::DraggableCardController* DraggableCardController;
};

// Carries no controller, so a handler that needs the card has to remember it from
// CardBeginDragSignal.
class CardEndDragSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "CardEndDragSignal";
    explicit CardEndDragSignal(bool needDrop) : NeedDrop(needDrop) {}
    bool NeedDrop;
};

// `None` as the initial zone means the card was just spawned; `None` as the target, that it was destroyed.
class CardChangedZoneSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "CardChangedZoneSignal";
    // Both zones have the same type, so swapping them still compiles; the order is from, then to.
    CardChangedZoneSignal(GameLogic::DraggableCardController* cardController,
                          GlobalEnums::DropZoneType initialZoneType, GlobalEnums::DropZoneType dropZoneType)
        : CardController(cardController), InitialZoneType(initialZoneType), DropZoneType(dropZoneType)
    {
    }
    GameLogic::DraggableCardController* CardController;
    GlobalEnums::DropZoneType InitialZoneType;
    // The field bears the name of its type; the GlobalEnums:: prefix keeps the type reachable
    // inside the class.
    GlobalEnums::DropZoneType DropZoneType;
};

class ShowCardPriceSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "ShowCardPriceSignal";
    // bool and float convert to each other silently: passing (1.5f, true) would store true and a
    // multiplier of 1.0.
    ShowCardPriceSignal(bool isShow, float priceMultiplier) : IsShow(isShow), PriceMultiplier(priceMultiplier)
    {
    }
    bool IsShow;
    float PriceMultiplier;
};

// Describes the card by zone, type and id instead of a controller pointer, so a handler can tell
// which card it was without touching its object.
class CardForceRemovedSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "CardForceRemovedSignal";
    CardForceRemovedSignal(GlobalEnums::DropZoneType parentDropZone, GlobalEnums::CardType cardType,
                           int cardId)
        : ParentDropZone(parentDropZone), CardType(cardType), CardId(cardId)
    {
    }
    GlobalEnums::DropZoneType ParentDropZone;
    GlobalEnums::CardType CardType;
    int CardId;
};

// The new capacity is not included; a handler has to look it up.
class DropZoneMaxCardsChangedSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "DropZoneMaxCardsChangedSignal";
    explicit DropZoneMaxCardsChangedSignal(GlobalEnums::DropZoneType dropZone) : DropZone(dropZone) {}
    GlobalEnums::DropZoneType DropZone; // the zone whose capacity changed
};

// Has no fields: the arrival of this type is the whole message.
class CardMemoryAppliedSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "CardMemoryAppliedSignal";
};

} // namespace Cindervault::GameEvents
