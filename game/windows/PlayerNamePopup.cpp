/*
 * Asks for the player's name and writes it into the profile's save data. Show puts the stored name
 * in the field, OnInputChanged switches the hint as the text changes, and OnOkClick stores the
 * name and closes the popup. Inject must come before Show, since the profile and the texts are
 * used unchecked; the UI manager is optional.
 */
#include "game/windows/PlayerNamePopup.h"

#include "engine/di/Container.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/ui/ClickBinding.h"
#include "game/ui/UIManager.h"

namespace Cindervault::UI
{

void PlayerNamePopup::SetParts(Parts parts)
{
    _parts = std::move(parts);
    if (_parts.InputField)
    {
        _parts.InputField->SetCharacterLimit(MaxNameLength);
        // The listener checks this reference, so a change that arrives after the popup is gone
        // does nothing.
        Engine::Ref<PlayerNamePopup> self(this);
        _parts.InputField->OnValueChanged.AddListener(
            [self](const std::string& text)
            {
                if (self)
                    self->OnInputChanged(text);
            });
    }
    BindClick(_parts.BtnOk.Get(), *this, &PlayerNamePopup::OnOkClick);
}

void PlayerNamePopup::Inject(Engine::Container& container)
{
    _playerProfile = &container.Resolve<GameLogic::Player::PlayerProfile>();
    _localization = &container.Resolve<Storages::LocalizationConfigStorage>();
    _uiManager = container.TryResolve<UIManager>();
}

Engine::Task<void> PlayerNamePopup::Show(UIWindowArgsPtr args)
{
    const auto* save = _playerProfile->GetProfileSaveData();
    const std::string name = save ? save->PlayerName : std::string();
    if (_parts.InputField)
    {
        // Set without raising OnValueChanged, so the hint is refreshed by hand right after. With
        // no save data the name is empty and the hint starts as InfoEmptyKey.
        _parts.InputField->SetTextWithoutNotify(name);
        OnInputChanged(_parts.InputField->GetText());
    }
    co_await UIWindow::Show(std::move(args));
    if (_parts.InputField)
        _parts.InputField->ActivateInputField();
}

void PlayerNamePopup::OnInputChanged(const std::string& text)
{
    if (_parts.InfoLabel)
        _parts.InfoLabel->SetText(_localization->GetText(text.empty() ? InfoEmptyKey : InfoKey));
}

void PlayerNamePopup::OnOkClick()
{
    // On an empty field the click does nothing and the popup stays open.
    if (!_parts.InputField || _parts.InputField->GetText().empty())
        return;
    if (auto* save = _playerProfile->GetProfileSaveData())
        save->PlayerName = _parts.InputField->GetText();
    _parts.InputField->DeactivateInputField();
    if (_uiManager)
        Engine::Forget(_uiManager->HideWindow(GlobalEnums::WindowType::PlayerNamePopup));
    else
        Engine::Forget(Hide());
}

} // namespace Cindervault::UI
