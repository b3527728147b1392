/*
 * Turns the diary's buttons into window changes. SetParts binds the clicks; map and quests go
 * through OpenInstead, the two unfinished sections share a handler that shows a floating message,
 * and close just hides the diary. Inject has to run before Show or a click, since they work
 * through the services it stores.
 */
#include "game/windows/DiaryWindow.h"

#include "engine/di/Container.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/foundation/modules/IFloatingMessageService.h"
#include "game/player/quests/QuestManager.h"
#include "game/ui/ClickBinding.h"
#include "game/ui/UIManager.h"

namespace Cindervault::UI
{

void DiaryWindow::SetParts(Parts parts)
{
    _parts = std::move(parts);
    BindClick(_parts.BtnMap.Get(), *this, &DiaryWindow::OnMapClick);
    BindClick(_parts.BtnQuests.Get(), *this, &DiaryWindow::OnQuestsClick);
    BindClick(_parts.BtnWiki.Get(), *this, &DiaryWindow::OnComingSoonClick);
    BindClick(_parts.BtnEvents.Get(), *this, &DiaryWindow::OnComingSoonClick);
    BindClick(_parts.BtnClose.Get(), *this, &DiaryWindow::OnCloseClick);
}

void DiaryWindow::Inject(Engine::Container& container)
{
    _uiManager = &container.Resolve<UIManager>();
    _localization = &container.Resolve<Storages::LocalizationConfigStorage>();
    _overlayManager = &container.Resolve<Utils::Modules::IFloatingMessageService>();
    _questManager = &container.Resolve<GameLogic::Player::QuestManager>();
}

Engine::Task<void> DiaryWindow::Show(UIWindowArgsPtr args)
{
    // Asked on each Show and before the base class shows the window, so the dot is already right
    // when the diary appears.
    if (_parts.QuestsNotification)
        _parts.QuestsNotification->SetActive(_questManager->HasUnclaimedQuests());
    co_await UIWindow::Show(std::move(args));
}

void DiaryWindow::OpenInstead(GlobalEnums::WindowType windowType)
{
    // Neither task is awaited: the hide is started first, and the other window is requested
    // without waiting for it to finish.
    Engine::Forget(_uiManager->HideWindow(WindowType));
    Engine::Forget(_uiManager->ShowWindow(windowType, nullptr, true));
}

void DiaryWindow::OnMapClick()
{
    OpenInstead(GlobalEnums::WindowType::MapWindow);
}

void DiaryWindow::OnQuestsClick()
{
    OpenInstead(GlobalEnums::WindowType::QuestWindow);
}

void DiaryWindow::OnComingSoonClick()
{
    _overlayManager->ShowFloatingMessage(_localization->GetText(ComingSoonKey));
}

void DiaryWindow::OnCloseClick()
{
    Engine::Forget(_uiManager->HideWindow(WindowType));
}

} // namespace Cindervault::UI
