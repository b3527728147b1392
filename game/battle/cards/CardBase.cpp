/*
 * Runs the shared life of a pooled card: services and widgets are handed in first, then Initialize
 * binds a config row, writes the texts and prepares dragging, the animations bring the card in and
 * out, and ResetToDefault readies it for the next use. Inject has to come before Initialize, since
 * without the config storage the lookup fails and Initialize stops with an error. Widgets,
 * animation controller and draggable are optional, so the methods test them and skip what is
 * absent. Clicks and language changes go through virtual methods, which lets a card kind extend
 * the reaction.
 */
#include "game/battle/cards/CardBase.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/cards/CardAnimationController.h"
#include "game/battle/cards/CardPriceContainer.h"
#include "game/battle/cards/ICardDropZone.h"
#include "game/battle/cards/IDraggableCard.h"
#include "game/data/CardsConfigStorage.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/data/libraries/CardBackgroundsLibrary.h"
#include "game/foundation/EnumReflection.h"
#include "game/foundation/signals/ServiceSignals.h"

namespace Cindervault::GameLogic::Cards
{

void CardBase::Inject(Engine::Container& container)
{
    _backgroundsLibrary = &container.Resolve<Libraries::CardBackgroundsLibrary>();
    CardsConfig = &container.Resolve<Storages::CardsConfigStorage>();
    Localization = &container.Resolve<Storages::LocalizationConfigStorage>();
    SignalBus = &container.Resolve<Engine::SignalBus>();
}

void CardBase::SetWidgets(const Widgets& widgets)
{
    // The price container and the animation controller are also kept in fields of their own;
    // SetCardPriceContainer can later swap the first without touching the stored widgets.
    _widgets = widgets;
    _cardPriceContainer = widgets.PriceContainer;
    _animationController = widgets.AnimationController;
}

void CardBase::Start()
{
    // Attached here and not in Initialize, which runs on every reuse and would add another
    // listener each time. The lambda calls the virtual OnCardClick, so an override is reached.
    if (_widgets.CardButton)
        _widgets.CardButton->OnClick.AddListener([this] { OnCardClick(); });
}

Engine::Task<void> CardBase::Initialize(int cardId, ICardDropZone* initialDropZone)
{
    // A kind that initialises a card twice without a reset must not end up with two subscriptions.
    _languageSubscription.Reset();
    if (SignalBus)
        _languageSubscription =
            SignalBus->SubscribeScoped<GameEvents::LanguageChangedSignal>([this] { OnLanguageChange(); });
    _initialDropZone = initialDropZone;
    _cardId = cardId;

    // A null storage and a failed lookup end the same way: the error is logged and the steps below
    // are skipped, so overrides have to check CardConfigData after awaiting this.
    _cardConfigData = CardsConfig ? CardsConfig->GetCardConfigById(CardType, cardId) : nullptr;
    if (!_cardConfigData)
    {
        Engine::Log::Error("Card config for {0} with id {1} is missing!", GlobalEnums::ToString(CardType),
                           cardId);
        co_return;
    }

    WriteTexts();

    _draggableController = Object().GetComponent<IDraggableCard>();
    if (_draggableController && _draggableController->IsDraggable() && initialDropZone)
        _draggableController->Initialize(initialDropZone->GetDropZoneType(), CardType);

    // ResetToDefault leaves the highlight alone, so one still shown from the card's last use is
    // switched off here.
    HideSelection();
    co_return;
}

void CardBase::WriteTexts()
{
    if (!_cardConfigData || !Localization)
        return;
    // The image key doubles as the text key: with key "wolf" and level 3 the title is the text of
    // "wolf_title", a comma, the text of "label_level_short" and 3, such as "Wolf, Lv 3".
    const std::string& key = _cardConfigData->image_key;
    if (_widgets.CardTitle)
        _widgets.CardTitle->SetText(Localization->GetText(key + "_title") + ", " +
                                    Localization->GetText("label_level_short") + " " +
                                    std::to_string(_cardConfigData->level));
    if (_widgets.CardDesc)
        _widgets.CardDesc->SetText(Localization->GetText(key + "_desc"));
}

// Call it after WriteTexts, which puts the level back each time it runs, a language change
// included.
void CardBase::WriteTitleWithoutLevel()
{
    if (_cardConfigData && Localization && _widgets.CardTitle)
        _widgets.CardTitle->SetText(Localization->GetText(_cardConfigData->image_key + "_title"));
}

Engine::Task<void> CardBase::PlayAnimationIn(CardAnimationType animationType)
{
    if (!_animationController)
        co_return;
    // Clicks stay off until the animation ends; a card without a controller has returned above, so
    // its button is not switched off at all.
    if (_widgets.CardButton)
        _widgets.CardButton->SetInteractable(false);
    const Engine::Vec2 scaleTo = _initialDropZone ? _initialDropZone->GetCardScale() : Engine::Vec2{1, 1};
    co_await _animationController->AnimationIn(scaleTo, animationType);
    if (_widgets.CardButton)
        _widgets.CardButton->SetInteractable(true);
}

Engine::Task<void> CardBase::PlayAnimationOut(CardAnimationType animationType)
{
    if (!_animationController)
        co_return;
    // Stays off: the card is on its way out of play.
    if (_widgets.CardButton)
        _widgets.CardButton->SetInteractable(false);
    co_await _animationController->AnimationOut(animationType);
}

void CardBase::ResetToDefault(bool resetAnimation)
{
    // A pooled card must not keep rewriting its texts on language changes.
    _languageSubscription.Reset();
    if (_cardPriceContainer)
    {
        _cardPriceContainer->SetShopCard(false);
        _cardPriceContainer->ChangeVisibility(false, false);
        _cardPriceContainer->OnCardReset();
        CardClickAction = nullptr;
    }
    // PlayAnimationOut leaves the button off, so the next use depends on it being switched back on
    // here.
    if (_widgets.CardButton)
        _widgets.CardButton->SetInteractable(true);
    ChangeDraggable(true);
    ChangeInteractable(true);
    if (_animationController && resetAnimation)
        _animationController->ResetAnimationToDefault();
}

void CardBase::OnCardClick()
{
    if (CardClickAction)
        CardClickAction();
}

void CardBase::OnLanguageChange()
{
    WriteTexts();
}

void CardBase::ShowSelection(Engine::Color selectionColor)
{
    if (!_widgets.Selection)
        return;
    _widgets.Selection->SetColor(selectionColor);
    _widgets.Selection->Object().SetActive(true);
}

void CardBase::HideSelection()
{
    if (_widgets.Selection)
        _widgets.Selection->Object().SetActive(false);
}

bool CardBase::IsSelectionShown() const
{
    return _widgets.Selection && _widgets.Selection->Object().ActiveSelf();
}

Engine::GameObject* CardBase::CardForeground() const
{
    return _animationController && _animationController->CardFront
               ? &_animationController->CardFront->Object()
               : nullptr;
}

Engine::GameObject* CardBase::CardBackground() const
{
    return _animationController && _animationController->CardBack ? &_animationController->CardBack->Object()
                                                                  : nullptr;
}

Engine::GameObject* CardBase::CardBackFade() const
{
    return _animationController && _animationController->CardBackFade
               ? &_animationController->CardBackFade->Object()
               : nullptr;
}

void CardBase::ShowCardFront()
{
    if (auto* back = CardBackground())
        back->SetActive(false);
    if (auto* front = CardForeground())
        front->SetActive(true);
}

void CardBase::ShowCardBack(bool isWithFade)
{
    if (auto* back = CardBackground())
        back->SetActive(true);
    if (auto* front = CardForeground())
        front->SetActive(false);
    // Set both ways, so a fade left from an earlier call goes off when isWithFade is false.
    if (auto* fade = CardBackFade())
        fade->SetActive(isWithFade);
}

void CardBase::ChangeDraggable(bool isDraggable)
{
    if (_draggableController)
        _draggableController->SetDraggable(isDraggable);
}

void CardBase::ChangeInteractable(bool isInteractable)
{
    // The first argument is the opposite of the second: ChangeInteractable(true) passes false and
    // true.
    if (_draggableController)
        _draggableController->SetRaycastBlockChangeEnabled(!isInteractable, isInteractable);
}

void CardBase::SetClickable(bool isClickable)
{
    if (_draggableController)
        _draggableController->SetBlocksRaycasts(isClickable);
}

Engine::Task<void> CardBase::SetCardBack(std::string key)
{
    if (key.empty() || !_backgroundsLibrary)
        co_return;
    // Taken before the await, because after it even reading a member is allowed only once the
    // token proves the card still exists.
    const auto alive = LifetimeToken();
    auto sprite = co_await _backgroundsLibrary->GetCardBackById(std::move(key));
    // The card may have been destroyed while the sprite loaded.
    if (alive.expired())
        co_return;
    if (sprite && _widgets.CardBack)
        _widgets.CardBack->SetSprite(*sprite);
}

} // namespace Cindervault::GameLogic::Cards
