#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/battle/cards/CardBase.h"
#include "game/ui/UIAnimation.h"

namespace Cindervault::UI
{

// An offered card enlarged over the card choice, closed by its back button.
class CardInfoOverlay : public Engine::Component
{
public:
    struct Parts
    {
        Engine::Ref<GameLogic::Cards::CardBase> Card;
        Engine::Ref<Engine::Button> BackButton;
        Engine::Ref<UIAnimation> Animation;
    };

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }

    Engine::Task<void> Show(int cardId);
    Engine::Task<void> Hide();

private:
    Parts _parts;
};

} // namespace Cindervault::UI
