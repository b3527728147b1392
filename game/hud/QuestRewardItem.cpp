/*
 * Shows one resource reward as an icon and a count, for example "x25" for the amount "25".
 */
#include "game/hud/QuestRewardItem.h"

#include "engine/di/Container.h"
#include "game/data/libraries/IconsLibrary.h"

namespace Cindervault::UI
{

void QuestRewardItem::Inject(Engine::Container& container)
{
    _iconsLibrary = &container.Resolve<Libraries::IconsLibrary>();
}

void QuestRewardItem::Initialize(GlobalEnums::ResourceType resourceType, const std::string& amount)
{
    _resource = resourceType;
    // If the library has no icon for this resource, the image keeps the sprite it had, while the
    // count below is still updated.
    if (auto* icon = _rewardIcon.Get(); icon && _iconsLibrary)
        if (auto sprite = _iconsLibrary->ResourcePriceIcons.Get(resourceType))
            icon->SetSprite(*sprite);
    if (auto* count = _countText.Get())
        count->SetText("x" + amount);
}

} // namespace Cindervault::UI
