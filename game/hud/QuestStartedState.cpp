/*
 * Extends the common quest look with a row of reward items built from the quest's drop
 * configuration. Each Initialize hides the items of the previous quest, walks the drop rows and
 * takes one item for each reward it shows. Items are pooled: NextItem reuses a live one or has the
 * factory build another. SetRewards and Inject must both come first, or only the title and
 * description are filled.
 */
#include "game/hud/QuestStartedState.h"

#include "engine/di/Container.h"
#include "game/data/DropConfigStorage.h"
#include "game/foundation/RandomizationExtensions.h"
#include "game/foundation/injection/SceneInjector.h"
#include "game/player/quests/QuestBase.h"

namespace Cindervault::UI
{

void QuestStartedState::SetRewards(Engine::GameObject& content, ItemFactory factory)
{
    _content = &content;
    _factory = std::move(factory);
}

void QuestStartedState::Inject(Engine::Container& container)
{
    QuestPanelState::Inject(container);
    _container = &container;
    _dropConfigStorage = &container.Resolve<Storages::DropConfigStorage>();
}

// Gives the pooled item at the index, or creates and injects one. If the last quest showed two
// rewards and this one shows three, two items are reused and one is built.
QuestRewardItem& QuestStartedState::NextItem(size_t index)
{
    if (index < _rewardItems.size() && _rewardItems[index])
        return *_rewardItems[index];
    QuestRewardItem& item = _factory(*_content);
    // A new item is injected before it is handed out, because its Initialize needs the icons
    // library to set the sprite.
    if (_container)
        Installers::SceneInjector::InjectTree(*_container, item.Object());
    _rewardItems.emplace_back(&item);
    return item;
}

void QuestStartedState::Initialize(const GameLogic::Player::QuestBase& quest)
{
    QuestPanelState::Initialize(quest);
    // Hidden before the early return below, so a quest without data shows no rewards of the one
    // before.
    for (auto& item : _rewardItems)
        if (item)
            item->Object().SetActive(false);
    const auto* data = quest.QuestData();
    if (!data || !_dropConfigStorage || !_factory || !_content)
        return;
    // Counts shown rewards, not rows. With a resource, an experience row and another resource, the
    // items used are 0 and 1, without a gap.
    size_t used = 0;
    for (const auto& row : _dropConfigStorage->GetDropById(data->reward_drop_id))
    {
        const auto* details =
            dynamic_cast<const Storages::Datas::DropConfigResourceDetails*>(row.drop_details.get());
        // The cast gives null for rows whose details are not a resource, and these are skipped
        // along with experience.
        if (!details || details->resource_type == GlobalEnums::ResourceType::Exp)
            continue;
        // Shown only: the amount paid on claiming is drawn again then.
        const std::string amount = details->resource_value.empty()
                                       ? std::string("0")
                                       : Utils::RandomizationExtensions::GetRandomValue(
                                             details->resource_value.front().resource_value);
        QuestRewardItem& item = NextItem(used++);
        item.Object().SetActive(true);
        item.Initialize(details->resource_type, amount);
    }
}

std::vector<QuestRewardItem*> QuestStartedState::ActiveItems() const
{
    std::vector<QuestRewardItem*> items;
    // Goes by the active flag that Initialize sets, so pooled items left over from a longer list
    // are not returned.
    for (const auto& item : _rewardItems)
        if (item && item->Object().ActiveSelf())
            items.push_back(item.Get());
    return items;
}

} // namespace Cindervault::UI
