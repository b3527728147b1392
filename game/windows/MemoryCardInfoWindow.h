#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/UIWindowWithArgs.h"
#include "game/ui/args/MemoryCardInfoWindowArgs.h"

namespace Cindervault::GameLogic::Cards
{
class CardMemory;
}

namespace Cindervault::UI
{

// A battle card at full size, opened by a tap on the card in the hand over whatever window is active.
// It closes itself with its own hide, so the window manager's active window stays the one it was.
class MemoryCardInfoWindow : public UIWindowWithArgs<MemoryCardInfoWindowArgs>
{
public:
    struct Parts
    {
        Engine::Ref<GameLogic::Cards::CardMemory> Card;
        Engine::Ref<Engine::Button> BackButton;
    };

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }

    Engine::Task<void> Hide() override;

protected:
    Engine::Task<void> ShowWith(const MemoryCardInfoWindowArgs& args) override;

private:
    Parts _parts;
};

} // namespace Cindervault::UI
