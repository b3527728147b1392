#include "game/windows/InfoPopup.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "game/ui/UIManager.h"
#include "game/ui/args/InfoPopupArgs.h"

namespace Cindervault::UI
{

void InfoPopup::SetView(Engine::GameObject& title, Engine::Text& titleText, Engine::Text& descriptionText,
                        Engine::Button& btnOk)
{
    _title = &title;
    _titleText = &titleText;
    _descriptionText = &descriptionText;
    _btnOk = &btnOk;
    btnOk.OnClick.AddListener([this] { OnOkClicked(); });
}

void InfoPopup::Inject(Engine::Container& container)
{
    _uiManager = container.TryResolve<UIManager>();
}

Engine::Task<void> InfoPopup::Show(UIWindowArgsPtr args)
{
    const auto* info = dynamic_cast<const InfoPopupArgs*>(args.get());
    if (!info)
    {
        Engine::Log::Error(WrongArgsMessage, args ? Engine::DemangledName(typeid(*args)) : "null");
        co_return;
    }
    if (_title)
        _title->SetActive(!info->TitleText.empty());
    if (_titleText)
        _titleText->SetText(info->TitleText);
    if (_descriptionText)
        _descriptionText->SetText(info->DescriptionText);
    co_await UIWindow::Show(std::move(args));
}

void InfoPopup::OnOkClicked()
{
    if (_uiManager)
        Engine::Forget(_uiManager->HideWindow(GlobalEnums::WindowType::InfoPopup));
    else
        Engine::Forget(Hide());
}

} // namespace Cindervault::UI
