/*
 * Sells one chest for crystals or for watching a rewarded advertisement, then has the shop window
 * open it. SetUp shows either the notification mark or the price, depending on the offer. A tap
 * passes the shared checks first and then splits: the advertisement path finishes later in a
 * callback, while the crystal path pays and opens the chest at once.
 */
#include "game/windows/ShopCardChest.h"

#include "engine/di/Container.h"
#include "engine/storage/Prefs.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/dungeon/ILootDropState.h"
#include "game/foundation/PrefsNames.h"
#include "game/foundation/modules/AdsModule.h"
#include "game/foundation/modules/IFloatingMessageService.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/ui/args/ShopWindowArgs.h"
#include "game/windows/ShopWindow.h"

#include <string>

namespace Cindervault::UI
{

void ShopCardChest::Inject(Engine::Container& container)
{
    _playerProfile = &container.Resolve<GameLogic::Player::PlayerProfile>();
    _localization = &container.Resolve<Storages::LocalizationConfigStorage>();
    _overlayManager = &container.Resolve<Utils::Modules::IFloatingMessageService>();
    _adsModule = &container.Resolve<Utils::Modules::AdsModule>();
    _prefs = &container.Resolve<Engine::Prefs>();
    // May be null where no dungeon provides it; the drop check in OnBtnClick is then skipped.
    _lootDrop = container.TryResolve<Dungeon::ILootDropState>();
}

void ShopCardChest::SetUp()
{
    if (_offer.IsAd)
    {
        // The stored value defaults to 0, so the mark shows until an advertisement has been
        // watched to success once. After that it is 1 and the mark stays hidden on later set-ups
        // too.
        if (_parts.Notification)
            _parts.Notification->SetActive(_prefs->GetInt(Utils::PrefsNames::ShopAdChestWatched, 0) == 0);
        return;
    }
    if (_parts.PriceText)
        _parts.PriceText->SetText(std::to_string(_offer.CrystalsPrice));
}

void ShopCardChest::OnBtnClick()
{
    ShopWindow* shop = GetShopWindow();
    // While a chest is opening, further taps are dropped, so a second chest cannot be paid for
    // over the first.
    if (!shop || shop->IsChestOpening())
        return;
    if (_lootDrop && _lootDrop->IsDropProcessing())
    {
        _overlayManager->ShowFloatingMessage(_localization->GetText(MessageShopChestDropProcessingKey));
        return;
    }
    if (_offer.IsAd)
    {
        // The advertisement may outlast the card, so the callback keeps a Ref and tests it before
        // touching any member.
        Engine::Ref<ShopCardChest> self(this);
        _adsModule->ShowAd(Utils::Modules::AdPoolType::RewardedAd,
                           [self](bool isSuccess)
                           {
                               if (!self)
                                   return;
                               if (!isSuccess)
                               {
                                   self->_overlayManager->ShowFloatingMessage(
                                       self->_localization->GetText("floating_message_something_went_wrong"));
                                   return;
                               }
                               // The window is read from the card again, as it may have changed
                               // while the advertisement played.
                               if (ShopWindow* window = self->GetShopWindow())
                                   window->ShowChestCard(self->_offer.ChestCardId);
                               self->_prefs->SetInt(Utils::PrefsNames::ShopAdChestWatched, 1);
                               if (self->_parts.Notification)
                                   self->_parts.Notification->SetActive(false);
                           });
        return;
    }
    // Too few crystals is answered by scrolling to the section that sells them, and nothing is
    // charged.
    if (!_playerProfile->IsEnoughCrystals(_offer.CrystalsPrice))
    {
        shop->ScrollToSection(ShopWindowScrollTarget::CrystalsSection);
        return;
    }
    // A cost is passed as negative text: a price of 50 becomes "-50". The affordability check
    // above has to come before it.
    _playerProfile->ChangeResource(GlobalEnums::ResourceType::Crystals,
                                   "-" + std::to_string(_offer.CrystalsPrice), true);
    shop->ShowChestCard(_offer.ChestCardId);
}

} // namespace Cindervault::UI
