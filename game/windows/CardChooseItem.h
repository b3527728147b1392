#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/battle/cards/CardBase.h"

#include <functional>

namespace Cindervault::UI
{

// One offered card of the card choice: the card, its selection mark, a tap to select and an info button.
class CardChooseItem : public Engine::Component
{
public:
    struct Parts
    {
        Engine::Ref<GameLogic::Cards::CardBase> Card;
        Engine::Ref<Engine::GameObject> Selection;
        Engine::Ref<Engine::Button> CardButton;
        Engine::Ref<Engine::Button> InfoButton;
    };
    using CardAction = std::function<void(int cardId)>;

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }

    // The window listens while it is shown; null listeners stop it.
    void SetListeners(CardAction cardClicked, CardAction cardInfoClicked);

    Engine::Task<void> Initialize(int cardId);
    void ChangeSelection(bool isSelected);
    void ResetCard();

    int CardId() const { return _cardId; }
    bool IsSelected() const { return _isSelected; }

private:
    void OnCardClick();
    void OnInfoClick();

    Parts _parts;
    CardAction _cardClicked;
    CardAction _cardInfoClicked;
    int _cardId = -1;
    bool _isSelected = false;
};

} // namespace Cindervault::UI
