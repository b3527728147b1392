#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/UIWindow.h"

namespace Cindervault::UI
{

class UIManager;

// A title, a text and an OK button.
class InfoPopup : public UIWindow
{
public:
    static constexpr const char* WrongArgsMessage = "[InfoPopup] Wrong args! {}";

    // The template hands over its parts; the OK handler is attached here, once.
    void SetView(Engine::GameObject& title, Engine::Text& titleText, Engine::Text& descriptionText,
                 Engine::Button& btnOk);

    void Inject(Engine::Container& container) override;
    Engine::Task<void> Show(UIWindowArgsPtr args) override;

    Engine::GameObject* TitleObject() const { return _title.Get(); }
    Engine::Text* TitleText() const { return _titleText.Get(); }
    Engine::Text* DescriptionText() const { return _descriptionText.Get(); }
    Engine::Button* OkButton() const { return _btnOk.Get(); }

private:
    void OnOkClicked();

    Engine::Ref<Engine::GameObject> _title;
    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Text> _descriptionText;
    Engine::Ref<Engine::Button> _btnOk;
    UIManager* _uiManager = nullptr;
};

} // namespace Cindervault::UI
