#pragma once

#include "game/foundation/GlobalEnums.h"
#include "game/player/cards/ICard.h"
#include "game/player/save/PlayerCardsSaveData.h"
#include "game/ui/IUIWindowArgs.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Cindervault::UI
{

// A weapon or armour card dropped on the hero whose slots are taken. The card object is the one the drop zone
// sent back to where it came from (a battle card view; the window reaches its drag controller and initial
// zone); it outlives the window, which never keeps it past its hide. The blocking cards are the equipped ones
// in the way, in the order the player's cards report them. A hand of None equips through the general
// equipment change; Right or Left equips the weapon into that hand. The callback runs after a replace.
class EquipmentReplaceWindowArgs : public IUIWindowArgs
{
public:
    using BlockingCardsList = std::vector<std::shared_ptr<SaveLoadLogic::CardSaveData>>;

    EquipmentReplaceWindowArgs(GameLogic::Player::ICard* replacementCard, BlockingCardsList blockingCards,
                               std::function<void()> windowCloseCallback = {},
                               GlobalEnums::DirectionType handArrangement = GlobalEnums::DirectionType::None)
        : ReplacementCard(replacementCard), BlockingCards(std::move(blockingCards)),
          WindowCloseCallback(std::move(windowCloseCallback)), HandArrangement(handArrangement)
    {
    }

    GameLogic::Player::ICard* ReplacementCard = nullptr;
    BlockingCardsList BlockingCards;
    std::function<void()> WindowCloseCallback;
    GlobalEnums::DirectionType HandArrangement = GlobalEnums::DirectionType::None;
};

} // namespace Cindervault::UI
