#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/UIWindowWithArgs.h"
#include "game/ui/args/InfoPopupArgs.h"

namespace Cindervault::UI
{

class UIManager;

// A title, a text and an OK button.
class InfoPopup : public UIWindowWithArgs<InfoPopupArgs>
{
public:
    struct Parts
    {
        Engine::Ref<Engine::GameObject> Title;
        Engine::Ref<Engine::Text> TitleText;
        Engine::Ref<Engine::Text> DescriptionText;
        Engine::Ref<Engine::Button> BtnOk;
    };

    // The template hands over its parts; the OK handler is attached here, once.
    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }

    void Inject(Engine::Container& container) override;

protected:
    Engine::Task<void> ShowWith(const InfoPopupArgs& args) override;

private:
    void OnOkClicked();

    Parts _parts;
    UIManager* _uiManager = nullptr;
};

} // namespace Cindervault::UI
