#include "game/windows/LanguageSelectWindowItem.h"

#include "engine/scene/GameObject.h"
#include "game/data/libraries/IconsLibrary.h"
#include "game/windows/LanguageSelectWindow.h"

namespace Cindervault::UI
{

void LanguageSelectWindowItem::SetView(Engine::Image& countryIcon, Engine::Button& selectBtn,
                                       Engine::GameObject& tick)
{
    _countryIcon = &countryIcon;
    _selectBtn = &selectBtn;
    _tick = &tick;
    Engine::Ref<LanguageSelectWindowItem> self(this);
    selectBtn.OnClick.AddListener(
        [self]
        {
            if (self)
                self->OnBtnClick();
        });
}

void LanguageSelectWindowItem::Configure(LanguageSelectWindow& languageSelectWindow, std::string langCode,
                                         bool isSelected)
{
    _languageSelectWindow = &languageSelectWindow;
    _langCode = std::move(langCode);
    if (_iconsLibrary && _countryIcon)
        if (auto flag = _iconsLibrary->CountryFlagsIcons.Get(_langCode))
            _countryIcon->SetSprite(*flag);
    if (_selectBtn)
        _selectBtn->SetInteractable(!isSelected);
    if (_tick)
        _tick->SetActive(isSelected);
}

void LanguageSelectWindowItem::OnBtnClick()
{
    if (auto* window = _languageSelectWindow.Get())
        window->OnLanguageSelect(_langCode);
}

} // namespace Cindervault::UI
