#include "game/battle/zones/DropZoneHandVisual.h"

#include "engine/scene/GameObject.h"

namespace Cindervault::GameLogic
{

void DropZoneHandVisual::ShowSelection(GlobalEnums::CardType cardType)
{
    // Rebuilt for every drag: the tab may have opened or closed since the last one.
    _settings.GlowImages.clear();
    if (Object().ActiveInHierarchy())
    {
        for (Engine::Graphic* glow : {_parts.OpenedTabSelection, _parts.ContentSelection})
            if (glow)
                _settings.GlowImages.push_back(glow);
    }
    else if (_parts.ClosedTabSelection)
        _settings.GlowImages.push_back(_parts.ClosedTabSelection);
    DropZoneVisual::ShowSelection(cardType);
}

} // namespace Cindervault::GameLogic
