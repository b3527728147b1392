#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/ui/UIWindow.h"

namespace Cindervault::GameLogic::Player
{
class PlayerProfile;
}
namespace Cindervault::Storages
{
class LocalizationConfigStorage;
}

namespace Cindervault::UI
{

class UIManager;

// The hero's name, asked once by the onboarding tutorial. The name is taken as typed (spaces too) and only
// an empty one is refused; the profile is saved later by its owner.
class PlayerNamePopup : public UIWindow
{
public:
    static constexpr const char* InfoKey = "label_player_name_info";
    static constexpr const char* InfoEmptyKey = "label_player_name_empty";
    // In characters; the field drops line breaks and control characters as they are typed.
    static constexpr int MaxNameLength = 20;

    struct Parts
    {
        Engine::Ref<Engine::InputField> InputField;
        Engine::Ref<Engine::Text> InfoLabel;
        Engine::Ref<Engine::Button> BtnOk;
    };

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }

    void Inject(Engine::Container& container) override;
    Engine::Task<void> Show(UIWindowArgsPtr args) override;

private:
    void OnInputChanged(const std::string& text);
    void OnOkClick();

    Parts _parts;
    GameLogic::Player::PlayerProfile* _playerProfile = nullptr;
    Storages::LocalizationConfigStorage* _localization = nullptr;
    UIManager* _uiManager = nullptr;
};

} // namespace Cindervault::UI
