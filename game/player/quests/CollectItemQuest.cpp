/*
 * Counts items the hero takes from loot or the merchant towards a collecting quest. Initialize
 * copies the targets from the quest's config, and Activate then listens for cards changing zone
 * and tests each move against them. A move has to pass the checks on zones, card type and item
 * chain, in that order, before it adds one step of progress.
 */
#include "game/player/quests/CollectItemQuest.h"

#include "engine/di/Container.h"
#include "game/data/CardsConfigStorage.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/player/quests/IQuestCardReader.h"

#include <algorithm>

namespace Cindervault::GameLogic::Player
{

using GlobalEnums::DropZoneType;

void CollectItemQuest::Initialize(const Storages::Datas::QuestConfigData& questData,
                                  CompleteAction onQuestComplete, UpdateAction onQuestUpdate)
{
    QuestBase::Initialize(questData, std::move(onQuestComplete), std::move(onQuestUpdate));
    // The cast gives null for details of another kind, and the targets and needed progress are
    // then left as they were.
    if (const auto* details =
            dynamic_cast<const Storages::Datas::CollectItemDetails*>(questData.details.get()))
    {
        _targetType = details->item_type;
        _targetDropZones = details->target_drop_zones;
        _targetChainIds = details->items_id;
        SetNeededProgress(details->item_amount);
    }
}

void CollectItemQuest::Activate()
{
    Listen<GameEvents::CardChangedZoneSignal>(
        [this](const GameEvents::CardChangedZoneSignal& signal)
        {
            // Only the first move out of loot or the shop counts, so shifting the same item
            // between two target zones later adds nothing.
            const bool isTakenFromShopOrLoot = signal.InitialZoneType == DropZoneType::Drop ||
                                               signal.InitialZoneType == DropZoneType::MerchantShopBuy;
            if (signal.InitialZoneType == signal.DropZoneType || !isTakenFromShopOrLoot ||
                std::ranges::find(_targetDropZones, signal.DropZoneType) == _targetDropZones.end())
                return;
            // Optional until the battle's cards join the scene: no card, no progress.
            auto* reader = _container->TryResolve<IQuestCardReader>();
            const auto card = reader ? reader->GetCard(signal.CardController) : std::nullopt;
            if (!card || card->CardType != _targetType)
                return;
            // The card's id is turned into its chain id, so different cards of one listed chain
            // all count.
            const auto* row = _container->Resolve<Storages::CardsConfigStorage>().GetCardConfigById(
                _targetType, card->CardId);
            if (row && std::ranges::find(_targetChainIds, row->chain_id) != _targetChainIds.end())
                AddProgress(1, true);
        });
}

} // namespace Cindervault::GameLogic::Player
