/*
 * Declares the chest offer of the shop. Its data and widgets arrive together through SetOffer, and
 * the base class calls SetUp after binding the buy button. IsAd decides both what the card
 * displays and how a tap is paid for.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/windows/ShopCardBase.h"

namespace Engine
{
class Prefs;
}
namespace Cindervault::Storages
{
class LocalizationConfigStorage;
}
namespace Cindervault::GameLogic::Player
{
class PlayerProfile;
}
namespace Cindervault::Utils::Modules
{
class AdsModule;
class IFloatingMessageService;
} // namespace Cindervault::Utils::Modules
namespace Cindervault::Dungeon
{
class ILootDropState;
}

namespace Cindervault::UI
{

// A chest of the "Cards_Chests" table, paid with crystals or with a rewarded advertisement, and opened on
// the table behind the faded shop.
class ShopCardChest : public ShopCardBase
{
public:
    static constexpr const char* MessageShopChestDropProcessingKey =
        "floating_message_shop_chest_drop_processing";

    struct Offer
    {
        // Passed to the shop window to say which chest to open.
        int ChestCardId = 0;
        bool IsAd = false;
        // Read for crystal offers; an advertisement offer is neither labelled with it nor charged.
        int CrystalsPrice = 0;
    };
    struct Parts
    {
        Engine::Ref<Engine::Text> PriceText;
        Engine::Ref<Engine::GameObject> Notification;
    };

    // Has to be called before the card starts, because SetUp reads the offer once and a later call
    // would not refresh the price or the mark.
    void SetOffer(Offer offer, Parts parts)
    {
        _offer = offer;
        _parts = std::move(parts);
    }
    const Offer& GetOffer() const { return _offer; }
    const Parts& GetParts() const { return _parts; }

    void Inject(Engine::Container& container) override;
    void OnBtnClick() override;

protected:
    void SetUp() override;

private:
    Offer _offer;
    Parts _parts;

    // Borrowed services, null until Inject. They are used without a test, apart from the loot
    // state, which is optional.
    GameLogic::Player::PlayerProfile* _playerProfile = nullptr;
    Storages::LocalizationConfigStorage* _localization = nullptr;
    Utils::Modules::IFloatingMessageService* _overlayManager = nullptr;
    Utils::Modules::AdsModule* _adsModule = nullptr;
    Engine::Prefs* _prefs = nullptr;
    Dungeon::ILootDropState* _lootDrop = nullptr;
};

} // namespace Cindervault::UI
