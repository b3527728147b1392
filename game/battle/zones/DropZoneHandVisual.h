#pragma once

#include "game/battle/zones/DropZoneVisual.h"

namespace Cindervault::GameLogic
{

// The highlight of a tab header: an open tab glows over its header and its row, a closed one over its
// closed header only.
class DropZoneHandVisual : public DropZoneVisual
{
public:
    struct HandParts
    {
        Engine::Graphic* OpenedTabSelection = nullptr;
        Engine::Graphic* ClosedTabSelection = nullptr;
        Engine::Graphic* ContentSelection = nullptr;
    };

    DropZoneHandVisual(Settings settings, HandParts parts)
        : DropZoneVisual(std::move(settings)), _parts(parts)
    {
    }

    void ShowSelection(GlobalEnums::CardType cardType) override;

private:
    HandParts _parts;
};

} // namespace Cindervault::GameLogic
