/*
 * Declares the look for a started quest, which adds pooled reward items to the shared title and
 * description. The factory builds an item under the given content object and returns it by
 * reference; this class keeps only Refs to them.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "game/hud/QuestPanelState.h"
#include "game/hud/QuestRewardItem.h"

#include <functional>
#include <vector>

namespace Cindervault::Storages
{
class DropConfigStorage;
}

namespace Cindervault::UI
{

// A quest just started: its title, description and the rewards it promises (experience is not shown).
class QuestStartedState : public QuestPanelState
{
public:
    using ItemFactory = std::function<QuestRewardItem&(Engine::GameObject& content)>;

    void SetRewards(Engine::GameObject& content, ItemFactory factory);
    void Inject(Engine::Container& container) override;
    void Initialize(const GameLogic::Player::QuestBase& quest) override;

    // The pointers are for short use: the next Initialize may hide these items or fill them for
    // another quest.
    std::vector<QuestRewardItem*> ActiveItems() const;

private:
    QuestRewardItem& NextItem(size_t index);

    Engine::Ref<Engine::GameObject> _content;
    ItemFactory _factory;
    // Grows to the longest reward list so far; spare items stay in it, hidden.
    std::vector<Engine::Ref<QuestRewardItem>> _rewardItems;
    Engine::Container* _container = nullptr;
    const Storages::DropConfigStorage* _dropConfigStorage = nullptr;
};

} // namespace Cindervault::UI
