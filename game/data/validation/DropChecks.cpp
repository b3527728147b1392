/*
 * Checks each row of each drop set by the kind of details it carries, and reports what would leave
 * a drop without cards or amounts. It makes two passes, because a resource row is wrong only when
 * some other row offers its drop behind an advertisement, and that row may come later.
 */
#include "game/data/validation/ValidationRun.h"

namespace Cindervault::Validation::Checks
{

void ValidationRun::CheckDrops()
{
    // Holds the ids that advertisement rows point at, complete before any row is judged.
    std::set<int> behindAds;
    for (const auto& [dropId, rows] : _dropSets)
        for (const auto& row : rows)
            if (const auto* ad = dynamic_cast<const DropConfigAdCardDetails*>(row.drop_details.get()))
                behindAds.insert(ad->ad_drop_id);
    for (const auto& [dropId, rows] : _dropSets)
        for (size_t i = 0; i < rows.size(); ++i)
        {
            const std::string where = "drop_id " + std::to_string(dropId) + ", entry " + std::to_string(i);
            // Null details fail every cast below and end in the last report, so no separate null
            // test is needed.
            const auto* details = rows[i].drop_details.get();
            if (const auto* card = dynamic_cast<const DropConfigCardDetails*>(details))
            {
                // Every chain is paired with every level, since a draw may combine any of them: 3
                // chains and 2 levels give 6 checks.
                for (const auto& chain : card->card_id)
                    for (const auto& level : card->card_level)
                        RequireDrawnChain("Drop", where, "drop_details.card_id", card->card_type, chain.value,
                                          level.value, false);
                // With either list empty the loops above run zero times and report nothing, so the
                // gap needs its own report.
                if (card->card_id.empty() || card->card_level.empty())
                    Report("Drop", where, "drop_details", "a card drop needs card_id and card_level options");
            }
            else if (const auto* resource = dynamic_cast<const DropConfigResourceDetails*>(details))
            {
                if (resource->resource_value.empty())
                    Report("Drop", where, "drop_details.resource_value", "a resource drop has no amounts");
                if (behindAds.count(dropId) != 0)
                    Report("Drop", where, "drop_details",
                           "the drop is offered behind an advertisement, which gives only card rows");
            }
            else if (const auto* ad = dynamic_cast<const DropConfigAdCardDetails*>(details))
                RequireDrop("Drop", where, "drop_details.ad_drop_id", ad->ad_drop_id);
            else if (!dynamic_cast<const DropConfigContainerCardsDetails*>(details))
                Report("Drop", where, "drop_details", "the details are of no known kind");
        }
}

} // namespace Cindervault::Validation::Checks
