/*
 * Draws a card's price and keeps it in two copies: the configured price, and the current one that
 * GetPrice returns. Configure sets both and subscribes to price signals; a signal then hides the
 * badge or recomputes the current price from the configured one, so multipliers do not build up.
 * Inject and SetWidgets belong before Configure: without the bus there is no subscription, and
 * without widgets a price is stored but not drawn.
 */
#include "game/battle/cards/CardPriceContainer.h"

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/data/libraries/IconsLibrary.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/signals/CardSignals.h"

namespace Cindervault::GameLogic::Cards
{

using GlobalEnums::ResourceType;

void CardPriceContainer::Inject(Engine::Container& container)
{
    _iconsLibrary = &container.Resolve<Libraries::IconsLibrary>();
    _signalBus = &container.Resolve<Engine::SignalBus>();
}

void CardPriceContainer::SetWidgets(Engine::Image* priceResource, Engine::Text* priceText)
{
    _priceResource = priceResource;
    _priceText = priceText;
}

void CardPriceContainer::Configure(ResourceType configResourceType, std::string configPrice)
{
    _configPriceResource = configResourceType;
    _configPriceValue = std::move(configPrice);
    SetPrice(_configPriceResource, _configPriceValue);
    // A kind may configure a reused card again; one subscription is enough.
    OnCardReset();
    // The callback holds this, so its subscription is kept in a member that OnCardReset can drop;
    // after a reset the badge hears no signals until it is configured again.
    if (_signalBus)
        _priceSubscription = _signalBus->SubscribeScoped<GameEvents::ShowCardPriceSignal>(
            [this](const GameEvents::ShowCardPriceSignal& signal) { OnShowCardPriceSignal(signal); });
}

void CardPriceContainer::ConfigureHiddenGoldPrice(std::string configPrice)
{
    Configure(ResourceType::Gold, std::move(configPrice));
    // Only the object is switched off. The price stays readable and the subscription stays in
    // place, so a later signal can bring the badge back.
    ChangeVisibility(false, false);
}

// Changes the current price alone; the configured copy stays as the base for multipliers and for
// leaving the shop.
void CardPriceContainer::SetPrice(ResourceType resourceType, std::string price)
{
    _priceResourceType = resourceType;
    _priceValue = std::move(price);
    if (_priceText)
        _priceText->SetText(_priceValue);
    if (_priceResource && _iconsLibrary)
    {
        // Clear rather than a blank square when a currency has no icon.
        if (auto icon = _iconsLibrary->ResourcePriceIcons.Get(resourceType))
        {
            _priceResource->SetSprite(*icon);
            // White undoes the clear colour that an earlier currency without an icon may have left
            // on a reused card.
            _priceResource->SetColor(Engine::Color::White());
        }
        else
        {
            _priceResource->ClearSprite();
            _priceResource->SetColor({0, 0, 0, 0});
        }
    }
}

void CardPriceContainer::SetShopCard(bool isShopCard)
{
    _isShopCard = isShopCard;
    // Leaving the shop puts the configured price back over whatever SetPrice wrote meanwhile. None
    // means no price was configured, and then the current one is kept.
    if (!isShopCard && _configPriceResource != ResourceType::None)
        SetPrice(_configPriceResource, _configPriceValue);
}

void CardPriceContainer::ChangeVisibility(bool isVisible, bool /*isAnimated*/)
{
    Object().SetActive(isVisible);
    PlayShowAnimation();
}

void CardPriceContainer::OnCardReset()
{
    _priceSubscription.Reset();
}

void CardPriceContainer::OnShowCardPriceSignal(const GameEvents::ShowCardPriceSignal& signal)
{
    // Checked before IsShow, so a shop card ignores requests to hide as well as to show.
    if (_isShopCard)
        return;
    if (!signal.IsShow)
    {
        Object().SetActive(false);
        return;
    }
    Object().SetActive(true);
    using Converter = Utils::BalanceConverterExtensions;
    // The base is the configured price, not the last result: a value of 100 with multiplier 0.5
    // gives 50 however often the signal repeats. The configured prefix is joined on again after
    // the scaling.
    const double value =
        Converter::GetNumberValue(_configPriceValue) * static_cast<double>(signal.PriceMultiplier);
    _priceValue = Converter::CheckPrefix(Converter::FormatNumber(value) +
                                         Converter::GetNumberPrefix(_configPriceValue));
    if (_priceText)
        _priceText->SetText(_priceValue);
    PlayShowAnimation();
}

void CardPriceContainer::PlayShowAnimation()
{
    // The earlier pop is stopped first, or two tweens would drive the same scale.
    _showAnim.Kill(false);
    Engine::Tween pop = Engine::UiTweens::DoScale(Transform(), Engine::Vec2{1, 1}, _showAnimDuration);
    pop.From(Engine::Vec2{0, 0}).SetEase(Engine::Ease::OutBack).SetLink(LifetimeToken());
    _showAnim = pop;
}

} // namespace Cindervault::GameLogic::Cards
