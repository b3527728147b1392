/*
 * Turns the quest manager's list into rows before the window's base show runs. Show takes row
 * views in list order, passes over entries without data, waits a frame, then sets the scroll
 * position and keeps vertical scrolling off until the base show has ended. Inject has to run
 * before Show.
 */
#include "game/windows/QuestWindow.h"

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/player/quests/QuestManager.h"
#include "game/ui/ClickBinding.h"
#include "game/ui/UIManager.h"

namespace Cindervault::UI
{

void QuestWindow::SetParts(Parts parts)
{
    _parts = std::move(parts);
    BindClick(_parts.CloseButton.Get(), *this, &QuestWindow::OnCloseClick);
}

void QuestWindow::Inject(Engine::Container& container)
{
    _container = &container;
    _questManager = &container.Resolve<GameLogic::Player::QuestManager>();
    _uiManager = &container.Resolve<UIManager>();
}

Engine::Task<void> QuestWindow::Show(UIWindowArgsPtr args)
{
    _parts.QuestItems.HideAll();
    size_t shown = 0;
    for (const auto& [status, questData] : _questManager->GetAllQuestsWithStatus())
    {
        if (!questData)
        {
            // A stored id the table no longer has: nothing to show for it.
            Engine::Log::Error("[QuestWindow] A listed quest has no row in the quest table");
            continue;
        }
        if (QuestItem* item = _parts.QuestItems.Take(shown++, _container))
            item->Initialize(status, *questData);
    }
    // Skipped entries are not counted, so a list made up only of them shows the label too.
    if (_parts.EmptyLabel)
        _parts.EmptyLabel->SetActive(shown == 0);

    // The window can be destroyed during either wait, so self is tested after each one before a
    // member is touched.
    Engine::Ref<QuestWindow> self(this);
    co_await Engine::NextFrame();
    if (!self)
        co_return;
    if (_parts.ItemsScroll)
    {
        _parts.ItemsScroll->SetVertical(false);
        _parts.ItemsScroll->SetVerticalNormalizedPosition(1);
    }
    co_await UIWindow::Show(std::move(args));
    if (self && _parts.ItemsScroll)
        _parts.ItemsScroll->SetVertical(true);
}

void QuestWindow::OnCloseClick()
{
    Engine::Forget(_uiManager->HideWindow(WindowType));
}

} // namespace Cindervault::UI
