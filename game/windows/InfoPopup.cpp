/*
 * Shows a message with an optional title until the player presses OK. The parts have to be set
 * before the first show, which fills them from the arguments.
 */
#include "game/windows/InfoPopup.h"

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "game/ui/ClickBinding.h"
#include "game/ui/UIManager.h"

namespace Cindervault::UI
{

void InfoPopup::SetParts(Parts parts)
{
    _parts = std::move(parts);
    BindClick(_parts.BtnOk.Get(), *this, &InfoPopup::OnOkClicked);
}

void InfoPopup::Inject(Engine::Container& container)
{
    _uiManager = container.TryResolve<UIManager>();
}

Engine::Task<void> InfoPopup::ShowWith(const InfoPopupArgs& args)
{
    // An empty title hides the whole title object, and the next show with a title brings it back.
    if (_parts.Title)
        _parts.Title->SetActive(!args.TitleText.empty());
    if (_parts.TitleText)
        _parts.TitleText->SetText(args.TitleText);
    if (_parts.DescriptionText)
        _parts.DescriptionText->SetText(args.DescriptionText);
    co_await ShowBase();
}

void InfoPopup::OnOkClicked()
{
    // Without a UI manager, which Inject allows, the popup hides itself directly.
    if (_uiManager)
        Engine::Forget(_uiManager->HideWindow(GlobalEnums::WindowType::InfoPopup));
    else
        Engine::Forget(Hide());
}

} // namespace Cindervault::UI
