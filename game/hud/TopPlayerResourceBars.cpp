/*
 * Writes the gold and crystal amounts into their labels and keeps them current as
 * ResourceChangedSignal arrives. Inject must run before Start, which draws both amounts, binds the
 * plus buttons to the shop and then subscribes. An update reads the new amount from the profile,
 * ends the count still running, then either sets the text or starts a tween from the amount
 * remembered by the previous update. It stores the new amount last, as the start of the next
 * count.
 */
#include "game/hud/TopPlayerResourceBars.h"

#include "engine/async/Scheduler.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "engine/tween/TweenManager.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/ui/ClickBinding.h"
#include "game/ui/UIManager.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>

namespace Cindervault::UI
{

using GlobalEnums::ResourceType;
using Utils::BalanceConverterExtensions;

void TopPlayerResourceBars::Inject(Engine::Container& container)
{
    _signalBus = &container.Resolve<Engine::SignalBus>();
    _playerProfile = &container.Resolve<GameLogic::Player::PlayerProfile>();
    _uiManager = &container.Resolve<UIManager>();
}

void TopPlayerResourceBars::Start()
{
    // Start can be called again without binding the buttons or subscribing twice. If the profile
    // is still missing the flag stays false, so a later call can do the work.
    if (_isStarted || !_playerProfile)
        return;
    _isStarted = true;
    // The first draw is plain, as an animated one would count up from the initial zero. It also
    // stores the amounts from which later counts start.
    UpdateGold(false);
    UpdateCrystals(false);
    BindClick(_parts.GoldPlusButton.Get(), *this,
              [](TopPlayerResourceBars& self) { self.OpenShop(ShopWindowScrollTarget::GoldSection); });
    BindClick(_parts.CrystalsPlusButton.Get(), *this,
              [](TopPlayerResourceBars& self) { self.OpenShop(ShopWindowScrollTarget::CrystalsSection); });
    // The handler takes only the resource type and the animation flag from the signal; the amount
    // is read from the profile, which must therefore hold the new value before the signal is
    // fired.
    _subscriptions.Add(_signalBus->SubscribeScoped<GameEvents::ResourceChangedSignal>(
        [this](const GameEvents::ResourceChangedSignal& signal)
        {
            if (signal.Resource == ResourceType::Gold)
                UpdateGold(signal.IsAnimated);
            else if (signal.Resource == ResourceType::Crystals)
                UpdateCrystals(signal.IsAnimated);
        }));
}

void TopPlayerResourceBars::OnDestroy()
{
    // Subscriptions go first, so that no signal can start a new count after the two tweens are
    // killed.
    _subscriptions.Clear();
    _goldAnimation.Kill();
    _crystalsAnimation.Kill();
}

void TopPlayerResourceBars::OpenShop(ShopWindowScrollTarget scrollTarget)
{
    Engine::Forget(_uiManager->ShowWindow(GlobalEnums::WindowType::ShopWindow,
                                          std::make_shared<ShopWindowArgs>(scrollTarget)));
}

void TopPlayerResourceBars::UpdateGold(bool isAnimated)
{
    if (!_playerProfile)
        return;
    const std::string amount = _playerProfile->GoldAmount();
    const std::string finalText = BalanceConverterExtensions::RoundNumberWithPrefix(amount, "0.##");
    Engine::Text* label = _parts.GoldText.Get();
    // The earlier count ends before the label is written on either path; left running, it would
    // write its own numbers over the new text.
    _goldAnimation.Complete();
    if (!isAnimated || !label)
    {
        if (label)
            label->SetText(finalText);
    }
    else
    {
        // Both ends of the count are numbers in the new amount's unit. If K marks thousands, going
        // from 900 to 1.5K gives the suffix K, a start of 0.9 and an end of 1.5, and each step
        // puts K back behind the number.
        const std::string suffix = BalanceConverterExtensions::GetNumberPrefix(amount);
        const double from = BalanceConverterExtensions::GetNumberToPrefix(_previousGoldAmount, suffix);
        const double to = BalanceConverterExtensions::GetNumberValue(amount);
        // The callbacks hold a reference and test it on each call, because the label may be gone
        // before the tween ends.
        Engine::Ref<Engine::Text> target(label);
        auto write = [target, suffix](double shown)
        {
            if (target)
                target->SetText(BalanceConverterExtensions::RoundNumberWithPrefix(
                    fmt::format("{}{}", shown, suffix), "0.##"));
        };
        // Shows the converted start at once, so the label does not wait for the tween's first
        // step.
        write(from);
        _goldAnimation = Engine::TweenManager::Current()
                             .Count<double>(from, to, _animDuration, write)
                             .SetEase(Engine::Ease::OutSine)
                             .OnComplete(
                                 [target, finalText]
                                 {
                                     // The last text is the one made from the profile's own
                                     // string, so it does not depend on how the counted double is
                                     // formatted.
                                     if (target)
                                         target->SetText(finalText);
                                 });
    }
    // Stored even when there is no label or no animation, so the next count starts from the true
    // earlier amount.
    _previousGoldAmount = amount;
}

void TopPlayerResourceBars::UpdateCrystals(bool isAnimated)
{
    if (!_playerProfile)
        return;
    const int amount = _playerProfile->CrystalsAmount();
    Engine::Text* label = _parts.CrystalsText.Get();
    _crystalsAnimation.Complete();
    if (!isAnimated || !label)
    {
        if (label)
            label->SetText(std::to_string(amount));
    }
    else
    {
        Engine::Ref<Engine::Text> target(label);
        auto write = [target](double shown)
        {
            // Crystals are whole numbers, so steps between them are rounded: 11.5 on the way from
            // 10 to 13 reads 12. A whole end value rounds to itself, which is why this count needs
            // no closing text.
            if (target)
                target->SetText(std::to_string(static_cast<long long>(std::lround(shown))));
        };
        write(_previousCrystalsAmount);
        _crystalsAnimation = Engine::TweenManager::Current()
                                 .Count<double>(_previousCrystalsAmount, amount, _animDuration, write)
                                 .SetEase(Engine::Ease::OutSine);
    }
    _previousCrystalsAmount = amount;
}

} // namespace Cindervault::UI
