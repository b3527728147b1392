/*
 * Fills a question from the caller's record, waits for one of two buttons, runs that button's
 * action and closes. ShowWith arms the window by clearing _isAnswered; the first press sets it
 * again, which shuts out both buttons until the next show. The window manager and the localization
 * storage are both optional, and each use has a way to do without them.
 */
#include "game/windows/ConfirmationWindow.h"

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/ui/ClickBinding.h"
#include "game/ui/UIManager.h"

namespace Cindervault::UI
{

void ConfirmationWindow::SetParts(Parts parts)
{
    _parts = std::move(parts);
    BindClick(_parts.BtnConfirm.Get(), *this, &ConfirmationWindow::OnConfirmClicked);
    BindClick(_parts.BtnCancel.Get(), *this, &ConfirmationWindow::OnCancelClicked);
}

void ConfirmationWindow::Inject(Engine::Container& container)
{
    _uiManager = container.TryResolve<UIManager>();
    _localization = container.TryResolve<Storages::LocalizationConfigStorage>();
}

// The caller's own text wins and is shown as it is, not looked up. An empty text falls back to the
// translation of the default key, so a record without a cancel text gets the one for "btn_cancel";
// with no storage the label is left empty.
std::string ConfirmationWindow::ButtonText(const std::string& given, const char* defaultKey) const
{
    if (!given.empty())
        return given;
    return _localization ? _localization->GetText(defaultKey) : std::string();
}

Engine::Task<void> ConfirmationWindow::ShowWith(const ConfirmWindowArgs& args)
{
    if (_parts.Title)
        _parts.Title->SetActive(!args.TitleText().empty());
    if (_parts.TitleText)
        _parts.TitleText->SetText(args.TitleText());
    if (_parts.DescriptionText)
        _parts.DescriptionText->SetText(args.DescriptionText());
    if (_parts.BtnConfirmText)
        _parts.BtnConfirmText->SetText(ButtonText(args.BtnConfirmText(), DefaultConfirmKey));
    if (_parts.BtnCancelText)
        _parts.BtnCancelText->SetText(ButtonText(args.BtnCancelText(), DefaultCancelKey));
    // Cleared before the wait, so a press during the opening animation already counts.
    _isAnswered = false;
    co_await ShowBase();
}

void ConfirmationWindow::OnConfirmClicked()
{
    // Held for the call: the action may open this window again with a new record.
    if (_isAnswered)
        return;
    // Set before the action runs, so a press that arrives during the action or the closing is
    // turned away.
    _isAnswered = true;
    std::shared_ptr<const ConfirmWindowArgs> args = CurrentArgs();
    if (args && args->ConfirmAction())
        args->ConfirmAction()();
    Close();
}

void ConfirmationWindow::OnCancelClicked()
{
    if (_isAnswered)
        return;
    _isAnswered = true;
    std::shared_ptr<const ConfirmWindowArgs> args = CurrentArgs();
    // An action is optional: without one the button just closes the window.
    if (args && args->CancelAction())
        args->CancelAction()();
    Close();
}

void ConfirmationWindow::Close()
{
    // A question the loading screen asks with an instance of its own closes itself: the manager would hide
    // its pooled window instead.
    if (_uiManager && _uiManager->GetWindow<ConfirmationWindow>() == this)
        Engine::Forget(_uiManager->HideWindow(GlobalEnums::WindowType::ConfirmationWindow));
    else
        Engine::Forget(Hide());
}

} // namespace Cindervault::UI
