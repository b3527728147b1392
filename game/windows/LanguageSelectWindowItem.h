/*
 * Holds the state of one language entry: the scene parts it shows, the language code it stands for
 * and a handle to the window it belongs to. Parts and the icons library arrive through setters,
 * separately from Configure, which takes the window, the code and whether the entry is selected.
 */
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
    struct Parts
    {
        Engine::Ref<Engine::Image> CountryIcon;
        Engine::Ref<Engine::Button> SelectBtn;
        Engine::Ref<Engine::GameObject> Tick;
    };

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }
    void SetIconsLibrary(const Libraries::IconsLibrary* iconsLibrary) { _iconsLibrary = iconsLibrary; }

    void Configure(LanguageSelectWindow& languageSelectWindow, std::string langCode, bool isSelected);
    void OnBtnClick();

    const std::string& LangCode() const { return _langCode; }

private:
    Parts _parts;
    Engine::Ref<LanguageSelectWindow> _languageSelectWindow;
    std::string _langCode;
    // Borrowed, not owned; it stays null until SetIconsLibrary is called.
    const Libraries::IconsLibrary* _iconsLibrary = nullptr;
};

} // namespace Cindervault::UI
