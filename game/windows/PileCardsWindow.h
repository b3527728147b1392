#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/battle/cards/CardBase.h"
#include "game/ui/UIWindowWithArgs.h"
#include "game/ui/args/PileCardsWindowArgs.h"

#include <vector>

namespace Cindervault::Storages
{
class LocalizationConfigStorage;
}
namespace Cindervault::GameLogic::Cards
{
class CardsPoolManager;
}

namespace Cindervault::UI
{

class UIManager;

// A pile of battle cards (the draw pile, the discard pile, the whole deck) as a grid of cards that stay
// put. The cards are the pool's: they exist only while the window shows.
class PileCardsWindow : public UIWindowWithArgs<PileCardsWindowArgs>
{
public:
    static constexpr float DefaultCardScale = 0.95f;

    struct Parts
    {
        Engine::Ref<Engine::Text> TitleText;
        Engine::Ref<Engine::Text> InfoText;
        Engine::Ref<Engine::GameObject> EmptyText;
        Engine::Ref<Engine::Button> CloseButton;
        Engine::Ref<Engine::ScrollRect> Scroll;
        Engine::Ref<Engine::GameObject> CardsContainer;
        float CardScale = DefaultCardScale;
    };

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }

    void Inject(Engine::Container& container) override;
    Engine::Task<void> Hide() override;

    // The cards now shown, in list order.
    std::vector<GameLogic::Cards::CardBase*> SpawnedCards() const;

protected:
    Engine::Task<void> ShowWith(const PileCardsWindowArgs& args) override;

private:
    Engine::Task<void> SpawnCardToContainer(int cardId);
    void ClearCardsContainer();
    void OnCloseClick();

    Parts _parts;
    std::vector<Engine::Ref<GameLogic::Cards::CardBase>> _spawnedCards;
    UIManager* _uiManager = nullptr;
    Storages::LocalizationConfigStorage* _localization = nullptr;
    GameLogic::Cards::CardsPoolManager* _cardsPool = nullptr;
};

} // namespace Cindervault::UI
