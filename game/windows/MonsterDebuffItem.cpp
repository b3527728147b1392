/*
 * Fills one debuff row from a type, a value and a turn count. The type picks the icon and also
 * forms the localization keys for the name and description. Inject has to run before Setup, which
 * reads its texts through the injected storage.
 */
#include "game/windows/MonsterDebuffItem.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/data/libraries/IconsLibrary.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/StringExtensions.h"
#include "game/ui/LocalizedFormat.h"

namespace Cindervault::UI
{

void MonsterDebuffItem::Inject(Engine::Container& container)
{
    _localization = &container.Resolve<Storages::LocalizationConfigStorage>();
    // Optional: when it is null, Setup takes the same path as for a debuff without an icon.
    _iconsLibrary = container.TryResolve<Libraries::IconsLibrary>();
}

const std::string& MonsterDebuffItem::Name() const
{
    return _nameText->GetText();
}

const std::string& MonsterDebuffItem::Description() const
{
    return _descriptionText->GetText();
}

void MonsterDebuffItem::Setup(GlobalEnums::DebuffType debuffType, const std::string& debuffValue,
                              int turnsCount)
{
    std::optional<Engine::Sprite> sprite;
    if (_iconsLibrary)
        sprite = _iconsLibrary->DebuffsImages.Get(debuffType);
    if (sprite)
    {
        _icon->SetSprite(*sprite);
        // A reused row may have had its icon switched off by an earlier Setup that found no
        // sprite.
        _icon->Object().SetActive(true);
    }
    else
    {
        // A row without its picture still says what ails the monster.
        Engine::Log::Error("[MonsterDebuffItem] No icon for the debuff {}",
                           GlobalEnums::ToString(debuffType));
        _icon->Object().SetActive(false);
    }
    const std::string key = Utils::StringExtensions::ConvertToString(debuffType);
    _nameText->SetText(_localization->GetText(key + "_title"));
    // The formatted value is the first argument and the turn count the second, so each localized
    // description has to place them in that order.
    _descriptionText->SetText(LocalizedFormat::Format(
        _localization->GetText(key + "_desc"),
        Utils::BalanceConverterExtensions::RoundNumberWithPrefix(debuffValue, "0.##"), turnsCount));
}

} // namespace Cindervault::UI
