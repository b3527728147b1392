/*
 * Shows a card worth an amount of one resource and pays it out on the first tap. SetResourceInfo
 * must come before Initialize, which reads the type and amount for the picture, glow and texts. A
 * tap starts CollectFlow, which frees the zone, credits the profile, sends off the particles,
 * plays the exit and returns the card to the pool. The stored amount serves the title, the payment
 * and the particle count alike.
 */
#include "game/battle/roomcards/CardResource.h"

#include "engine/async/Scheduler.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/cards/CardImage.h"
#include "game/battle/cards/CardPriceContainer.h"
#include "game/battle/cards/CardsPoolManager.h"
#include "game/battle/effects/EffectsManager.h"
#include "game/battle/zones/DropZoneController.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/data/libraries/ResourceCardImagesLibrary.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/foundation/signals/ServiceSignals.h"
#include "game/player/perks/PlayerPerksManager.h"
#include "game/player/profile/PlayerProfile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace Cindervault::GameLogic::Cards
{

using Resource = GlobalEnums::ResourceType;
using Utils::BalanceConverterExtensions;

namespace
{

// Types without a bar of their own get None as their target.
Effects::AnimationTargetType TargetOf(Resource type)
{
    switch (type)
    {
    case Resource::Gold:
        return Effects::AnimationTargetType::GoldBar;
    case Resource::Crystals:
        return Effects::AnimationTargetType::CrystalsBar;
    case Resource::Exp:
        return Effects::AnimationTargetType::ExpBar;
    default:
        return Effects::AnimationTargetType::None;
    }
}

// Channels are clamped, so each gives exactly two digits and the six digits with the terminator
// fit in the buffer. For example (1, 0.5, 0) becomes 255, 128, 0 and so "FF8000".
std::string HexRgb(Engine::Color color)
{
    auto channel = [](float value)
    { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", channel(color.R), channel(color.G), channel(color.B));
    return text;
}

// Text without the placeholder comes back unchanged, so a translation lacking "{0}" simply shows
// no amount.
std::string ReplaceFirst(std::string text, const std::string& what, const std::string& with)
{
    const auto at = text.find(what);
    if (at != std::string::npos)
        text.replace(at, what.size(), with);
    return text;
}

} // namespace

void CardResource::Inject(Engine::Container& container)
{
    CardBase::Inject(container);
    _imagesLibrary = container.TryResolve<Libraries::ResourceCardImagesLibrary>();
    _cardsPoolManager = container.TryResolve<CardsPoolManager>();
    _effectsManager = container.TryResolve<Effects::EffectsManager>();
    _playerProfile = container.TryResolve<Player::PlayerProfile>();
    _perksManager = container.TryResolve<Player::PlayerPerksManager>();
}

std::string CardResource::KeyStem(Resource resourceType)
{
    std::string stem = GlobalEnums::ToString(resourceType);
    // Taken as unsigned char because tolower is undefined for negative char values.
    std::transform(stem.begin(), stem.end(), stem.begin(), [](unsigned char c) { return std::tolower(c); });
    return stem;
}

// The perk is applied to the amount passed in, on each call. Pass the plain amount, since feeding
// a stored one back in would add the experience bonus twice.
void CardResource::SetResourceInfo(Resource resourceType, std::string amount)
{
    _resourceType = resourceType;
    if (resourceType == Resource::Exp && _perksManager &&
        _perksManager->HasActivePerk(GlobalEnums::PlayerPerkType::Explorer))
    {
        const float percent = _perksManager->GetActivePerkValue(GlobalEnums::PlayerPerkType::Explorer);
        amount = BalanceConverterExtensions::RoundNumberWithPrefix(
            BalanceConverterExtensions::ChangeNumberWithPrefix(
                amount, BalanceConverterExtensions::GetPercent(amount, percent)),
            "0");
    }
    _amount = std::move(amount);
}

// Does not go through the base Initialize and ignores the card id: type and amount take the place
// of a config row. The language subscription and click action are therefore set up here.
Engine::Task<void> CardResource::Initialize(int /*cardId*/, ICardDropZone* initialDropZone)
{
    _zone = initialDropZone;
    _isCardCollected = false;
    if (_imagesLibrary && GetWidgets().CardImage)
        if (auto sprite = _imagesLibrary->GetResourceCardImage(_resourceType))
            CardImage::Show(*GetWidgets().CardImage, *sprite);
    if (_resourceWidgets.InnerBackImageGlow)
    {
        const auto it = _resourceWidgets.ColorsByResourceType.find(_resourceType);
        if (it != _resourceWidgets.ColorsByResourceType.end())
        {
            // The glow keeps its own strength; the table gives its tint.
            Engine::Image& glow = *_resourceWidgets.InnerBackImageGlow;
            glow.SetColor({it->second.R, it->second.G, it->second.B, glow.GetColor().A});
        }
    }
    WriteResourceTexts();
    // Resource cards follow a language change like every other card.
    _languageSubscription.Reset();
    // The old handle was dropped first, so a card initialized again does not keep its earlier
    // subscription next to the new one.
    if (SignalBus)
        _languageSubscription =
            SignalBus->SubscribeScoped<GameEvents::LanguageChangedSignal>([this] { OnLanguageChange(); });
    SetCardClickAction([this] { OnResourceClick(); });
    if (CardPriceContainer* price = GetCardPriceContainer())
        price->ChangeVisibility(false, false);
    // Nothing is awaited here; this statement is what makes the function a coroutine that can
    // return a Task.
    co_return;
}

void CardResource::WriteResourceTexts()
{
    if (!Localization)
        return;
    const std::string stem = KeyStem(_resourceType);
    if (Engine::Text* title = GetWidgets().CardTitle)
    {
        const auto it = _resourceWidgets.ColorsByResourceType.find(_resourceType);
        // A type without a colour falls back to white, so an amount of 50 reads
        // "<color=#FFFFFF>x50</color>".
        const Engine::Color color =
            it != _resourceWidgets.ColorsByResourceType.end() ? it->second : Engine::Color::White();
        const std::string amount = "<color=#" + HexRgb(color) + ">x" + _amount + "</color>";
        // Without rich text the colour tags would show up as plain characters.
        title->SetRichTextEnabled(true);
        title->SetText(ReplaceFirst(Localization->GetText(stem + "_card_title"), "{0}", amount));
    }
    if (Engine::Text* desc = GetWidgets().CardDesc)
        desc->SetText(Localization->GetText(stem + "_card_desc"));
}

// Leaves out the base handler, as both texts come from the resource type and not from a row.
void CardResource::OnLanguageChange()
{
    WriteResourceTexts();
}

void CardResource::ResetToDefault(bool resetAnimation)
{
    // A card resting in the pool must not go on rewriting its texts on language changes.
    _languageSubscription.Reset();
    CardBase::ResetToDefault(resetAnimation);
}

void CardResource::OnResourceClick()
{
    if (_isCardCollected)
        return;
    // Set before the flow starts, so taps during the exit animation cannot pay twice. Only
    // Initialize clears it.
    _isCardCollected = true;
    Engine::Forget(CollectFlow());
}

Engine::Task<void> CardResource::CollectFlow()
{
    const auto alive = LifetimeToken();
    // With no zone, or one of another kind, the removal and its signal are skipped but the
    // resource is still paid.
    auto* zone = dynamic_cast<DropZoneController*>(_zone);
    if (zone)
    {
        zone->RemoveCard();
        if (SignalBus)
            SignalBus->Fire(GameEvents::CardChangedZoneSignal(nullptr, zone->DropZoneType(),
                                                              GlobalEnums::DropZoneType::None));
    }
    // Paid before the exit animation, so the gain stands even if the card is destroyed while it
    // plays.
    if (_playerProfile)
        _playerProfile->ChangeResource(_resourceType, _amount, false);
    // Not awaited, and started while the card is still in place, because the start positions are
    // read from it and its widgets.
    PlayParticleAnimations();
    co_await PlayAnimationOut(CardAnimationType::FlipScale);
    if (alive.expired())
        co_return;
    if (_cardsPoolManager)
        _cardsPoolManager->ReturnCard(this);
}

void CardResource::PlayParticleAnimations()
{
    const double total = BalanceConverterExtensions::GetNumberIncludingPrefix(_amount);
    const auto entry = _resourceWidgets.ParticleSpawnPositions.find(_resourceType);
    const Resource type = _resourceType;
    const std::string amount = _amount;
    Engine::SignalBus* bus = SignalBus;
    // Captures copies and the bus instead of the card, since the particles may land after the card
    // has been pooled and given a new amount.
    auto landed = [bus, type, amount]
    {
        if (bus)
            bus->Fire(GameEvents::ResourceChangedSignal(type, amount, true));
    };
    if (!_effectsManager || entry == _resourceWidgets.ParticleSpawnPositions.end() ||
        entry->second.SpawnPositions.empty())
    {
        // Nowhere to fly from: the bar still learns of the gain.
        landed();
        return;
    }
    const auto& positions = entry->second.SpawnPositions;
    // Particles per position, not in all. A total of 50 over 3 positions gives 16, which a
    // MaxParticles of 10 cuts to 10 each; a total of 2 over 3 gives 0.
    const int count = static_cast<int>(std::min<double>(
        entry->second.MaxParticles, std::trunc(total / static_cast<double>(positions.size()))));
    for (std::size_t k = 0; k < positions.size(); ++k)
    {
        // An empty slot in the list starts from the card itself.
        const Engine::Vec2 start = positions[k] ? positions[k]->WorldPosition() : Transform().WorldPosition();
        // Staggers the positions: with a step of 0.1 they get 0, 0.1 and 0.2.
        const float interval = static_cast<float>(k) * _resourceWidgets.ParticleIntervalStep;
        // Only the first position carries the landing callback, so the full amount is not
        // announced again for each further one. The lower bound of 0 keeps a negative total from
        // asking for a negative count.
        _effectsManager->ShowFlyingParticleToTarget(
            type, std::max(0, count), start, TargetOf(type), interval, {},
            k == 0 ? std::function<void()>(landed) : std::function<void()>());
    }
}

} // namespace Cindervault::GameLogic::Cards
