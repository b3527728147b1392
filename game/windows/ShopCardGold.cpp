/*
 * Exchanges crystals for a fixed amount of gold. SetUp writes the price and the amount on the
 * card, and a tap checks the balance, moves both resources and then sends coins to the gold bar.
 */
#include "game/windows/ShopCardGold.h"

#include "game/player/profile/PlayerProfile.h"
#include "game/ui/args/ShopWindowArgs.h"
#include "game/windows/ShopWindow.h"

namespace Cindervault::UI
{

void ShopCardGold::SetUp()
{
    SetLabel(_parts.PriceText, std::to_string(_offer.CrystalsPrice));
    SetLabel(_parts.ValueText, _offer.GoldValue);
}

void ShopCardGold::OnBtnClick()
{
    ShopWindow* shop = GetShopWindow();
    if (!shop || shop->IsChestOpening())
        return;
    if (!_playerProfile->IsEnoughCrystals(_offer.CrystalsPrice))
    {
        shop->ScrollToSection(ShopWindowScrollTarget::CrystalsSection);
        return;
    }
    // Gold passes false because its counters are told by the flying coins, while the crystal cost
    // passes true. A price of 20 is charged as "-20".
    _playerProfile->ChangeResource(GlobalEnums::ResourceType::Gold, _offer.GoldValue, false);
    _playerProfile->ChangeResource(GlobalEnums::ResourceType::Crystals,
                                   "-" + std::to_string(_offer.CrystalsPrice), true);
    FlyParticles(GlobalEnums::ResourceType::Gold, _offer.GoldValue,
                 GameLogic::Effects::AnimationTargetType::ShopGoldBar);
}

} // namespace Cindervault::UI
