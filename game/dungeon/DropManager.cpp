#include "game/dungeon/DropManager.h"

#include "engine/async/Async.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/cards/CardAnimationController.h"
#include "game/battle/cards/CardAnimationType.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/cards/CardsPoolManager.h"
#include "game/battle/monsters/CardMonsterAnimationController.h"
#include "game/battle/zones/DropZoneController.h"
#include "game/data/CardsConfigStorage.h"
#include "game/data/DropConfigStorage.h"
#include "game/dungeon/ILootDropContext.h"
#include "game/foundation/RandomUtils.h"
#include "game/foundation/RandomizationExtensions.h"
#include "game/foundation/signals/CardSignals.h"

#include <algorithm>

namespace Cindervault::Dungeon
{

using GameLogic::Cards::CardBase;
using GlobalEnums::CardType;
using GlobalEnums::DropZoneType;
namespace Datas = Storages::Datas;

namespace
{

bool MakesCard(const Datas::DropConfigData& row)
{
    return dynamic_cast<const Datas::DropConfigCardDetails*>(row.drop_details.get()) ||
           dynamic_cast<const Datas::DropConfigResourceDetails*>(row.drop_details.get());
}

} // namespace

void DropManager::Inject(Engine::Container& container)
{
    _drops = container.TryResolve<Storages::DropConfigStorage>();
    _cards = container.TryResolve<Storages::CardsConfigStorage>();
    _pool = container.TryResolve<GameLogic::Cards::CardsPoolManager>();
    _bus = container.TryResolve<Engine::SignalBus>();
    _context = container.TryResolve<ILootDropContext>();
}

void DropManager::Initialize()
{
    if (_bus)
        _zoneChanges = _bus->SubscribeScoped<GameEvents::CardChangedZoneSignal>(
            [this](const GameEvents::CardChangedZoneSignal& signal) { OnCardChangedZone(signal); });
    SetBlocker(false);
}

void DropManager::ShowDropFromCard(GameLogic::CardMonsterAnimationController* cardAnimation, int dropId,
                                   std::function<void()> onDropEnded, int level)
{
    ShowDrop(cardAnimation, dropId, std::move(onDropEnded), level);
}

void DropManager::ShowDrop(GameLogic::Cards::CardAnimationController* animationController, int dropId,
                           std::function<void()> onDropEnded, int cardLevel)
{
    _onDropEnded = std::move(onDropEnded);
    SetBlocker(true);
    _isDropProcessing = true;
    if (_context && !_context->IsAnyTutorialInProgress())
        _context->ChangeSaveEnabled(false);
    _spawnedCards.clear();
    _curDropCard = nullptr;
    Engine::Forget(ShowDropFlow(animationController, dropId, cardLevel));
}

Engine::Task<void> DropManager::ShowDropFlow(GameLogic::Cards::CardAnimationController* animationController,
                                             int dropId, int cardLevel)
{
    const std::vector<Datas::DropConfigData> rows = GetDrop(dropId);
    const bool anyCard = std::ranges::any_of(rows, MakesCard);
    if (anyCard)
        for (const Datas::DropConfigData& row : rows)
        {
            if (!row.drop_details)
                continue;
            if (CardBase* card = co_await SetupCardByDetails(*row.drop_details, cardLevel, dropId))
                _spawnedCards.push_back(card);
        }

    if (_spawnedCards.empty())
    {
        // Nothing to show: the source card still leaves, and leaves the table with it, so that no dead
        // monster stays behind hearing the turn signals.
        if (animationController)
            co_await animationController->AnimationOut(GameLogic::Cards::CardAnimationType::Scale);
        if (_disableTableCard)
            RemoveTableCard(animationController);
        SetBlocker(false);
        EndDrop();
        co_return;
    }

    if (animationController)
        Engine::Forget(animationController->AnimationOut(GameLogic::Cards::CardAnimationType::FlipScale));
    co_await Engine::Delay(_scene.CardDropDelay);
    if (_disableTableCard)
        RemoveTableCard(animationController);

    _curDropCard = _spawnedCards.front();
    if (_scene.DropsDropZone)
        _scene.DropsDropZone->AddCard(_curDropCard->Object().Transform());
    if (_scene.Effect)
        _scene.Effect->SetActive(true);
    Engine::Tween flip = Engine::UiTweens::DoScale(_curDropCard->Object().Transform(), Engine::Vec2{1, 1},
                                                   _scene.CardScaleTime);
    co_await flip;
    co_await PlayWaitingCardsAnimation();
    SetBlocker(false);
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
    for (const Datas::DropConfigData& row : rows)
        if (Utils::RandomUtils::RandomFloat(0.0f, 100.0f) <= row.drop_chance)
            kept.push_back(row);
    return kept;
}

int DropManager::CardIdOf(CardType cardType, int chainId, int level, int dropId) const
{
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
        if (!_pool || card->card_id.empty() || card->card_level.empty())
        {
            Engine::Log::Error("Drop {} has a card row without chain ids or levels", dropId);
            co_return nullptr;
        }
        const int chainId = Utils::RandomizationExtensions::GetRandomValue(card->card_id);
        int level = Utils::RandomizationExtensions::GetRandomValue(card->card_level);
        if (level < 0)
            level = AroundPlayerLevel(_context ? _context->PlayerLevel() : 1);
        const int id = CardIdOf(card->card_type, chainId, level, dropId);
        if (id < 0)
            co_return nullptr;
        CardBase* result = co_await _pool->GetCard(card->card_type);
        SetCardPosition(*result);
        co_await result->Initialize(id, _scene.DropsDropZone);
        co_return result;
    }
    if (const auto* resource = dynamic_cast<const Datas::DropConfigResourceDetails*>(&details))
    {
        const int level = cardLevel < 0 ? (_context ? _context->PlayerLevel() : 1) : cardLevel;
        const auto entry = std::ranges::find_if(resource->resource_value, [level](const auto& value)
                                                { return value.card_level == level; });
        if (entry == resource->resource_value.end() || entry->resource_value.size() < 2)
        {
            Engine::Log::Error("Drop {} has no resource amount for level {}", dropId, level);
            co_return nullptr;
        }
    }
    if (dynamic_cast<const Datas::DropConfigResourceDetails*>(&details) ||
        dynamic_cast<const Datas::DropConfigAdCardDetails*>(&details))
    {
        // Resource and advertisement cards join with the room's loot cards.
        Engine::Log::Error("Drop {}: resource and advertisement loot cards are not available", dropId);
        co_return nullptr;
    }
    co_return nullptr;
}

int DropManager::AroundPlayerLevel(int playerLevel)
{
    return playerLevel + Utils::RandomUtils::RandomInt(-1, 1, false);
}

void DropManager::SetCardPosition(CardBase& card)
{
    if (_scene.DropsContainer)
        card.Object().SetParent(_scene.DropsContainer, true);
    card.Object().SetAsFirstSibling();
    card.Object().Transform().SetWorldPosition(_scene.CenterPosition);
    card.Object().Transform().SetLocalScale(Engine::Vec2{0, 1});
}

Engine::Task<void> DropManager::PlayWaitingCardsAnimation()
{
    std::vector<Engine::Tween> moves;
    for (std::size_t i = 1; i < _spawnedCards.size(); ++i)
    {
        CardBase* card = _spawnedCards[i];
        if (!_scene.SpawnPositions.empty())
            card->Object().Transform().SetWorldPosition(
                _scene.SpawnPositions[std::min(i - 1, _scene.SpawnPositions.size() - 1)]);
        card->ShowCardBack(true);
        moves.push_back(Engine::UiTweens::DoScale(card->Object().Transform(),
                                                  Engine::Vec2{1, card->Object().Transform().LocalScale().Y},
                                                  _scene.CardMoveTime));
    }
    for (Engine::Tween& move : moves)
        co_await move;
}

void DropManager::OnCardChangedZone(const GameEvents::CardChangedZoneSignal& signal)
{
    // Only a card taken out of the Drop zone during a drop deals the next one.
    if (!_isDropProcessing || signal.InitialZoneType != DropZoneType::Drop ||
        signal.DropZoneType == DropZoneType::Drop)
        return;
    std::erase(_spawnedCards, _curDropCard);
    if (!_spawnedCards.empty())
    {
        _curDropCard = _spawnedCards.front();
        Engine::Forget(ProcessNextDropCard());
        return;
    }
    _curDropCard = nullptr;
    EndDrop();
    if (_context)
    {
        _context->SavePlayer(false);
        _context->SavePlayerCards(false);
    }
}

Engine::Task<void> DropManager::ProcessNextDropCard()
{
    SetBlocker(true);
    CardBase* card = _curDropCard;
    Engine::RectTransform& transform = card->Object().Transform();
    transform.SetWorldPosition(_scene.CenterPosition);
    Engine::Tween fold =
        Engine::UiTweens::DoScale(transform, Engine::Vec2{0, transform.LocalScale().Y}, _scene.CardScaleTime);
    co_await fold;
    card->ShowCardFront();
    Engine::Tween unfold =
        Engine::UiTweens::DoScale(transform, Engine::Vec2{1, transform.LocalScale().Y}, _scene.CardScaleTime);
    co_await unfold;
    co_await PlayWaitingCardsAnimation();
    if (_scene.DropsDropZone && _curDropCard == card)
        _scene.DropsDropZone->AddCard(transform);
    SetBlocker(false);
}

void DropManager::Clear()
{
    // Nothing runs: nothing to abort, and the save switch is not this drop's to touch.
    if (!_isDropProcessing)
        return;
    for (CardBase* card : _spawnedCards)
        if (_pool && card &&
            !(_scene.DropsDropZone && card->Object().Parent() == &_scene.DropsDropZone->DropZoneRoot()))
            _pool->ReturnCard(card);
    _spawnedCards.clear();
    _curDropCard = nullptr;
    if (_scene.DropsDropZone)
        _scene.DropsDropZone->ClearAllCards();
    SetBlocker(false);
    EndDrop();
}

void DropManager::EndDrop()
{
    if (_context && !_context->IsAnyTutorialInProgress())
        _context->ChangeSaveEnabled(true);
    // The action belongs to this drop alone: a later end must not run it again.
    std::function<void()> onDropEnded = std::move(_onDropEnded);
    _onDropEnded = nullptr;
    if (onDropEnded)
        onDropEnded();
    _isDropProcessing = false;
    if (_scene.Effect)
        _scene.Effect->SetActive(false);
}

void DropManager::RemoveTableCard(GameLogic::Cards::CardAnimationController* animationController)
{
    if (!animationController)
        return;
    auto* card = animationController->Object().GetComponent<CardBase>();
    if (!card)
        return;
    if (auto* zone = dynamic_cast<GameLogic::DropZoneController*>(card->InitialDropZone()))
        zone->RemoveCard();
    if (_pool)
        _pool->ReturnCard(card);
}

void DropManager::SetBlocker(bool isOn)
{
    if (_scene.Blocker)
        _scene.Blocker->SetActive(isOn);
}

} // namespace Cindervault::Dungeon
