/*
 * Runs a card that stands in a zone for a hidden card until the player decides. Initialize stores
 * the zone, the hidden card and the effect; collecting goes through a rewarded ad into
 * SuccessFlow, which puts the hidden card into the zone, while cancelling goes into CancelFlow,
 * which empties the zone and pools both cards. The buttons' interactable state doubles as the
 * guard against a second decision. Both flows may outlive the card, so they test its lifetime
 * token after waiting.
 */
#include "game/battle/roomcards/CardAd.h"

#include "engine/async/Scheduler.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "game/battle/cards/CardAnimationController.h"
#include "game/battle/cards/CardFlipScaleAnimation.h"
#include "game/battle/cards/CardsPoolManager.h"
#include "game/battle/zones/DropZoneController.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/foundation/modules/AdsModule.h"
#include "game/foundation/modules/IFloatingMessageService.h"
#include "game/foundation/signals/CardSignals.h"

namespace Cindervault::GameLogic::Cards
{

void CardAd::Inject(Engine::Container& container)
{
    CardBase::Inject(container);
    // Each of these services may be absent; the code using them tests the pointer and skips its
    // step.
    _cardsPoolManager = container.TryResolve<CardsPoolManager>();
    _adsModule = container.TryResolve<Utils::Modules::AdsModule>();
    _overlayManager = container.TryResolve<Utils::Modules::IFloatingMessageService>();
}

void CardAd::Start()
{
    // Unlike other cards the ad card answers only its two buttons, not a tap on the card.
    if (_adWidgets.CollectButton)
        _adWidgets.CollectButton->OnClick.AddListener([this] { OnCollectBtnClick(); });
    if (_adWidgets.CancelButton)
        _adWidgets.CancelButton->OnClick.AddListener([this] { OnCancelBtnClick(); });
}

Engine::Task<void> CardAd::Initialize(DropZoneController* initialDropZone, int resultCardId,
                                      CardBase* resultCard, Engine::GameObject* effect)
{
    ResetToDefault(true);
    _zone = initialDropZone;
    _resultCard = Engine::Ref<CardBase>(resultCard);
    _effect = effect;
    // Zone and effect are already stored, so without a hidden card only its placement and setup
    // are skipped.
    if (!resultCard)
        co_return;
    resultCard->Transform().SetAnchoredPosition({0, 0});
    co_await resultCard->Initialize(resultCardId, initialDropZone);
}

// Undoes what SuccessFlow leaves behind: a front squeezed to width 0 and two disabled buttons.
void CardAd::ResetToDefault(bool /*resetAnimation*/)
{
    if (auto* controller = AnimationController(); controller && controller->CardFront)
        controller->CardFront->SetLocalScale(1.0f);
    // A card coming back from the pool answers its buttons again.
    SetButtonsInteractable(true);
}

void CardAd::SetButtonsInteractable(bool isInteractable)
{
    if (_adWidgets.CollectButton)
        _adWidgets.CollectButton->SetInteractable(isInteractable);
    if (_adWidgets.CancelButton)
        _adWidgets.CancelButton->SetInteractable(isInteractable);
}

void CardAd::OnCollectBtnClick()
{
    // Both buttons stay off from the press on, so a second press (or a cancel while the ad shows) can
    // neither start a second ad nor pool the cards under the running one.
    if (_adWidgets.CollectButton && !_adWidgets.CollectButton->Interactable())
        return;
    SetButtonsInteractable(false);
    const auto alive = LifetimeToken();
    auto answer = [this, alive](bool isSuccess)
    {
        // The ad can answer long after the press, so the token is tested before any member is
        // touched.
        if (alive.expired())
            return;
        if (isSuccess)
        {
            Engine::Forget(SuccessFlow());
            return;
        }
        // A failed ad leaves the zone and hidden card untouched, so the player may retry or
        // cancel. A missing ads module takes this same path through answer(false).
        SetButtonsInteractable(true);
        if (_overlayManager && Localization)
            _overlayManager->ShowFloatingMessage(
                Localization->GetText("floating_message_something_went_wrong"));
    };
    if (_adsModule)
        _adsModule->ShowAd(Utils::Modules::AdPoolType::RewardedAd, std::move(answer));
    else
        answer(false);
}

void CardAd::OnCancelBtnClick()
{
    if (_adWidgets.CancelButton && !_adWidgets.CancelButton->Interactable())
        return;
    SetButtonsInteractable(false);
    Engine::Forget(CancelFlow());
}

Engine::Task<void> CardAd::SuccessFlow()
{
    const auto alive = LifetimeToken();
    // Copied to locals because the end of this flow runs after the card has gone back to the pool,
    // where its members may already serve another use.
    Engine::Ref<CardBase> result = _resultCard;
    Engine::GameObject* effect = _effect;
    const float scaleTime = _adWidgets.ScaleTime;
    if (result)
        result->Object().SetActive(false);
    if (_zone && result)
    {
        // The swap comes before the animation: the hidden card, still inactive, already holds the
        // zone while the ad card shrinks.
        _zone->RemoveCard();
        _zone->AddCard(result->Transform());
    }
    if (auto* controller = AnimationController(); controller && controller->CardFront)
        co_await CardFlipScaleAnimation::WidthTo(
            *controller->CardFront, controller->CardFront->LocalScale().X, 0, scaleTime, LifetimeToken());
    if (alive.expired())
        co_return;
    // Cleared before pooling, so a reused ad card does not point to a card that is now in play.
    _resultCard = {};
    if (_cardsPoolManager)
        _cardsPoolManager->ReturnCard(this);
    if (!result)
        co_return;
    result->Object().SetActive(true);
    if (effect)
        effect->SetActive(true);
    // Guarded by the revealed card's own token, since the ad card has no more part in this. With
    // the default ScaleTime the two halves take 0.25 + 0.25 = 0.5.
    co_await CardFlipScaleAnimation::WidthTo(result->Transform(), 0, 1, scaleTime, result->LifetimeToken());
}

Engine::Task<void> CardAd::CancelFlow()
{
    const auto alive = LifetimeToken();
    if (_zone)
    {
        _zone->RemoveCard();
        // There is no card to name, so listeners get null with the zone's type as the old place
        // and None as the new one.
        if (SignalBus)
            SignalBus->Fire(GameEvents::CardChangedZoneSignal(nullptr, _zone->DropZoneType(),
                                                              GlobalEnums::DropZoneType::None));
    }
    if (auto* controller = AnimationController())
        co_await controller->AnimationOut(CardAnimationType::Scale);
    if (alive.expired())
        co_return;
    Engine::Ref<CardBase> result = _resultCard;
    _resultCard = {};
    if (_cardsPoolManager)
    {
        // The hidden card never came into play, so it is pooled too. This card goes last, as no
        // member may be used after its return.
        if (result)
            _cardsPoolManager->ReturnCard(result.Get());
        _cardsPoolManager->ReturnCard(this);
    }
}

} // namespace Cindervault::GameLogic::Cards
