#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/UIWindow.h"
#include "game/ui/args/ConfirmWindowArgs.h"

#include <memory>

namespace Cindervault::Storages
{
class LocalizationConfigStorage;
}

namespace Cindervault::UI
{

class UIManager;

// A question with a confirm and a cancel button, each running the caller's action before the window
// closes.
class ConfirmationWindow : public UIWindow
{
public:
    static constexpr const char* WrongArgsMessage = "[ConfirmationWindow] Wrong args! {}";
    static constexpr const char* DefaultConfirmKey = "btn_confirm";
    static constexpr const char* DefaultCancelKey = "btn_cancel";

    // The template hands over its parts; the button handlers are attached here, once.
    void SetView(Engine::GameObject& title, Engine::Text& titleText, Engine::Text& descriptionText,
                 Engine::Button& btnConfirm, Engine::Text& btnConfirmText, Engine::Button& btnCancel,
                 Engine::Text& btnCancelText);

    void Inject(Engine::Container& container) override;
    Engine::Task<void> Show(UIWindowArgsPtr args) override;

    Engine::GameObject* TitleObject() const { return _title.Get(); }
    Engine::Text* TitleText() const { return _titleText.Get(); }
    Engine::Text* DescriptionText() const { return _descriptionText.Get(); }
    Engine::Button* ConfirmButton() const { return _btnConfirm.Get(); }
    Engine::Text* ConfirmButtonText() const { return _btnConfirmText.Get(); }
    Engine::Button* CancelButton() const { return _btnCancel.Get(); }
    Engine::Text* CancelButtonText() const { return _btnCancelText.Get(); }

private:
    void OnConfirmClicked();
    void OnCancelClicked();
    void Close();
    std::string ButtonText(const std::string& given, const char* defaultKey) const;

    Engine::Ref<Engine::GameObject> _title;
    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Text> _descriptionText;
    Engine::Ref<Engine::Button> _btnConfirm;
    Engine::Ref<Engine::Text> _btnConfirmText;
    Engine::Ref<Engine::Button> _btnCancel;
    Engine::Ref<Engine::Text> _btnCancelText;
    std::shared_ptr<const ConfirmWindowArgs> _args;
    UIManager* _uiManager = nullptr;
    Storages::LocalizationConfigStorage* _localization = nullptr;
};

} // namespace Cindervault::UI
