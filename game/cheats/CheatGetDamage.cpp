/*
 * Turns the text typed beside the menu button into a loss of health. Apply strips one leading
 * plus, rejects what is unreadable or negative, and hands the rest with a minus in front to the
 * attribute manager. The amount stays text all the way, never becoming a number here.
 */
#include "game/cheats/CheatGetDamage.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/cheats/CheatButtonInputField.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/player/vitals/PlayerAttributeManager.h"

namespace Cindervault::Cheats
{

using Utils::BalanceConverterExtensions;

void CheatGetDamage::Inject(Engine::Container& container)
{
    _playerAttributeManager = container.TryResolve<GameLogic::Player::PlayerAttributeManager>();
}

void CheatGetDamage::AddCheat(CheatManager& cheatManager)
{
    AddView<CheatButtonInputField>(cheatManager, "Get Damage", false,
                                   [this](CheatButtonInputField& view) { Apply(view.InputText()); });
}

bool CheatGetDamage::Apply(const std::string& amount)
{
    // A view into amount, so dropping the plus copies nothing and the warning can still quote the
    // full input. "+5" becomes "5" here and "-5" in the call below; "-5" is refused.
    std::string_view positive = amount;
    if (!positive.empty() && positive.front() == '+')
        positive.remove_prefix(1);
    // "-" is put in front of the amount: a negative one would read "--5", which is no number at all.
    if (!_playerAttributeManager || !BalanceConverterExtensions::IsReadable(positive) ||
        BalanceConverterExtensions::IsNegative(positive))
    {
        Engine::Log::Warning("[Cheats] Get Damage: \"{}\" is no amount of damage; nothing changes", amount);
        return false;
    }
    _playerAttributeManager->ChangeAttribute(GlobalEnums::PlayerAttributeType::Health,
                                             "-" + std::string(positive));
    return true;
}

} // namespace Cindervault::Cheats
