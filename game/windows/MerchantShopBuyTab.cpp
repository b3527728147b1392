/*
 * Runs the buying side of the merchant's shop: it lays the offers out as cards in a drop zone,
 * sells them and watches them leave. A tap on a card leads to OnItemClick, which asks for
 * confirmation or offers a way to get the missing resource, and OnBuyConfirm then takes the price
 * and releases the card. Lists of paid and of bought but untaken cards keep a card from being sold
 * twice and the window from closing early. SetParts has to come before Inject, which binds the
 * slider. Work that outlasts a call holds a Ref to the tab and checks it before going on.
 */
#include "game/windows/MerchantShopBuyTab.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/cards/CardPriceContainer.h"
#include "game/battle/cards/CardViewTemplate.h"
#include "game/battle/cards/CardsPoolManager.h"
#include "game/battle/effects/EffectsManager.h"
#include "game/battle/roomcards/CardResource.h"
#include "game/battle/zones/DraggableCardController.h"
#include "game/battle/zones/DropZoneController.h"
#include "game/data/CardsConfigStorage.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/player/perks/PlayerPerksManager.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/ui/LocalizedFormat.h"
#include "game/ui/UIManager.h"
#include "game/ui/args/ConfirmWindowArgs.h"
#include "game/ui/args/GoldPurchaseWindowArgs.h"
#include "game/ui/args/InfoPopupArgs.h"
#include "game/ui/args/ShopWindowArgs.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <memory>

namespace Cindervault::UI
{

using GlobalEnums::CardType;
using GlobalEnums::ResourceType;
using GlobalEnums::WindowType;
using Storages::Datas::NpcShopCardInfo;
using Storages::Datas::NpcShopConfigData;
using Storages::Datas::NpcShopInfo;
using Storages::Datas::NpcShopResourceInfo;
using Utils::BalanceConverterExtensions;

namespace
{

// Gives the colour as six hex digits for a text tag, without alpha: 1, 0.5, 0 becomes FF8000.
std::string HexRgb(Engine::Color color)
{
    // The clamp keeps each channel within 0 to 255, so it takes exactly two digits and the text
    // with its end mark fits the buffer.
    auto channel = [](float value)
    { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", channel(color.R), channel(color.G), channel(color.B));
    return text;
}

// Compares by address. A Ref whose card is gone yields null and so does not match a live card.
bool Contains(const std::vector<Engine::Ref<GameLogic::Cards::CardBase>>& cards,
              const GameLogic::Cards::CardBase* card)
{
    return std::any_of(cards.begin(), cards.end(), [card](const auto& ref) { return ref.Get() == card; });
}

} // namespace

void MerchantShopBuyTab::SetParts(Parts parts)
{
    _parts = std::move(parts);
}

void MerchantShopBuyTab::Inject(Engine::Container& container)
{
    MerchantShopWindowTab::Inject(container);
    _uiManager = &container.Resolve<UIManager>();
    _localization = &container.Resolve<Storages::LocalizationConfigStorage>();
    _cardsConfigStorage = &container.Resolve<Storages::CardsConfigStorage>();
    _playerProfile = &container.Resolve<GameLogic::Player::PlayerProfile>();
    // These three may be absent, and each is checked before use: without the pool no offer is
    // shown, without the effects a purchase has no effect on screen, and without the perks prices
    // stay full.
    _cardsPool = container.TryResolve<GameLogic::Cards::CardsPoolManager>();
    _effectsManager = container.TryResolve<GameLogic::Effects::EffectsManager>();
    _perksManager = container.TryResolve<GameLogic::Player::PlayerPerksManager>();
    // The flag keeps a repeated Inject from adding a second listener. The listener holds a Ref, as
    // the slider may call it after the tab is gone.
    if (_parts.Slider && !_isSliderBound)
    {
        _isSliderBound = true;
        Engine::Ref<MerchantShopBuyTab> self(this);
        _parts.Slider->OnValueChanged.AddListener(
            [self](float value)
            {
                if (self)
                    self->OnSliderValueChanged(value);
            });
    }
}

// Empty means that the perk is not active, which ShownPrice takes as no discount; an active perk
// gives its value as the percent to take off.
std::optional<float> MerchantShopBuyTab::MiserPercent() const
{
    if (!_perksManager || !_perksManager->HasActivePerk(GlobalEnums::PlayerPerkType::Miser))
        return std::nullopt;
    return _perksManager->GetActivePerkValue(GlobalEnums::PlayerPerkType::Miser);
}

// Takes the given percent off the price, working on the number as text. The discount is turned
// into a negative change by putting a minus before it, and the result is rounded by resource, with
// a format of its own for crystals. Without a percent the price comes back untouched and
// unrounded.
std::string MerchantShopBuyTab::ShownPrice(const std::string& price, ResourceType resource,
                                           std::optional<float> miserPercent)
{
    if (!miserPercent)
        return price;
    const std::string reduced = BalanceConverterExtensions::ChangeNumberWithPrefix(
        price, "-" + BalanceConverterExtensions::GetPercent(price, *miserPercent));
    return BalanceConverterExtensions::RoundNumberWithPrefix(
        reduced, resource == ResourceType::Crystals ? "0" : "0.##");
}

// The minus turns the change into a subtraction: a price of 100 with 30 gold in hand leaves 70 to
// get. OnItemClick calls it only when the gold does not cover the price.
std::string MerchantShopBuyTab::MissingGold(const std::string& shownPrice, const std::string& gold)
{
    return BalanceConverterExtensions::ChangeNumberWithPrefix(shownPrice, "-" + gold);
}

// Starts the tab afresh, so it can be called again for a new set of offers. The list is taken by
// value because it has to live through the waits between cards.
Engine::Task<void> MerchantShopBuyTab::Initialize(std::function<void()> onTabClick,
                                                  std::vector<NpcShopConfigData> itemsToBuy)
{
    MerchantShopWindowTab::Initialize(std::move(onTabClick));
    if (_parts.BuyDropZone)
        _parts.BuyDropZone->ClearAllCards();
    // What is remembered about the former offers goes together with their cards; a leftover
    // untaken card would go on blocking the window.
    _offerCards.clear();
    _boughtNotTaken.clear();
    _paid.clear();
    // Set to the full number of offers up front; OnCardChangedZone counts it down as cards leave
    // the zone.
    _curCardsCount = static_cast<int>(itemsToBuy.size());
    _boughtNotTakenCardsCount = 0;
    Engine::Ref<MerchantShopBuyTab> self(this);
    // One after another, so the row fills from the left as the merchant lays them out.
    for (const NpcShopConfigData& item : itemsToBuy)
    {
        co_await SpawnCard(item);
        if (!self)
            co_return;
    }
    if (_parts.Slider)
    {
        _parts.Slider->Object().SetActive(true);
        // Set without notice so that the listener does not scroll the row; its position is reset
        // directly below.
        _parts.Slider->SetValueWithoutNotify(0);
    }
    // The width depends on the cards now in the zone, so it comes after the last spawn and before
    // the layout is rebuilt.
    FitRowWidth();
    if (_parts.Scroll && _parts.Scroll->Content())
    {
        _parts.Scroll->Content()->SetAnchoredPosition({0, 0});
        Engine::LayoutRebuilder::ForceRebuildImmediate(*_parts.Scroll->Content());
    }
}

// Takes a card from the pool, puts it in the zone, fills it and gives it a click action and a
// price badge. The item is held by reference across the waits, so the caller must keep it alive
// until the task ends, as Initialize does. An offer of neither known kind ends quietly without a
// card.
Engine::Task<void> MerchantShopBuyTab::SpawnCard(const NpcShopConfigData& itemData)
{
    GameLogic::DropZoneController* zone = _parts.BuyDropZone.Get();
    // Only a price in a resource can be shown; a missing price or one of another kind fails the
    // cast and the offer is logged and skipped.
    const auto* price = dynamic_cast<const NpcShopResourceInfo*>(itemData.price_info.get());
    if (!zone || !_cardsPool || !price)
    {
        Engine::Log::Error("[NpcMerchantShopWindow] Offer of seller {} slot {} cannot be shown",
                           itemData.seller_id, itemData.slot_id);
        co_return;
    }
    Engine::Ref<MerchantShopBuyTab> self(this);
    GameLogic::Cards::CardBase* card = nullptr;
    if (const auto* resource = dynamic_cast<const NpcShopResourceInfo*>(itemData.item_info.get()))
    {
        auto* resourceCard = co_await _cardsPool->GetCard<GameLogic::Cards::CardResource>(CardType::Resource);
        if (!self || !resourceCard)
            co_return;
        zone->AddCard(resourceCard->Transform());
        resourceCard->SetResourceInfo(resource->resource_type, resource->resource_count);
        co_await resourceCard->Initialize(-1, zone);
        card = resourceCard;
    }
    else if (const auto* offer = dynamic_cast<const NpcShopCardInfo*>(itemData.item_info.get()))
    {
        card = co_await _cardsPool->GetCard(offer->card_type);
        if (!self || !card)
            co_return;
        zone->AddCard(card->Transform());
        co_await card->Initialize(offer->card_id, zone);
        // An offer can be tapped but not dragged until it is paid for; OnBuyConfirm lifts this.
        card->ChangeDraggable(false);
        card->SetClickable(true);
    }
    if (!self || !card)
        co_return;
    Engine::Ref<GameLogic::Cards::CardBase> cardRef(card);
    // The action runs long after this task has ended, so it owns a copy of the item and reaches
    // the tab and the card through Refs.
    card->SetCardClickAction(
        [self, itemData, cardRef]
        {
            if (self && cardRef)
                self->OnItemClick(itemData, *cardRef.Get());
        });
    _offerCards.push_back(card);
    // The discount is worked in here, once, when the card is laid out; OnItemClick and
    // OnBuyConfirm read the price back from the badge and so charge what the player saw.
    if (auto* badge = card->GetCardPriceContainer())
    {
        badge->SetPrice(price->resource_type,
                        ShownPrice(price->resource_count, price->resource_type, MiserPercent()));
        badge->SetShopCard(true);
        badge->ChangeVisibility(true, true);
    }
    if (dynamic_cast<const NpcShopResourceInfo*>(itemData.item_info.get()))
        co_await Engine::NextFrame();
}

// Describes a price or an item for the question window as rich text: a resource in its own colour
// with its count, a card in bold with its title and level. An unknown kind, a null info or a card
// without a config gives an empty text.
std::string MerchantShopBuyTab::GetInfoDescription(const NpcShopInfo* info) const
{
    if (const auto* resource = dynamic_cast<const NpcShopResourceInfo*>(info))
    {
        std::string name = GlobalEnums::ToString(resource->resource_type);
        // The character goes in as unsigned because tolower is not defined for negative values.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // The key is built from the resource's lowercase name. The title may hold a place for the
        // count, which is cut out with the space before it, since the count is added at the end:
        // "Gold {0}" with 50 reads "Gold, x50".
        std::string title = _localization->GetText(name + "_card_title");
        for (std::size_t at = title.find(" {0}"); at != std::string::npos; at = title.find(" {0}"))
            title.erase(at, 4);
        // A resource without a colour of its own is written in white.
        const auto color = _parts.TextColorsByResource.find(resource->resource_type);
        const std::string hex =
            HexRgb(color != _parts.TextColorsByResource.end() ? color->second : Engine::Color::White());
        return "<color=#" + hex + ">" + title + ", x" + resource->resource_count + "</color>";
    }
    if (const auto* offer = dynamic_cast<const NpcShopCardInfo*>(info))
    {
        const auto* config = _cardsConfigStorage->GetCardConfigById(offer->card_type, offer->card_id);
        if (!config)
            return {};
        return "<b>" + _localization->GetText(config->image_key + "_title") + ", " +
               _localization->GetText("label_level_short") + " " + std::to_string(config->level) + "</b>";
    }
    return {};
}

// Decides what a tap leads to. With enough of the resource it asks for confirmation; without it,
// crystals open the shop at their section and gold opens a window for the missing amount. A
// shortage of another resource does nothing. A card without a badge or one already paid for is
// ignored.
void MerchantShopBuyTab::OnItemClick(const NpcShopConfigData& itemData, GameLogic::Cards::CardBase& card)
{
    auto* badge = card.GetCardPriceContainer();
    if (!badge || Contains(_paid, &card))
        return;
    // The badge's price is what the player pays, Miser taken off: affordability and the question use it.
    const auto [resource, price] = badge->GetPrice();
    if (_playerProfile->IsEnoughResource(resource, price))
    {
        // A temporary info, so that the price gets the same wording as the item; it is needed only
        // until the description is put together.
        NpcShopResourceInfo priceInfo;
        priceInfo.resource_type = resource;
        priceInfo.resource_count = price;
        const std::string description = LocalizedFormat::Format(_localization->GetText("confirm_window_desc"),
                                                                GetInfoDescription(itemData.item_info.get()),
                                                                GetInfoDescription(&priceInfo));
        Engine::Ref<MerchantShopBuyTab> self(this);
        Engine::Ref<GameLogic::Cards::CardBase> cardRef(&card);
        Engine::Forget(_uiManager->ShowWindow(WindowType::ConfirmationWindow,
                                              std::make_shared<ConfirmWindowArgs>(std::string(), description,
                                                                                  [self, cardRef]
                                                                                  {
                                                                                      if (self && cardRef)
                                                                                          self->OnBuyConfirm(
                                                                                              *cardRef.Get());
                                                                                  }),
                                              true));
        return;
    }
    if (resource == ResourceType::Crystals)
    {
        Engine::Forget(_uiManager->ShowWindow(
            WindowType::ShopWindow, std::make_shared<ShopWindowArgs>(ShopWindowScrollTarget::CrystalsSection),
            true));
        return;
    }
    if (resource == ResourceType::Gold)
    {
        const std::string missing = MissingGold(price, _playerProfile->GoldAmount());
        Engine::Ref<MerchantShopBuyTab> self(this);
        Engine::Ref<GameLogic::Cards::CardBase> cardRef(&card);
        // The callback runs this method again for the same card, so the balance is checked anew
        // and the player comes to the usual question instead of buying at once.
        Engine::Forget(_uiManager->ShowWindow(
            WindowType::GoldPurchaseWindow,
            std::make_shared<GoldPurchaseWindowArgs>(missing,
                                                     [self, itemData, cardRef]
                                                     {
                                                         if (self && cardRef)
                                                             self->OnItemClick(itemData, *cardRef.Get());
                                                     }),
            true));
    }
}

// Completes the purchase: takes the price, strips the card of its shop badge and click action,
// then either collects a resource or hands the card over for dragging.
void MerchantShopBuyTab::OnBuyConfirm(GameLogic::Cards::CardBase& card)
{
    auto* badge = card.GetCardPriceContainer();
    if (!badge || Contains(_paid, &card))
        return;
    // Marked before the resource changes, so a second confirmation for the same card stops at the
    // check above and does not charge again.
    _paid.emplace_back(&card);
    const auto [resource, price] = badge->GetPrice();
    _playerProfile->ChangeResource(resource, "-" + price, true);
    badge->ChangeVisibility(false, false);
    badge->SetShopCard(false);
    card.SetCardClickAction({});
    // A resource is collected at once by a simulated click. It returns before the untaken list, so
    // a bought resource does not hold the window open.
    if (auto* resourceCard = dynamic_cast<GameLogic::Cards::CardResource*>(&card))
    {
        resourceCard->SimulateResourceClick();
        return;
    }
    if (_effectsManager)
        _effectsManager->ShowEffect(card.Transform().WorldPosition(),
                                    GlobalEnums::EffectType::MerchantShopCardBuy);
    card.ChangeDraggable(true);
    card.SetCardClickAction({});
    // The list and the counter change together, here and in OnCardChangedZone; CanCloseWindow
    // looks only at the counter.
    _boughtNotTaken.emplace_back(&card);
    ++_boughtNotTakenCardsCount;
}

// Keeps the counts right when a card leaves the buying zone. Moves that began in another zone are
// ignored, while one that starts and ends here changes no count but still refreshes the row.
void MerchantShopBuyTab::OnCardChangedZone(const GameEvents::CardChangedZoneSignal& signal)
{
    if (signal.InitialZoneType != GlobalEnums::DropZoneType::MerchantShopBuy)
        return;
    if (signal.DropZoneType != GlobalEnums::DropZoneType::MerchantShopBuy)
    {
        --_curCardsCount;
        auto* card = signal.CardController
                         ? signal.CardController->Object().GetComponent<GameLogic::Cards::CardBase>()
                         : nullptr;
        // The check for a null card matters: a Ref to a card that is gone also yields null and
        // would otherwise match it.
        const auto bought = std::find_if(_boughtNotTaken.begin(), _boughtNotTaken.end(),
                                         [card](const auto& ref) { return card && ref.Get() == card; });
        if (bought != _boughtNotTaken.end())
        {
            _boughtNotTaken.erase(bought);
            --_boughtNotTakenCardsCount;
        }
        std::erase(_offerCards, card);
    }
    Engine::Forget(RefreshRowAfterChange());
}

// Makes the zone wide enough for its cards but not narrower than the viewport. Each card adds its
// scaled width and one spacing, with one more spacing at the end: three cards of 200 with a
// spacing of 20 need 680, so a 900 wide viewport keeps the row at 900.
void MerchantShopBuyTab::FitRowWidth()
{
    GameLogic::DropZoneController* zone = _parts.BuyDropZone.Get();
    Engine::RectTransform* view = _parts.Scroll ? _parts.Scroll->Viewport() : nullptr;
    if (!zone || !view)
        return;
    const float count = static_cast<float>(zone->GetZoneCards().size());
    const float cardWidth = GameLogic::Cards::CardViewTemplate::Width * zone->GetCardScale().X;
    const float width = std::max(view->Rect().W, count * (cardWidth + _parts.RowSpacing) + _parts.RowSpacing);
    zone->Transform().SetSizeDelta({width, zone->Transform().SizeDelta().Y});
}

// Fits the row at once, then waits a frame before the slider is brought in line. The tab may be
// gone by then, hence the check of the Ref.
Engine::Task<void> MerchantShopBuyTab::RefreshRowAfterChange()
{
    FitRowWidth();
    if (_parts.Scroll && _parts.Scroll->Content())
        Engine::LayoutRebuilder::ForceRebuildImmediate(*_parts.Scroll->Content());
    Engine::Ref<MerchantShopBuyTab> self(this);
    co_await Engine::NextFrame();
    if (self)
        UpdateSlider();
}

// Hides the slider when fewer than two cards are left. Otherwise it applies the slider's value
// again, because the same share means another offset once the width has changed: 0.5 is 200 of a
// 400 overflow but 50 of a 100 one.
void MerchantShopBuyTab::UpdateSlider()
{
    if (!_parts.Slider)
        return;
    if (_curCardsCount < 2)
    {
        _parts.Slider->Object().SetActive(false);
        return;
    }
    if (_parts.Scroll)
        _parts.Scroll->SetHorizontalNormalizedPosition(_parts.Slider->Value());
}

void MerchantShopBuyTab::OnSliderValueChanged(float value)
{
    if (_parts.Scroll)
        _parts.Scroll->SetHorizontalNormalizedPosition(value);
}

// Lets the base switch the tab, then signals the change to the price badges: false with 1 when the
// tab becomes active, true with 2 when it stops being so.
void MerchantShopBuyTab::ChangeState(bool isActive)
{
    MerchantShopWindowTab::ChangeState(isActive);
    if (_signalBus)
        _signalBus->Fire(GameEvents::ShowCardPriceSignal(!isActive, isActive ? 1.0f : 2.0f));
}

// Refuses to close while a bought card still lies in the zone and opens a popup that says why. The
// popup is not waited for, so the answer comes back at once.
bool MerchantShopBuyTab::CanCloseWindow()
{
    if (_boughtNotTakenCardsCount <= 0)
        return true;
    Engine::Forget(_uiManager->ShowWindow(
        WindowType::InfoPopup,
        std::make_shared<InfoPopupArgs>(_localization->GetText("label_merchant_shop_cards_not_taken_desc"),
                                        _localization->GetText("label_merchant_shop_cards_not_taken_title")),
        true));
    return false;
}

} // namespace Cindervault::UI
