#include "game/windows/ConfirmationWindow.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/ui/UIManager.h"

namespace Cindervault::UI
{

void ConfirmationWindow::SetView(Engine::GameObject& title, Engine::Text& titleText,
                                 Engine::Text& descriptionText, Engine::Button& btnConfirm,
                                 Engine::Text& btnConfirmText, Engine::Button& btnCancel,
                                 Engine::Text& btnCancelText)
{
    _title = &title;
    _titleText = &titleText;
    _descriptionText = &descriptionText;
    _btnConfirm = &btnConfirm;
    _btnConfirmText = &btnConfirmText;
    _btnCancel = &btnCancel;
    _btnCancelText = &btnCancelText;
    btnConfirm.OnClick.AddListener([this] { OnConfirmClicked(); });
    btnCancel.OnClick.AddListener([this] { OnCancelClicked(); });
}

void ConfirmationWindow::Inject(Engine::Container& container)
{
    _uiManager = container.TryResolve<UIManager>();
    _localization = container.TryResolve<Storages::LocalizationConfigStorage>();
}

std::string ConfirmationWindow::ButtonText(const std::string& given, const char* defaultKey) const
{
    if (!given.empty())
        return given;
    return _localization ? _localization->GetText(defaultKey) : std::string();
}

Engine::Task<void> ConfirmationWindow::Show(UIWindowArgsPtr args)
{
    auto confirm = std::dynamic_pointer_cast<const ConfirmWindowArgs>(args);
    if (!confirm)
    {
        Engine::Log::Error(WrongArgsMessage, args ? Engine::DemangledName(typeid(*args)) : "null");
        co_return;
    }
    _args = confirm;
    if (_title)
        _title->SetActive(!confirm->TitleText().empty());
    if (_titleText)
        _titleText->SetText(confirm->TitleText());
    if (_descriptionText)
        _descriptionText->SetText(confirm->DescriptionText());
    if (_btnConfirmText)
        _btnConfirmText->SetText(ButtonText(confirm->BtnConfirmText(), DefaultConfirmKey));
    if (_btnCancelText)
        _btnCancelText->SetText(ButtonText(confirm->BtnCancelText(), DefaultCancelKey));
    co_await UIWindow::Show(std::move(args));
}

void ConfirmationWindow::OnConfirmClicked()
{
    // Held for the call: the action may open this window again with a new record.
    std::shared_ptr<const ConfirmWindowArgs> args = _args;
    if (args && args->ConfirmAction())
        args->ConfirmAction()();
    Close();
}

void ConfirmationWindow::OnCancelClicked()
{
    std::shared_ptr<const ConfirmWindowArgs> args = _args;
    if (args && args->CancelAction())
        args->CancelAction()();
    Close();
}

void ConfirmationWindow::Close()
{
    if (_uiManager)
        Engine::Forget(_uiManager->HideWindow(GlobalEnums::WindowType::ConfirmationWindow));
    else
        Engine::Forget(Hide());
}

} // namespace Cindervault::UI
