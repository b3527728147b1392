/*
 * Keeps the list of debuff rows: a new debuff gets a free row or a freshly built one, and the
 * active rows are stacked downwards. Rows are pooled, so an inactive one stays in the list until
 * NextItem hands it out again. A row that has faded out calls CheckDebuffs, which closes the gap
 * and hides the panel when no row is left. SetView has to come before AddDebuff, since a new row
 * needs the content and the factory.
 */
#include "game/hud/DebuffPanel.h"

#include "engine/async/Scheduler.h"
#include "engine/scene/GameObject.h"
#include "game/foundation/injection/SceneInjector.h"
#include "game/hud/DebuffPanelItem.h"

#include <algorithm>

namespace Cindervault::UI
{

void DebuffPanel::SetView(Engine::GameObject& content, Engine::GameObject& scrollShower, float viewHeight,
                          float rowHeight, RowFactory rowFactory)
{
    _content = &content;
    _scrollShower = &scrollShower;
    _viewHeight = viewHeight;
    _rowHeight = rowHeight;
    _rowFactory = std::move(rowFactory);
}

void DebuffPanel::Inject(Engine::Container& container)
{
    _container = &container;
}

bool DebuffPanel::IsShowed() const
{
    return Object().ActiveSelf();
}

void DebuffPanel::AddDebuff(const Storages::Datas::CardDebuffData& debuffData)
{
    // A list put away while rows were still fading starts empty when it comes back.
    if (!Object().ActiveSelf())
    {
        for (auto& item : _debuffItems)
            if (item)
                item->Object().SetActive(false);
        if (_scrollShower)
            _scrollShower->SetActive(false);
    }
    DebuffPanelItem& item = NextItem();
    item.Setup(debuffData, *this);
    // The layout follows the order of the content's children, so a reused row has to move to the
    // end to count as the newest.
    item.Object().SetAsLastSibling();
    RefreshLayout();
}

DebuffPanelItem& DebuffPanel::NextItem()
{
    // Rows whose object is gone are dropped first, because the loop below uses each entry without
    // a test.
    std::erase_if(_debuffItems, [](const Engine::Ref<DebuffPanelItem>& item) { return !item; });
    for (auto& item : _debuffItems)
        if (!item->Object().ActiveSelf())
        {
            item->Object().SetActive(true);
            return *item;
        }
    DebuffPanelItem& created = _rowFactory(*_content);
    // Rows made after the panel was injected still need the services, before they start listening: the row
    // and what it carries (its tutorial target registers so, for the boss fight's lesson on debuffs).
    created.Object().SetActive(false);
    if (_container)
    {
        created.Inject(*_container);
        Installers::SceneInjector::InjectTree(*_container, created.Object());
    }
    created.Object().SetActive(true);
    _debuffItems.emplace_back(created);
    return created;
}

std::vector<DebuffPanelItem*> DebuffPanel::ActiveItems() const
{
    std::vector<DebuffPanelItem*> result;
    if (!_content)
        return result;
    // The children are read and not the pool, as their order is the order on screen.
    for (const auto& child : _content->Children())
        if (child->ActiveSelf())
            if (auto* item = child->GetComponent<DebuffPanelItem>())
                result.push_back(item);
    return result;
}

void DebuffPanel::RefreshLayout()
{
    const auto rows = ActiveItems();
    float y = 0;
    for (DebuffPanelItem* row : rows)
    {
        auto& transform = row->Object().Transform();
        transform.SetAnchoredPosition({transform.AnchoredPosition().X, y});
        y += _rowHeight;
    }
    // Strictly greater: rows that exactly fill the view bring up no arrow.
    if (_scrollShower)
        _scrollShower->SetActive(static_cast<float>(rows.size()) * _rowHeight > _viewHeight);
}

void DebuffPanel::CheckDebuffs()
{
    RefreshLayout();
    // The second test keeps a panel that is already off from being hidden again.
    if (ActiveItems().empty() && Object().ActiveSelf())
        Engine::Forget(HideBase());
}

} // namespace Cindervault::UI
