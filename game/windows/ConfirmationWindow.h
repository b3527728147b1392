#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/UIWindowWithArgs.h"
#include "game/ui/args/ConfirmWindowArgs.h"

#include <string>

namespace Cindervault::Storages
{
class LocalizationConfigStorage;
}

namespace Cindervault::UI
{

class UIManager;

// A question with a confirm and a cancel button, each running the caller's action before the window
// closes.
class ConfirmationWindow : public UIWindowWithArgs<ConfirmWindowArgs>
{
public:
    static constexpr const char* DefaultConfirmKey = "btn_confirm";
    static constexpr const char* DefaultCancelKey = "btn_cancel";

    struct Parts
    {
        Engine::Ref<Engine::GameObject> Title;
        Engine::Ref<Engine::Text> TitleText;
        Engine::Ref<Engine::Text> DescriptionText;
        Engine::Ref<Engine::Button> BtnConfirm;
        Engine::Ref<Engine::Text> BtnConfirmText;
        Engine::Ref<Engine::Button> BtnCancel;
        Engine::Ref<Engine::Text> BtnCancelText;
    };

    // The template hands over its parts; the button handlers are attached here, once.
    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }

    void Inject(Engine::Container& container) override;

protected:
    Engine::Task<void> ShowWith(const ConfirmWindowArgs& args) override;

private:
    void OnConfirmClicked();
    void OnCancelClicked();
    void Close();
    std::string ButtonText(const std::string& given, const char* defaultKey) const;

    Parts _parts;
    // One answer per show: a second tap while the window closes must not run the action again.
    bool _isAnswered = true;
    UIManager* _uiManager = nullptr;
    Storages::LocalizationConfigStorage* _localization = nullptr;
};

} // namespace Cindervault::UI
