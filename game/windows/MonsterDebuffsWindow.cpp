/*
 * Fills the rows from the arguments, waits a frame, puts the list at its top and then runs the
 * base showing, with scrolling locked until that ends.
 */
#include "game/windows/MonsterDebuffsWindow.h"

#include "engine/async/Awaiters.h"
#include "engine/di/Container.h"
#include "game/ui/ClickBinding.h"
#include "game/ui/UIManager.h"

namespace Cindervault::UI
{

void MonsterDebuffsWindow::SetParts(Parts parts)
{
    _parts = std::move(parts);
    BindClick(_parts.BtnClose.Get(), *this, &MonsterDebuffsWindow::OnCloseClick);
}

void MonsterDebuffsWindow::Inject(Engine::Container& container)
{
    _container = &container;
    _uiManager = &container.Resolve<UIManager>();
}

Engine::Task<void> MonsterDebuffsWindow::ShowWith(const MonsterDebuffsWindowArgs& args)
{
    // After a showing with five debuffs, one with two would otherwise leave three old rows in
    // view.
    _parts.Items.HideAll();
    for (size_t index = 0; index < args.MonsterDebuffs.size(); ++index)
    {
        const auto& debuff = args.MonsterDebuffs[index];
        if (MonsterDebuffItem* item = _parts.Items.Take(index, _container))
            item->Setup(debuff.DebuffType, debuff.Value, debuff.TurnsLeft);
    }
    // The window may be destroyed during either await, so self is checked after both. The
    // arguments are read in full before the first one.
    Engine::Ref<MonsterDebuffsWindow> self(this);
    co_await Engine::NextFrame();
    if (!self)
        co_return;
    Engine::ScrollRect* scroll = _parts.ItemsScroll.Get();
    if (scroll)
    {
        scroll->SetVertical(false);
        scroll->SetVerticalNormalizedPosition(1);
    }
    co_await ShowBase();
    if (self && _parts.ItemsScroll)
        _parts.ItemsScroll->SetVertical(true);
}

void MonsterDebuffsWindow::OnCloseClick()
{
    Engine::Forget(_uiManager->HideWindow(WindowType));
}

} // namespace Cindervault::UI
