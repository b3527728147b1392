/*
 * Deals a card's loot to the player one card at a time. ShowDropFlow rolls the rows, makes the
 * cards folded flat at the centre, lays the first in the Drop zone and the rest face down on the
 * waiting places. From there the zone-change signal drives it: when a card leaves the Drop zone,
 * OnCardChangedZone deals the next or finishes through EndDrop. The cards still to be taken stand
 * in _spawnedCards with the current one in front. The blocker is up while cards move, and outside
 * tutorials saving is off until EndDrop.
 */
#include "game/dungeon/DropManager.h"

#include "engine/async/Async.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/cards/CardAnimationController.h"
#include "game/battle/cards/CardAnimationType.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/cards/CardsPoolManager.h"
#include "game/battle/roomcards/CardAd.h"
#include "game/battle/roomcards/CardResource.h"
#include "game/battle/zones/DragAndDropManager.h"
#include "game/battle/zones/DraggableCardController.h"
#include "game/battle/zones/DropZoneController.h"
#include "game/data/CardsConfigStorage.h"
#include "game/data/DropConfigStorage.h"
#include "game/dungeon/ILootDropContext.h"
#include "game/dungeon/ILootDropInventory.h"
#include "game/dungeon/RoomCardRemoval.h"
#include "game/foundation/RandomUtils.h"
#include "game/foundation/RandomizationExtensions.h"
#include "game/foundation/signals/CardSignals.h"

#include <algorithm>
#include <exception>

namespace Cindervault::Dungeon
{

using GameLogic::Cards::CardBase;
using GlobalEnums::CardType;
using GlobalEnums::DropZoneType;
namespace Datas = Storages::Datas;

namespace
{

// Advertisement rows do not count, so a roll that keeps nothing else deals no cards. A row without
// details does not count either.
bool MakesCard(const Datas::DropConfigData& row)
{
    return dynamic_cast<const Datas::DropConfigCardDetails*>(row.drop_details.get()) ||
           dynamic_cast<const Datas::DropConfigResourceDetails*>(row.drop_details.get());
}

// A move in world space: the waiting places and the centre are given on the screen, whatever the parent.
Engine::Tween MoveWorld(Engine::RectTransform& transform, Engine::Vec2 end, double duration)
{
    // The tween's functions hold a bare pointer, so the tween is linked to the transform's
    // lifetime and does not outlive it.
    Engine::RectTransform* moved = &transform;
    return Engine::TweenManager::Current()
        .To<Engine::Vec2>([moved] { return moved->WorldPosition(); },
                          [moved](Engine::Vec2 at) { moved->SetWorldPosition(at); }, end, duration)
        .SetLink(transform.LifetimeToken());
}

Engine::Tween ScaleXTo(Engine::RectTransform& transform, float x, double duration)
{
    // Height stays as it is at the call; changing only the width makes the card look as if it
    // turned over.
    return Engine::UiTweens::DoScale(transform, Engine::Vec2{x, transform.LocalScale().Y}, duration);
}

} // namespace

DropManager::DropManager() : DropManager(SceneValues{}, SceneObjects{}) {}

DropManager::DropManager(SceneValues values) : DropManager(values, SceneObjects{}) {}

DropManager::DropManager(SceneValues values, SceneObjects objects)
    : _values(values), _objects(std::move(objects))
{
}

void DropManager::Inject(Engine::Container& container)
{
    _drops = container.TryResolve<Storages::DropConfigStorage>();
    _cards = container.TryResolve<Storages::CardsConfigStorage>();
    _pool = container.TryResolve<GameLogic::Cards::CardsPoolManager>();
    _dragAndDrop = container.TryResolve<GameLogic::DragAndDropManager>();
    _bus = container.TryResolve<Engine::SignalBus>();
    _context = container.TryResolve<ILootDropContext>();
    _inventory = container.TryResolve<ILootDropInventory>();
}

void DropManager::Initialize()
{
    // Needs the bus, so Inject comes first. Without this signal a drop would stop at its first
    // card.
    if (_bus)
        _zoneChanges = _bus->SubscribeScoped<GameEvents::CardChangedZoneSignal>(
            [this](const GameEvents::CardChangedZoneSignal& signal) { OnCardChangedZone(signal); });
    SetBlocker(false);
}

void DropManager::SetSceneObjects(SceneObjects objects)
{
    _objects = std::move(objects);
    // Outside a drop this hides both the new blocker and the new discard area; during one it
    // raises the new blocker.
    SetBlocker(_isDropProcessing);
}

GameLogic::DropZoneController* DropManager::DropZone() const
{
    // The scene's own zone wins over the one the drag and drop manager knows. It is looked up at
    // each call, so SetSceneObjects takes effect at once.
    if (_objects.DropsDropZone)
        return _objects.DropsDropZone;
    return _dragAndDrop ? _dragAndDrop->GetDropZoneController(DropZoneType::Drop) : nullptr;
}

Engine::Vec2 DropManager::CenterPosition() const
{
    // Falls back from the centre place to the middle of the Drop zone, and to the zero position
    // when there is neither.
    if (_objects.CenterPlace)
        return _objects.CenterPlace->WorldPosition();
    GameLogic::DropZoneController* zone = DropZone();
    return zone ? zone->DropZoneRoot().Transform().WorldPosition() : Engine::Vec2{};
}

int DropManager::PlayerLevel() const
{
    return _context ? _context->PlayerLevel() : 1;
}

void DropManager::ShowDropFromCard(GameLogic::Cards::CardAnimationController* animationController, int dropId,
                                   std::function<void()> onDropEnded, int cardLevel)
{
    _onDropEnded = std::move(onDropEnded);
    SetBlocker(true);
    _isDropProcessing = true;
    // Tutorials keep their own save setting; EndDrop makes the same test before switching saving
    // on.
    if (_context && !_context->IsAnyTutorialInProgress())
        _context->ChangeSaveEnabled(false);
    // This only forgets the cards without handing them back to the pool, so an earlier drop has to
    // have ended or been cleared.
    _spawnedCards.clear();
    _curDropCard = nullptr;
    Engine::Forget(ShowDropFlow(animationController, dropId, cardLevel));
}

Engine::Task<void> DropManager::ShowDropFlow(GameLogic::Cards::CardAnimationController* animationController,
                                             int dropId, int cardLevel)
{
    // The manager may be destroyed during any wait below, so the token is checked after each one
    // before a member is touched.
    const auto alive = LifetimeToken();
    const std::vector<Datas::DropConfigData> rows = GetDrop(dropId);
    GameLogic::DropZoneController* zone = DropZone();
    const bool anyCard = std::ranges::any_of(rows, MakesCard);
    if (anyCard && !zone)
        Engine::Log::Error("Drop {} cannot be dealt: the room has no Drop zone", dropId);
    if (anyCard && zone)
        for (const Datas::DropConfigData& row : rows)
        {
            if (!row.drop_details)
                continue;
            CardBase* card = nullptr;
            try
            {
                // Awaited one by one, so the cards are dealt in the order of their rows.
                card = co_await SetupCardByDetails(*row.drop_details, cardLevel, dropId);
            }
            catch (const std::exception& e)
            {
                // One card that cannot be made must not leave the player behind a blocker for good.
                Engine::Log::Error("Drop {}: a card could not be made: {}", dropId, e.what());
            }
            if (alive.expired())
                co_return;
            if (card)
                _spawnedCards.push_back(card);
        }

    // No kept rows, no zone and only failed cards all end up here, where the blocker is lifted
    // again.
    if (_spawnedCards.empty())
    {
        co_await EndWithoutCards(animationController);
        co_return;
    }

    // Not awaited: the source card flips away while the delay below sets the pace.
    if (animationController)
        Engine::Forget(animationController->AnimationOut(GameLogic::Cards::CardAnimationType::FlipScale));
    co_await Engine::Delay(_values.CardDropDelay);
    // An empty list here means that Clear ran during the delay. It has already ended the drop, so
    // nothing more may be done.
    if (alive.expired() || _spawnedCards.empty())
        co_return;
    // The source card leaves the table after the fixed delay, not when its animation reports its
    // end.
    if (_disableTableCard)
        RemoveTableCard(animationController);

    _curDropCard = _spawnedCards.front();
    Engine::RectTransform& transform = _curDropCard->Object().Transform();
    zone->AddCard(transform);
    // Read after the card has joined the zone, so it unfolds to the scale it has there. Its width
    // is then set to zero for the flip.
    const Engine::Vec2 zoneScale = transform.LocalScale();
    transform.SetLocalScale(Engine::Vec2{0, zoneScale.Y});
    if (_objects.Effect)
        _objects.Effect->SetActive(true);
    Engine::Tween flip = ScaleXTo(transform, zoneScale.X, _values.CardScaleTime);
    co_await flip;
    if (alive.expired())
        co_return;
    co_await PlayWaitingCardsAnimation();
    if (alive.expired())
        co_return;
    SetBlocker(false);
    // Clear may have run during the animations and left no current card.
    if (_curDropCard)
        OfferPlaceFor(*_curDropCard);
}

Engine::Task<void>
DropManager::EndWithoutCards(GameLogic::Cards::CardAnimationController* animationController)
{
    const auto alive = LifetimeToken();
    // Nothing to show: the source card still leaves, and leaves the table with it, so that no dead monster
    // stays behind hearing the turn signals.
    if (animationController)
        co_await animationController->AnimationOut(GameLogic::Cards::CardAnimationType::Scale);
    if (alive.expired())
        co_return;
    if (_disableTableCard)
        RemoveTableCard(animationController);
    SetBlocker(false);
    EndDrop();
}

std::vector<Datas::DropConfigData> DropManager::GetDrop(int dropId) const
{
    std::vector<Datas::DropConfigData> kept;
    if (!_drops)
        return kept;
    const std::vector<Datas::DropConfigData> rows = _drops->GetDropById(dropId);
    if (rows.empty())
    {
        Engine::Log::Error("Cant handle drop with id {}", dropId);
        return kept;
    }
    // Each row is rolled on its own, so a drop can keep several rows or none. A chance of 25 keeps
    // a roll of 25 or less, and a chance of 100 keeps every roll.
    for (const Datas::DropConfigData& row : rows)
        if (Utils::RandomUtils::RandomFloat(0.0f, 100.0f) <= row.drop_chance)
            kept.push_back(row);
    return kept;
}

int DropManager::CardIdOf(CardType cardType, int chainId, int level, int dropId) const
{
    // Without a card storage the result is -1, like a failed lookup; the callers treat a negative
    // id as no card. The drop id serves the log only.
    const int id = _cards ? _cards->GetCardIdByChainIdAndLevel(cardType, chainId, level) : -1;
    if (id < 0)
        Engine::Log::Error("Drop {} names no {} card of chain {} and level {}", dropId,
                           GlobalEnums::ToString(cardType), chainId, level);
    return id;
}

Engine::Task<CardBase*> DropManager::SetupCardByDetails(const Datas::DropConfigDetails& details,
                                                        int cardLevel, int dropId)
{
    if (const auto* card = dynamic_cast<const Datas::DropConfigCardDetails*>(&details))
    {
        if (card->card_id.empty() || card->card_level.empty())
        {
            Engine::Log::Error("Drop {} has a card row without chain ids or levels", dropId);
            co_return nullptr;
        }
        // Chain and level are drawn independently, so any listed level can meet any listed chain.
        const int chainId = Utils::RandomizationExtensions::GetRandomValue(card->card_id);
        int level = Utils::RandomizationExtensions::GetRandomValue(card->card_level);
        // A negative level in the table asks for one near the player's own.
        if (level < 0)
            level = AroundPlayerLevel(PlayerLevel());
        co_return co_await SetupCard(card->card_type, chainId, level, dropId);
    }
    if (const auto* resource = dynamic_cast<const Datas::DropConfigResourceDetails*>(&details))
        co_return co_await SetupResourceCard(*resource, cardLevel, dropId);
    if (const auto* ad = dynamic_cast<const Datas::DropConfigAdCardDetails*>(&details))
        co_return co_await SetupAdCard(*ad, dropId);
    co_return nullptr;
}

Engine::Task<CardBase*> DropManager::SetupCard(CardType cardType, int chainId, int level, int dropId)
{
    // The id is settled before a card is taken from the pool, so a bad row leaves no card to give
    // back.
    const int id = CardIdOf(cardType, chainId, level, dropId);
    if (id < 0 || !_pool)
        co_return nullptr;
    CardBase* result = co_await _pool->GetCard(cardType);
    // Folded and placed before the wait, so the card is not seen at full width while it is being
    // set up.
    SetCardPosition(*result);
    co_await result->Initialize(id, DropZone());
    co_return result;
}

Engine::Task<CardBase*> DropManager::SetupResourceCard(const Datas::DropConfigResourceDetails& details,
                                                       int cardLevel, int dropId)
{
    // A negative card level stands for the player's level. The entry has to match the level
    // exactly: with none for level 3, a level 3 source gives no resource card.
    const int level = cardLevel < 0 ? PlayerLevel() : cardLevel;
    const auto entry = std::ranges::find_if(details.resource_value,
                                            [level](const auto& value) { return value.card_level == level; });
    if (entry == details.resource_value.end() || entry->resource_value.size() < 2)
    {
        Engine::Log::Error("Drop {} has no resource amount for level {}", dropId, level);
        co_return nullptr;
    }
    if (!_pool)
        co_return nullptr;
    auto* card = co_await _pool->GetCard<GameLogic::Cards::CardResource>(CardType::Resource);
    // Initialize gets -1 in place of a card id, so the type and amount are put on the card
    // beforehand.
    card->SetResourceInfo(details.resource_type,
                          Utils::RandomizationExtensions::GetRandomValue(entry->resource_value));
    SetCardPosition(*card);
    co_await card->Initialize(-1, DropZone());
    co_return card;
}

Engine::Task<CardBase*> DropManager::SetupAdCard(const Datas::DropConfigAdCardDetails& details, int dropId)
{
    const std::vector<Datas::DropConfigData> rows =
        _drops ? _drops->GetDropById(details.ad_drop_id) : std::vector<Datas::DropConfigData>{};
    if (rows.empty())
    {
        Engine::Log::Error("Drop {} offers drop {} behind an advertisement, which has no rows", dropId,
                           details.ad_drop_id);
        co_return nullptr;
    }
    // One row of the other drop is picked; the rows' drop chances are not rolled here.
    const Datas::DropConfigData& row = Utils::RandomizationExtensions::GetRandomValue(rows);
    const auto* hidden = dynamic_cast<const Datas::DropConfigCardDetails*>(row.drop_details.get());
    if (!hidden || hidden->card_id.empty() || hidden->card_level.empty())
    {
        Engine::Log::Error("Drop {} offers drop {} behind an advertisement, whose rows must be card rows",
                           dropId, details.ad_drop_id);
        co_return nullptr;
    }
    const int chainId = Utils::RandomizationExtensions::GetRandomValue(hidden->card_id);
    int level = Utils::RandomizationExtensions::GetRandomValue(hidden->card_level);
    // Here a negative level means exactly the player's level, without the random step that plain
    // card rows get.
    if (level < 0)
        level = PlayerLevel();
    const int id = CardIdOf(hidden->card_type, chainId, level, dropId);
    if (id < 0 || !_pool)
        co_return nullptr;
    // Two cards leave the pool, but only the advertisement goes into the dealt list. The hidden
    // one is reached through it, which is how ReturnToPool finds it.
    auto* adCard = co_await _pool->GetCard<GameLogic::Cards::CardAd>(CardType::Ad);
    CardBase* result = co_await _pool->GetCard(hidden->card_type);
    SetCardPosition(*result);
    SetCardPosition(*adCard);
    co_await adCard->Initialize(DropZone(), id, result, _objects.Effect);
    co_return adCard;
}

int DropManager::AroundPlayerLevel(int playerLevel)
{
    // At player level 5, a drawn offset of -1 gives level 4.
    return playerLevel + Utils::RandomUtils::RandomInt(-1, 1, false);
}

void DropManager::SetCardPosition(CardBase& card)
{
    if (_objects.DropsContainer)
        card.Object().SetParent(_objects.DropsContainer, true);
    card.Object().SetAsFirstSibling();
    // Placed after the change of parent and in world space, so the centre is met under either
    // parent.
    card.Object().Transform().SetWorldPosition(CenterPosition());
    // Zero width keeps the card invisible until a later animation unfolds it.
    card.Object().Transform().SetLocalScale(Engine::Vec2{0, 1});
}

// Runs at the first deal and again for each next card. As the front of the list is left out each
// time, the waiting cards move up one place.
Engine::Task<void> DropManager::PlayWaitingCardsAnimation()
{
    const auto alive = LifetimeToken();
    std::vector<Engine::Tween> moves;
    // The front card is the one being dealt. The minimum keeps the start within the list when
    // Clear has emptied it.
    const std::vector<CardBase*> waiting(
        _spawnedCards.begin() + std::min<std::size_t>(1, _spawnedCards.size()), _spawnedCards.end());
    for (std::size_t i = 0; i < waiting.size(); ++i)
    {
        Engine::RectTransform& transform = waiting[i]->Object().Transform();
        // Extra cards beyond the places pile up on the last one.
        const std::vector<Engine::RectTransform*>& places = _objects.SpawnPlaces;
        // With two places and three waiting cards, the third has index 2, which is cut to 1, the
        // last place. Without a place the card unfolds where it lies.
        if (!places.empty() && places[std::min(i, places.size() - 1)])
            moves.push_back(MoveWorld(transform, places[std::min(i, places.size() - 1)]->WorldPosition(),
                                      _values.CardMoveTime));
        waiting[i]->ShowCardBack(true);
        moves.push_back(ScaleXTo(transform, 1, _values.CardMoveTime));
    }
    // The tweens run together, so waiting for them in turn takes as long as the longest, not their
    // sum.
    for (Engine::Tween& move : moves)
    {
        co_await move;
        if (alive.expired())
            co_return;
    }
}

void DropManager::OnCardChangedZone(const GameEvents::CardChangedZoneSignal& signal)
{
    // Only a card taken out of the Drop zone during a drop deals the next one.
    if (!_isDropProcessing || signal.InitialZoneType != DropZoneType::Drop)
        return;
    if (signal.DropZoneType == DropZoneType::Drop)
    {
        // Refused where it was let go (gear of another class on the hero, a full zone), the card is back in
        // the Drop zone, which lays nothing out: it would stay where it was dropped, perhaps under the top
        // panel where no finger can reach it. It slides back to the middle of the table.
        if (_curDropCard && signal.CardController &&
            &signal.CardController->Object() == &_curDropCard->Object())
            MoveWorld(_curDropCard->Object().Transform(), CenterPosition(), _values.CardMoveTime);
        return;
    }
    // The taken card is no longer the drop's, so a later Clear does not send it back to the pool.
    std::erase(_spawnedCards, _curDropCard);
    if (!_spawnedCards.empty())
    {
        // Set before the task starts, because ProcessNextDropCard reads its card from here and
        // later compares against it.
        _curDropCard = _spawnedCards.front();
        Engine::Forget(ProcessNextDropCard());
        return;
    }
    _curDropCard = nullptr;
    // EndDrop comes before the saves because it switches saving back on.
    EndDrop();
    if (_context)
    {
        _context->SavePlayer(false);
        _context->SavePlayerCards(false);
    }
}

Engine::Task<void> DropManager::ProcessNextDropCard()
{
    const auto alive = LifetimeToken();
    SetBlocker(true);
    CardBase* card = _curDropCard;
    // Card and manager can disappear separately during the animations, so each has its own token.
    const auto cardAlive = card->LifetimeToken();
    // The next card turns up while the others move along; the wait ends with the slower of the
    // two.
    co_await Engine::WhenAll(TurnUpAtCentre(*card), PlayWaitingCardsAnimation());
    if (alive.expired() || cardAlive.expired())
        co_return;
    // Cleared meanwhile: the card is no longer this drop's to place.
    if (_curDropCard != card)
        co_return;
    // Only now does the card enter the zone. Until then Clear returns it to the pool itself, and
    // afterwards leaves it to the zone.
    if (GameLogic::DropZoneController* zone = DropZone())
        zone->AddCard(card->Object().Transform());
    // Lowered only with the card in the zone, since this also brings up the discard area.
    SetBlocker(false);
    OfferPlaceFor(*card);
}

Engine::Task<void> DropManager::TurnUpAtCentre(CardBase& card)
{
    const auto cardAlive = card.LifetimeToken();
    Engine::RectTransform& transform = card.Object().Transform();
    GameLogic::DropZoneController* zone = DropZone();
    // The card is not in the zone yet, so the width to unfold to is asked from the zone instead of
    // read off the card.
    const float zoneScaleX = zone ? zone->GetCardScale().X : 1.0f;
    // To the centre while folding, then unfolded face up.
    Engine::Tween move = MoveWorld(transform, CenterPosition(), _values.CardMoveTime);
    Engine::Tween fold = ScaleXTo(transform, 0, _values.CardScaleTime);
    co_await fold;
    if (cardAlive.expired())
        co_return;
    // The face is changed at zero width, where the swap cannot be seen.
    card.ShowCardFront();
    if (_objects.Effect)
    {
        // Switched off and on again so that the effect starts anew for this card.
        _objects.Effect->SetActive(false);
        _objects.Effect->SetActive(true);
    }
    Engine::Tween unfold = ScaleXTo(transform, zoneScaleX, _values.CardScaleTime);
    co_await unfold;
    // Awaited last, as the move may take longer than folding and unfolding together. The card must
    // have arrived before it is laid in the zone.
    co_await move;
}

void DropManager::ReturnToPool(CardBase* card)
{
    if (!_pool || !card)
        return;
    // The card an advertisement hides lies beside it, outside the zone: it goes back with it.
    if (auto* ad = dynamic_cast<GameLogic::Cards::CardAd*>(card))
        if (CardBase* hidden = ad->ResultCard())
            _pool->ReturnCard(hidden);
    _pool->ReturnCard(card);
}

void DropManager::Clear()
{
    // Nothing runs: nothing to abort, and the save switch is not this drop's to touch.
    if (!_isDropProcessing)
        return;
    GameLogic::DropZoneController* zone = DropZone();
    // Cards lying in the zone are left to ClearAllCards below, so that no card is cleared twice.
    for (CardBase* card : _spawnedCards)
        if (card && !(zone && card->Object().Parent() == &zone->DropZoneRoot()))
            ReturnToPool(card);
    // Emptying the list and the current card also stops suspended flows: ShowDropFlow tests the
    // list after its delay, and ProcessNextDropCard compares its card with the current one.
    _spawnedCards.clear();
    _curDropCard = nullptr;
    if (zone)
        zone->ClearAllCards();
    SetBlocker(false);
    // An aborted drop ends like a finished one, so the action stored for its end still runs.
    EndDrop();
}

void DropManager::EndDrop()
{
    if (_context && !_context->IsAnyTutorialInProgress())
        _context->ChangeSaveEnabled(true);
    // The action belongs to this drop alone: a later end must not run it again.
    std::function<void()> onDropEnded = std::move(_onDropEnded);
    // A moved-from function may still hold something, so it is emptied explicitly.
    _onDropEnded = nullptr;
    if (onDropEnded)
        onDropEnded();
    // The flag falls only after the action has run; during the action the drop still counts as
    // running.
    _isDropProcessing = false;
    if (_objects.Effect)
        _objects.Effect->SetActive(false);
    // Lowering the blocker during a drop brings the discard area up, so it has to be hidden again
    // here.
    if (_objects.Discard)
        _objects.Discard->SetActive(false);
}

void DropManager::RemoveTableCard(GameLogic::Cards::CardAnimationController* animationController)
{
    if (!animationController)
        return;
    // The card is found on the object that carries the animation controller; without a card
    // component there, nothing is removed.
    if (auto* card = animationController->Object().GetComponent<CardBase>())
        RemoveCardFromItsZone(*card, _pool);
}

// The blocker and the discard area are not up together. During a drop, lowering the blocker shows
// the discard area; outside one, both stay hidden.
void DropManager::SetBlocker(bool isOn)
{
    if (_objects.Blocker)
        _objects.Blocker->SetActive(isOn);
    // A card can be thrown away only once it lies in the Drop zone, and only during a drop: a battle card
    // dragged from the hand must never find the discard area.
    if (_objects.Discard)
        _objects.Discard->SetActive(!isOn && _isDropProcessing);
}

void DropManager::OfferPlaceFor(const CardBase& card)
{
    if (!_inventory)
        return;
    // A resource is collected by a tap; an advertisement, once watched, leaves its card in the zone.
    CardType type = card.GetCardType();
    // An advertisement stands for the card it hides, so the place offered is for the hidden card's
    // type. With nothing hidden there is nothing to offer.
    if (const auto* ad = dynamic_cast<const GameLogic::Cards::CardAd*>(&card))
    {
        const CardBase* hidden = ad->ResultCard();
        if (!hidden)
            return;
        type = hidden->GetCardType();
    }
    if (type != CardType::Resource)
        _inventory->OfferPlaceFor(type);
}

} // namespace Cindervault::Dungeon
