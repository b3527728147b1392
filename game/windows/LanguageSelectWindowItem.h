#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <string>

namespace Cindervault::Libraries
{
class IconsLibrary;
}

namespace Cindervault::UI
{

class LanguageSelectWindow;

// One flag of the language list; the current language's flag carries a tick and cannot be chosen again.
class LanguageSelectWindowItem : public Engine::Component
{
public:
    void SetView(Engine::Image& countryIcon, Engine::Button& selectBtn, Engine::GameObject& tick);
    void SetIconsLibrary(const Libraries::IconsLibrary* iconsLibrary) { _iconsLibrary = iconsLibrary; }

    void Configure(LanguageSelectWindow& languageSelectWindow, std::string langCode, bool isSelected);
    void OnBtnClick();

    const std::string& LangCode() const { return _langCode; }
    Engine::Button* SelectButton() const { return _selectBtn.Get(); }
    Engine::GameObject* Tick() const { return _tick.Get(); }
    Engine::Image* CountryIcon() const { return _countryIcon.Get(); }

private:
    Engine::Ref<Engine::Image> _countryIcon;
    Engine::Ref<Engine::Button> _selectBtn;
    Engine::Ref<Engine::GameObject> _tick;
    Engine::Ref<LanguageSelectWindow> _languageSelectWindow;
    std::string _langCode;
    const Libraries::IconsLibrary* _iconsLibrary = nullptr;
};

} // namespace Cindervault::UI
