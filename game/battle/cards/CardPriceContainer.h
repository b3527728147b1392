/*
 * Holds the state behind a card's price badge. The config fields keep the price from the card's
 * data, while the other pair holds what is shown and what GetPrice reports. Signals and SetPrice
 * write only the shown pair, so the original can be restored when the shop flag is cleared.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/signals/ScopedSubscription.h"
#include "engine/tween/Tween.h"
#include "game/foundation/GlobalEnums.h"
#include "game/foundation/injection/ISceneInjectable.h"

#include <string>
#include <utility>

namespace Engine
{
class Image;
class SignalBus;
class Text;
} // namespace Engine

namespace Cindervault::Libraries
{
class IconsLibrary;
}

namespace Cindervault::GameEvents
{
class ShowCardPriceSignal;
}

namespace Cindervault::GameLogic::Cards
{

// A card's price badge: what selling and buying read, and what the merchant's multiplier rewrites.
class CardPriceContainer : public Engine::Component, public Installers::ISceneInjectable
{
public:
    void Inject(Engine::Container& container) override;
    void SetWidgets(Engine::Image* priceResource, Engine::Text* priceText);

    // Can be called again on a reused card; the old subscription is replaced.
    void Configure(GlobalEnums::ResourceType configResourceType, std::string configPrice);
    // What an inventory card sells for: its row's gold price, hidden until a merchant's sell tab shows it.
    void ConfigureHiddenGoldPrice(std::string configPrice);
    void SetPrice(GlobalEnums::ResourceType resourceType, std::string price);
    // Returns copies of the current pair, so a merchant's multiplier is already included once its
    // signal has arrived.
    std::pair<GlobalEnums::ResourceType, std::string> GetPrice() const
    {
        return {_priceResourceType, _priceValue};
    }
    // While set, price signals are ignored and the price given to SetPrice stands.
    void SetShopCard(bool isShopCard);
    bool IsShopCard() const { return _isShopCard; }
    void ChangeVisibility(bool isVisible, bool isAnimated);
    void OnCardReset();
    void OnShowCardPriceSignal(const GameEvents::ShowCardPriceSignal& signal);

    double ShowAnimDuration() const { return _showAnimDuration; }
    void SetShowAnimDuration(double seconds) { _showAnimDuration = seconds; }

private:
    void PlayShowAnimation();

    Engine::Image* _priceResource = nullptr;
    Engine::Text* _priceText = nullptr;
    double _showAnimDuration = 0.5;
    GlobalEnums::ResourceType _priceResourceType = GlobalEnums::ResourceType::None;
    std::string _priceValue;
    // None until Configure runs; SetShopCard reads that as having nothing to restore.
    GlobalEnums::ResourceType _configPriceResource = GlobalEnums::ResourceType::None;
    // Kept as text, since both its number and its prefix are read from it when a multiplier is
    // applied.
    std::string _configPriceValue;
    bool _isShopCard = false;
    Engine::TweenHandle _showAnim;
    const Libraries::IconsLibrary* _iconsLibrary = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    // Held only between Configure and OnCardReset.
    Engine::ScopedSubscription _priceSubscription;
};

} // namespace Cindervault::GameLogic::Cards
