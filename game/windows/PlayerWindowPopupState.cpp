/*
 * Fills one variant of the item popup, for the single card type held in _cardType. The popup
 * controller calls Setup on all its states with the same item; a state either accepts it, moves
 * the popup and shows its content, or hides itself. The accepted item is remembered in _tabItem,
 * which the unequip and discard buttons act on.
 */
#include "game/windows/PlayerWindowPopupState.h"

#include "engine/di/Container.h"
#include "game/data/CardConfigDatas.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/ui/ClickBinding.h"
#include "game/windows/PlayerWindowPopupController.h"
#include "game/windows/PlayerWindowTabItemBase.h"

#include <string>

namespace Cindervault::UI
{

namespace
{

// Labels are optional, so a layout can leave out any of them without a check at each call.
void Write(const Engine::Ref<Engine::Text>& label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

} // namespace

void PlayerWindowPopupState::SetParts(PlayerWindowPopupController& popup, Parts parts)
{
    _popup = &popup;
    _parts = std::move(parts);
    // The item is acted on first and the popup closed afterwards, as with discard below. The popup
    // pointer needs no check, because it is set before the buttons are bound.
    BindClick(_parts.UnequipButton.Get(), *this,
              [](PlayerWindowPopupState& self)
              {
                  if (self._tabItem)
                      self._tabItem->Unequip();
                  self._popup->Hide();
              });
    BindClick(_parts.DiscardButton.Get(), *this,
              [](PlayerWindowPopupState& self)
              {
                  if (self._tabItem)
                      self._tabItem->Discard();
                  self._popup->Hide();
              });
    BindClick(_parts.CloseButton.Get(), *this, [](PlayerWindowPopupState& self) { self._popup->Hide(); });
}

void PlayerWindowPopupState::Inject(Engine::Container& container)
{
    _localization = &container.Resolve<Storages::LocalizationConfigStorage>();
}

void PlayerWindowPopupState::Hide()
{
    // Forgetting the item leaves the buttons with nothing to act on while this state is not in
    // use.
    _tabItem = nullptr;
    if (_parts.Content)
        _parts.Content->SetActive(false);
}

void PlayerWindowPopupState::Setup(PlayerWindowTabItemBase& item)
{
    const Storages::Datas::CardConfigData* config = item.ItemConfig();
    // An empty slot has no config and is turned away here, just like an item of another card type.
    if (item.SlotCardType() != _cardType || !config)
    {
        Hide();
        return;
    }
    const auto* weapon = dynamic_cast<const Storages::Datas::CardWeaponConfigData*>(config);
    const auto* armor = dynamic_cast<const Storages::Datas::CardArmorConfigData*>(config);
    // The slot's type alone is not enough: the config must also be of the matching class, as its
    // fields are read below.
    if ((_cardType == GlobalEnums::CardType::Weapon && !weapon) ||
        (_cardType == GlobalEnums::CardType::Armor && !armor))
    {
        Hide();
        return;
    }
    _tabItem = &item;
    _popup->SetPosition(item.PopupPosition());
    // The title's text key comes from the image key: an image_key of "sword" looks up
    // "sword_title".
    Write(_parts.ItemName, _localization->GetText(config->image_key + "_title"));
    Write(_parts.Level, std::to_string(config->level));
    if (weapon)
    {
        // Weapons show attack only. The Hp label is written just for armor, so a weapon layout has
        // no use for one.
        Write(_parts.Power, "+" + weapon->atk);
        Write(_parts.Rarity, _localization->GetTextByEnum(weapon->rarity_type));
        Write(_parts.Kind, _localization->GetTextByEnum(weapon->hand_type));
        Write(_parts.ClassType, _localization->GetTextByEnum(weapon->player_class));
    }
    else
    {
        Write(_parts.Power, "+" + armor->def);
        Write(_parts.Hp, "+" + armor->hp);
        Write(_parts.Rarity, _localization->GetTextByEnum(armor->rarity_type));
        Write(_parts.Kind, _localization->GetTextByEnum(armor->body_type));
        Write(_parts.ClassType, _localization->GetTextByEnum(armor->player_class));
    }
    // Content appears only after all its texts are written, so values of the previous item do not
    // show.
    if (_parts.Content)
        _parts.Content->SetActive(true);
}

} // namespace Cindervault::UI
