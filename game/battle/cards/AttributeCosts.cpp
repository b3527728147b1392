/*
 * Checks a list of attribute costs against the hero and applies them once every entry has passed.
 * The two separate passes make it all or nothing: a shortage is found before anything has been
 * changed.
 */
#include "game/battle/cards/AttributeCosts.h"

#include "game/data/LocalizationConfigStorage.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/modules/IFloatingMessageService.h"
#include "game/player/vitals/PlayerAttributeManager.h"
#include "game/ui/LocalizedFormat.h"

namespace Cindervault::GameLogic::Cards
{

bool AttributeCosts::TryTake(const std::vector<Storages::Datas::CardAttributeCostInfo>& costs,
                             Player::PlayerAttributeManager* attributes,
                             const Storages::LocalizationConfigStorage* localization,
                             Utils::Modules::IFloatingMessageService* messages)
{
    // Without attributes the answer is false and no message appears; an empty cost list counts as
    // paid.
    if (!attributes)
        return false;
    for (const auto& entry : costs)
    {
        if (attributes->IsEnoughAttribute(entry.attribute_type, entry.attribute_value))
            continue;
        if (messages && localization)
            messages->ShowFloatingMessage(
                UI::LocalizedFormat::Format(localization->GetText("floating_message_not_enough"),
                                            localization->GetTextByEnum(entry.attribute_type)));
        return false;
    }
    for (const auto& entry : costs)
    {
        // Amounts are strings: "5" becomes "-5", while "-5" goes through as it is, since another
        // minus would give "--5".
        const std::string amount = Utils::BalanceConverterExtensions::IsNegative(entry.attribute_value)
                                       ? entry.attribute_value
                                       : "-" + entry.attribute_value;
        attributes->ChangeAttribute(entry.attribute_type, amount);
    }
    return true;
}

} // namespace Cindervault::GameLogic::Cards
