/*
 * Runs a notice that can grant gold and crystals. ShowWith fills the texts, pays the amounts above
 * zero, puts the requested buttons in order and then awaits the base show; OnButtonClick logs the
 * press and hides the window, quits or opens a link. The event name is kept from the show for the
 * clicks that follow. Inject and SetParts have to come before ShowWith.
 */
#include "game/windows/RewardedInfoWindow.h"

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/foundation/modules/AnalyticsModule.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/ui/ClickBinding.h"
#include "game/ui/IPlatformActions.h"

#include <string>

namespace Cindervault::UI
{

using GlobalEnums::ResourceType;

void RewardedInfoWindow::SetParts(Parts parts)
{
    _parts = std::move(parts);
    // The handler takes its own copy of the type, since it runs long after this loop's names are
    // gone.
    for (const auto& [type, button] : _parts.Buttons)
        BindClick(button.Get(), *this,
                  [type = type](RewardedInfoWindow& window) { window.OnButtonClick(type); });
}

void RewardedInfoWindow::SetLinks(std::string discordUrl, std::string instagramUrl)
{
    _discordUrl = std::move(discordUrl);
    _instagramUrl = std::move(instagramUrl);
}

void RewardedInfoWindow::Inject(Engine::Container& container)
{
    _playerProfile = &container.Resolve<GameLogic::Player::PlayerProfile>();
    _localization = &container.Resolve<Storages::LocalizationConfigStorage>();
    _analyticsModule = &container.Resolve<Utils::Modules::AnalyticsModule>();
    _platform = &container.Resolve<IPlatformActions>();
}

Engine::Task<void> RewardedInfoWindow::ShowWith(const RewardedInfoWindowArgs& args)
{
    if (_parts.TitleText)
        _parts.TitleText->SetText(_localization->GetText(args.TitleKey()));
    if (_parts.DescriptionText)
        _parts.DescriptionText->SetText(_localization->GetText(args.DescriptionKey()));

    // An amount of 0 hides its line, though its text is still set. With 50 gold and 0 crystals
    // only the gold line is seen.
    auto showGift =
        [](const Engine::Ref<Engine::GameObject>& line, const Engine::Ref<Engine::Text>& text, int amount)
    {
        if (line)
            line->SetActive(amount > 0);
        if (text)
            text->SetText(std::to_string(amount));
    };
    showGift(_parts.GoldRewardContainer, _parts.GoldRewardText, args.GoldValue());
    showGift(_parts.CrystalRewardContainer, _parts.CrystalRewardText, args.CrystalsValue());
    // The same test as for the lines above, so what is paid matches what is shown; zero and
    // negative amounts never reach the profile.
    if (args.GoldValue() > 0)
        _playerProfile->ChangeResource(ResourceType::Gold, std::to_string(args.GoldValue()), true);
    if (args.CrystalsValue() > 0)
        _playerProfile->ChangeResource(ResourceType::Crystals, std::to_string(args.CrystalsValue()), true);

    // Copied because OnButtonClick needs it later, when args is no longer at hand.
    _analyticsEventName = args.AnalyticsEventName();
    // Everything goes off first, so a button from an earlier show does not stay beside the new
    // ones.
    for (const auto& [type, button] : _parts.Buttons)
        if (button)
            button->Object().SetActive(false);
    // In the record's order, left to right.
    for (const RewardedInfoButtonType type : args.Buttons())
        if (const auto found = _parts.Buttons.find(type); found != _parts.Buttons.end() && found->second)
        {
            found->second->Object().SetActive(true);
            // Moving each button to the end in turn leaves them in the order asked for: Exit then
            // Collect puts Exit first, whatever order they were built in. A type without a button
            // is skipped.
            found->second->Object().SetAsLastSibling();
        }
    co_await ShowBase();
}

void RewardedInfoWindow::OnButtonClick(RewardedInfoButtonType button)
{
    // Logged before the action, so that a press on Exit is reported ahead of the quit. The text is
    // the stored name, the separator and the button's name.
    if (_analyticsModule)
        _analyticsModule->LogEvent(Utils::Modules::AnalyticsEvent::WindowOpened,
                                   _analyticsEventName + ButtonEventSeparator +
                                       GlobalEnums::ToString(button));
    switch (button)
    {
    case RewardedInfoButtonType::Collect:
    case RewardedInfoButtonType::Continue:
        // The click handler is not a coroutine, so the hide is started and left to finish by
        // itself.
        Engine::Forget(Hide());
        break;
    case RewardedInfoButtonType::Exit:
        _platform->Quit();
        break;
    case RewardedInfoButtonType::Discord:
    case RewardedInfoButtonType::Instagram:
        _platform->OpenUrl(button == RewardedInfoButtonType::Discord ? _discordUrl : _instagramUrl);
        break;
    case RewardedInfoButtonType::None:
        break;
    }
}

} // namespace Cindervault::UI
