/*
 * Scripts a guided tour of the merchant's window: scrolling, an offer's price, a sample purchase
 * that is cancelled, and then the selling side. One finger, one arrow and one mask step are
 * created in Configure and reused, so an action step has to aim them before the chain that shows
 * them. Offers, badges and buttons are looked up as the steps run, because the window's contents
 * change along the way. If the backpack is empty, a demonstration weapon is dealt for the selling
 * part and destroyed again in step 34, with a shared flag carrying that fact between the steps.
 */
#include "game/tutorial/scripts/ShopTutorial.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Slider.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/cards/CardPriceContainer.h"
#include "game/battle/zones/DropZoneController.h"
#include "game/data/CardsConfigStorage.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/hud/BottomCardsPanel.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/objects/TutorialObjectArrowPointer.h"
#include "game/tutorial/objects/TutorialObjectBlocker.h"
#include "game/tutorial/objects/TutorialObjectFingerPointer.h"
#include "game/tutorial/objects/TutorialObjectMask.h"
#include "game/tutorial/steps/TutorialStepArrowPointer.h"
#include "game/tutorial/steps/TutorialStepBlocker.h"
#include "game/tutorial/steps/TutorialStepMask.h"
#include "game/ui/LocalizedFormat.h"
#include "game/ui/UIManager.h"
#include "game/ui/args/ConfirmWindowArgs.h"
#include "game/ui/args/DialogueWindowArgs.h"
#include "game/ui/tutorial/TutorialTargetsManager.h"

namespace Cindervault::Tutorial
{

using GlobalEnums::CardType;
using GlobalEnums::DirectionType;
using GlobalEnums::DropZoneType;
using GlobalEnums::WindowType;
using Tag = TutorialTargetType;

namespace
{

// The sample purchase's price: a round sum in the gold colour the offers use.
constexpr const char* SamplePrice = ", x300</color>";
// Opens a colour tag that SamplePrice closes, so the two have to be used together with the
// currency's name between them.
constexpr const char* GoldColour = "<color=#FFFC00>";

// Returns null for a missing target or one already being destroyed, which can happen when the
// window closes during the script.
GameLogic::Cards::CardBase* FirstCardUnder(TutorialTarget* target)
{
    if (!target || target->Object().IsDestroying())
        return nullptr;
    return target->Object().GetComponentInChildren<GameLogic::Cards::CardBase>();
}

GameLogic::Cards::CardBase* FirstZoneCard(const GameLogic::DropZoneController* zone)
{
    if (!zone)
        return nullptr;
    const auto cards = zone->GetZoneCards();
    return cards.empty() ? nullptr : cards.front();
}

// The badge becomes a tutorial target on demand, so that the arrow and the mask can be aimed at
// it. A missing card or badge gives null.
TutorialTarget* PriceBadgeTarget(GameLogic::Cards::CardBase* card)
{
    auto* badge = card ? card->GetCardPriceContainer() : nullptr;
    return badge ? TutorialScriptKit::MarkAsTarget(badge->Object()) : nullptr;
}

// The backpack's first card brought into view; with none, the demonstration weapon is dealt into it (the
// strip's saved list follows the spawn) and marked for removal.
Engine::Task<void> ShowBackpackCardFlow(TutorialScriptKit kit, std::shared_ptr<bool> isNeedToRemoveCard)
{
    // A backpack that already holds a card needs no spawn: the strip's slider goes to 0 to show
    // its start, and the removal flag stays false.
    if (FirstZoneCard(kit.Zone(DropZoneType::Backpack)))
    {
        auto* strip = kit.Ui() ? kit.Ui()->GetPanel<UI::BottomCardsPanel>() : nullptr;
        if (auto* slider = strip ? strip->GetParts().Slider.Get() : nullptr)
            slider->SetValue(0);
        co_return;
    }
    GameLogic::Cards::CardBase* card = co_await kit.SpawnInventoryCard(
        CardType::Weapon, DropZoneType::Backpack, ShopTutorial::DemonstrationWeaponId);
    // Raised only after a successful spawn, so a failed one leaves nothing for step 34 to remove.
    if (card)
        *isNeedToRemoveCard = true;
}

} // namespace

void ShopTutorial::Inject(Engine::Container& container)
{
    _kit.Inject(container, Name);
    _cardsConfigStorage = container.TryResolve<Storages::CardsConfigStorage>();
    _localization = container.TryResolve<Storages::LocalizationConfigStorage>();
}

// The finger, arrow and mask steps start without a target. GetSteps puts these same objects into
// several chains, so this has to run before it.
void ShopTutorial::Configure()
{
    if (auto* manager = _kit.Manager())
    {
        _fingerPointer = manager->GetTutorialObject<TutorialObjectFingerPointer>();
        _arrowPointer = manager->GetTutorialObject<TutorialObjectArrowPointer>();
        _mask = manager->GetTutorialObject<TutorialObjectMask>();
        _blocker = manager->GetTutorialObject<TutorialObjectBlocker>();
    }
    _fingerPointerStep = std::make_shared<TutorialStepFingerPointer>(nullptr, _fingerPointer);
    _arrowPointerStep = std::make_shared<TutorialStepArrowPointer>(nullptr, _arrowPointer);
    _maskStep = std::make_shared<TutorialStepMask>(nullptr, _mask);
}

// Fills the confirmation text with the weapon's title and level and with the coloured price.
// Without localization the result is empty. With a missing weapon config only the item part is
// empty; the error is logged and the text is still built.
std::string ShopTutorial::SamplePurchaseText() const
{
    if (!_localization)
        return {};
    std::string item;
    if (const auto* weapon = _cardsConfigStorage
                                 ? _cardsConfigStorage->GetCardConfigById(CardType::Weapon, SampleWeaponId)
                                 : nullptr)
        item = "<b>" + _localization->GetText(weapon->image_key + "_title") + ", " +
               _localization->GetText("label_level_short") + " " + std::to_string(weapon->level) + "</b>";
    else
        Engine::Log::Error("[Tutorial] {}: no weapon {} for the sample purchase", Name, SampleWeaponId);
    std::string gold = _localization->GetText("gold_card_title");
    // Cuts the amount placeholder out of the currency's title, since the price is appended
    // separately. The four characters are the space and the three of the placeholder: a title of
    // "Gold {0}" becomes "Gold" and ends up as "Gold, x300". Each pass shortens the text, so the
    // loop ends.
    for (std::size_t at = gold.find(" {0}"); at != std::string::npos; at = gold.find(" {0}"))
        gold.erase(at, 4);
    return UI::LocalizedFormat::Format(_localization->GetText("confirm_window_desc"), item,
                                       GoldColour + gold + SamplePrice);
}

// Finds the first card under the sell content and returns its price badge for step 10 or the card
// itself for step 14. A failure is logged with the step number and null goes back to the caller,
// which still aims with it, so the script carries on.
TutorialTarget* ShopTutorial::FirstOfferTarget(int step, bool priceBadge) const
{
    GameLogic::Cards::CardBase* card = FirstCardUnder(_kit.Target(Tag::MerchantShopSellContent));
    TutorialTarget* target = nullptr;
    if (card)
        target = priceBadge ? PriceBadgeTarget(card) : TutorialScriptKit::MarkAsTarget(card->Object());
    if (!target)
        Engine::Log::Error("[Tutorial] {} step {}: no offer {}under the {} target", Name, step,
                           priceBadge ? "price badge " : "",
                           GlobalEnums::ToString(Tag::MerchantShopSellContent));
    return target;
}

// Aims both shared steps at one target, for step 11 and again for step 33. Each is reset first
// because it still carries the settings of its earlier use.
void ShopTutorial::AimArrowAndMask(TutorialTarget* target, float offsetBelow, TutorialTargetType tag) const
{
    // The arrow stands under the price and points up at it; the overlay's offsets grow down the screen.
    _arrowPointerStep->Reset()
        ->RefreshMainTarget(target)
        ->SetArrowAlign(DirectionType::Bottom)
        ->SetOffset({0, offsetBelow});
    _maskStep->Reset()->RefreshMainTarget(target);
    _arrowPointerStep->SetTargetTag(tag);
    _maskStep->SetTargetTag(tag);
}

void ShopTutorial::ShowDialogueOverTheShop(int group) const
{
    // Over the merchant's window, which stays the active one.
    if (auto* ui = _kit.Ui())
        Engine::Forget(ui->ShowWindow(WindowType::DialogueWindow,
                                      std::make_shared<UI::DialogueWindowArgs>(group), true));
}

void ShopTutorial::StartScrollDemonstration() const
{
    TutorialTarget* handle = _kit.Target(Tag::MerchantShopScrollHandle);
    // The tag sits on the scroll handle, so the slider is searched for among its parents. If none
    // is found, a warning is logged and step 7 still runs its full wait.
    auto* slider = handle && !handle->Object().IsDestroying()
                       ? handle->Object().GetComponentInParent<Engine::Slider>()
                       : nullptr;
    if (!slider)
    {
        Engine::Log::Warning("[Tutorial] {} step 6: no slider holds the {} target", Name,
                             GlobalEnums::ToString(Tag::MerchantShopScrollHandle));
        return;
    }
    // The window may close under the tween: it reads and writes through a handle.
    Engine::Ref<Engine::Slider> held(slider);
    // Reads 0 once the slider is gone, and the setter below then does nothing, so the sequence can
    // run out harmlessly.
    auto value = [held] { return held ? held->Value() : 0.0f; };
    auto setValue = [held](float v)
    {
        if (held)
            held->SetValue(v);
    };
    auto& tweens = Engine::TweenManager::Current();
    // The sequence waits 0.5 s, takes 1 s to reach the far end, rests 2 s and takes 1 s to return
    // to 0. That is 4.5 s in all, which fits into the 5 s wait of step 7; change the two together.
    tweens.CreateSequence()
        .AppendInterval(0.5)
        .Append(tweens.To<float>(value, setValue, 1.0f, 1.0))
        .AppendInterval(2.0)
        .Append(tweens.To<float>(value, setValue, 0.0f, 1.0));
}

void ShopTutorial::ShowBackpackCard() const
{
    *_isNeedToRemoveCard = false;
    // Not awaited. The flow gets copies of the kit and of the shared pointer, so it can still set
    // the flag after this call has returned. Step 31 gives it a short time before step 32 looks
    // for the card.
    Engine::Forget(ShowBackpackCardFlow(_kit, _isNeedToRemoveCard));
}

TutorialSteps ShopTutorial::GetSteps()
{
    const TutorialScriptKit& kit = _kit;
    TutorialObjectBlocker* blocker = _blocker;
    auto pointer = _fingerPointerStep;
    auto arrow = _arrowPointerStep;
    auto mask = _maskStep;
    const std::string tap = kit.Text("tutorial_message_tap");
    // Makes a new blocker step for each chain, so the click action given to the one in step 15
    // does not reach the others.
    auto block = [blocker] { return std::make_shared<TutorialStepBlocker>(blocker, false); };
    // Yields two steps, showing the dialogue and waiting for it to close, which is why its uses
    // below count as two numbers.
    auto dialogue = [this, &kit](int group) -> TutorialSteps {
        return {kit.Action([this, group] { ShowDialogueOverTheShop(group); }), kit.DialogueClosed()};
    };
    // Hands over a way to find the button, not the button itself, because the confirmation
    // window's cancel button is needed only after step 16 has opened that window.
    auto tapThrough = [&kit, pointer, blocker](Tag tag)
    {
        return kit.TapThrough(pointer, blocker,
                              [&kit, tag] { return TutorialScriptKit::FirstButtonIn(kit.Target(tag)); });
    };

    TutorialScriptKit::StepList steps;
    // 1
    steps << kit.Start({}, /*saveCardsFirst*/ true);
    // 2
    steps << kit.Action([&kit] { TutorialScriptKit::ClickFirstButtonIn(kit.Target(Tag::Backpack)); });
    // 3, 4
    steps << dialogue(53);
    // 5
    steps << kit.Action(
        [&kit, pointer]
        {
            pointer->Reset()->RefreshMainTarget(kit.Target(Tag::MerchantShopScrollHandle))->FlipX();
            pointer->SetTargetTag(Tag::MerchantShopScrollHandle);
        });
    // 6
    steps << kit.Action([this] { StartScrollDemonstration(); });
    // 7
    steps << kit.Chain({pointer, block(), kit.WaitForTime(5)});
    // 8, 9
    steps << dialogue(54);
    // 10
    steps << kit.Action([this]
                        { AimArrowAndMask(FirstOfferTarget(10, true), 125, Tag::MerchantShopSellContent); });
    // 11
    steps << kit.Chain({arrow, mask, block(), kit.WaitForTime(2)});
    // 12, 13
    steps << dialogue(55);
    // 14
    steps << kit.Action(
        [this, pointer, tap]
        {
            // The offer is searched for again here, this time as the whole card. The reset drops
            // the flip and the target left from step 5.
            pointer->Reset()->RefreshMainTarget(FirstOfferTarget(14, false))->AddText(tap);
            pointer->SetTargetTag(Tag::MerchantShopSellContent);
        });
    // 15
    steps << kit.Chain({pointer, block()->SetClickAction([] {})});
    // 16
    steps << kit.Action(
        [this, &kit]
        {
            // Opened by the script with nothing but texts in its arguments. The call is not
            // awaited, so step 17 waits for the window before step 19 looks for its cancel button.
            if (auto* ui = kit.Ui())
                Engine::Forget(ui->ShowWindow(
                    WindowType::ConfirmationWindow,
                    std::make_shared<UI::ConfirmWindowArgs>(std::string(), SamplePurchaseText()), true));
        });
    // 17
    steps << kit.WaitWindowShown(WindowType::ConfirmationWindow);
    // 18
    steps << kit.Chain({block(), kit.WaitForTime(1)});
    // 19
    steps << kit.Action(
        [&kit, pointer, tap]
        {
            // Asks for the active target with this tag, which can be found only while the
            // confirmation window is open. Without a targets manager the finger gets null.
            TutorialTarget* cancel =
                kit.Targets() ? kit.Targets()->GetActiveTutorialTargetByTag(Tag::ConfirmationWindowCancel)
                              : nullptr;
            pointer->Reset()->RefreshMainTarget(cancel)->AddText(tap);
            pointer->SetTargetTag(Tag::ConfirmationWindowCancel);
        });
    // 20
    steps << tapThrough(Tag::ConfirmationWindowCancel);
    // 21
    steps << kit.WaitWindowHidden(WindowType::ConfirmationWindow);
    // 22, 23
    steps << dialogue(56);
    // 24, 25
    steps << dialogue(57);
    // 26
    steps << kit.Action(
        [&kit, pointer, tap]
        {
            pointer->Reset()->RefreshMainTarget(kit.Target(Tag::MerchantShopSellTab))->AddText(tap);
            pointer->SetTargetTag(Tag::MerchantShopSellTab);
        });
    // 27
    steps << tapThrough(Tag::MerchantShopSellTab);
    // 28, 29
    steps << dialogue(58);
    // 30
    steps << kit.Action([this] { ShowBackpackCard(); });
    // 31
    steps << kit.Chain({block(), kit.WaitForTime(0.1f)});
    // 32
    steps << kit.Action(
        [this, &kit]
        {
            // This is the player's own first card, or the demonstration weapon if the backpack was
            // empty.
            TutorialTarget* target = PriceBadgeTarget(FirstZoneCard(kit.Zone(DropZoneType::Backpack)));
            if (!target)
                Engine::Log::Error("[Tutorial] {} step 32: no card with a price badge in the Backpack zone",
                                   Name);
            AimArrowAndMask(target, 140, Tag::Backpack);
        });
    // 33
    steps << kit.Chain({arrow, mask, block(), kit.WaitForTime(2)});
    // 34
    steps << kit.Action(
        [this, &kit]
        {
            // Without the flag the first card belongs to the player and must not be touched.
            if (!*_isNeedToRemoveCard)
                return;
            *_isNeedToRemoveCard = false;
            // The flag is set only if the zone had no cards before the spawn, so the first card is
            // taken to be the dealt one. This has to stay after step 33, whose arrow and mask
            // point at that card's badge.
            if (auto* zone = kit.Zone(DropZoneType::Backpack))
                zone->DestroyCard(FirstZoneCard(zone));
        });
    // 35, 36
    steps << dialogue(59);
    // 37
    steps << kit.End(TutorialType::ShopTutorial);
    return steps.Take();
}

} // namespace Cindervault::Tutorial
