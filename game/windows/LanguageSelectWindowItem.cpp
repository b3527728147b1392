/*
 * One language row: it shows the flag and the tick, and passes a click on to the window that
 * configured it. Rows are reused, so Configure sets the state anew on each show.
 */
#include "game/windows/LanguageSelectWindowItem.h"

#include "engine/scene/GameObject.h"
#include "game/data/libraries/IconsLibrary.h"
#include "game/ui/ClickBinding.h"
#include "game/windows/LanguageSelectWindow.h"

namespace Cindervault::UI
{

void LanguageSelectWindowItem::SetParts(Parts parts)
{
    _parts = std::move(parts);
    BindClick(_parts.SelectBtn.Get(), *this, &LanguageSelectWindowItem::OnBtnClick);
}

void LanguageSelectWindowItem::Configure(LanguageSelectWindow& languageSelectWindow, std::string langCode,
                                         bool isSelected)
{
    _languageSelectWindow = &languageSelectWindow;
    _langCode = std::move(langCode);
    // A code without a flag leaves the sprite as it was.
    if (_iconsLibrary && _parts.CountryIcon)
        if (auto flag = _iconsLibrary->CountryFlagsIcons.Get(_langCode))
            _parts.CountryIcon->SetSprite(*flag);
    // The current language can't be clicked, which avoids a needless save and change signal.
    if (_parts.SelectBtn)
        _parts.SelectBtn->SetInteractable(!isSelected);
    if (_parts.Tick)
        _parts.Tick->SetActive(isSelected);
}

void LanguageSelectWindowItem::OnBtnClick()
{
    if (auto* window = _languageSelectWindow.Get())
        window->OnLanguageSelect(_langCode);
}

} // namespace Cindervault::UI
