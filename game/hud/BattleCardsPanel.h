#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/signals/SubscriptionSet.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/hud/BattleCardsTurn.h"
#include "game/ui/LockedButton.h"
#include "game/ui/UIPanel.h"

#include <memory>

namespace Engine
{
class SignalBus;
}

namespace Cindervault::UI
{

class UIManager;

// The player's side of a battle: the three battle-card slots, the draw and discard piles with their
// counts, the end-turn and pouch buttons and the label of the monster's turn. The turn itself is
// BattleCardsTurn; this panel shows it and connects it to the game.
class BattleCardsPanel : public UIPanel
{
public:
    static constexpr const char* BattleStartMpRefillPercentValueKey = "battle_start_mp_refill_percent";
    static constexpr const char* BattleStartEpRefillPercentValueKey = "battle_start_ep_refill_percent";

    struct Parts
    {
        Engine::Ref<GameLogic::DropZoneBattleCards> DropZoneBattleCards;
        Engine::Ref<Engine::Text> DrawPileText;
        Engine::Ref<Engine::Text> DiscardPileText;
        Engine::Ref<Engine::Button> DrawPileButton;
        Engine::Ref<Engine::Button> DiscardPileButton;
        Engine::Ref<LockedButton> EndTurnButton;
        Engine::Ref<LockedButton> PouchButton;
        Engine::Ref<Engine::GameObject> EnemyTurnLabel;
        // One card back that flies from the discard pile to the draw pile for every card of a reshuffle.
        Engine::Ref<Engine::GameObject> PileCardAnimation;
        Engine::Ref<Engine::RectTransform> DrawPilePosition;
        Engine::Ref<Engine::RectTransform> DiscardPilePosition;
    };

    void SetParts(Parts parts, float cardShuffleTime);
    void Inject(Engine::Container& container) override;
    Engine::Task<void> Initialize() override;
    Engine::Task<void> Show(UIWindowArgsPtr args) override;

    Engine::Task<void> StartPlayerTurn();
    void SetButtonsLocked(bool isLocked);
    void RefreshPileTexts();

    const Parts& GetParts() const { return _parts; }
    BattleCardsTurn* Turn() const { return _turn.get(); }
    bool IsPouchPanelShown() const { return _isPouchPanelShown; }

protected:
    void OnDestroy() override;

private:
    void BuildTurn();
    void OnEndTurnClicked();
    void OnPouchClicked();
    void OpenPile(const char* titleKey, const char* tipKey, const std::vector<int>& pile);
    void OnMonsterDeath();
    void SetShuffleAnimationActive(bool isActive);
    void RestartShuffleAnimation(float stepSeconds);

    Parts _parts;
    float _cardShuffleTime = 0.8f;
    std::unique_ptr<BattleCardsTurn> _turn;
    Engine::TweenHandle _pileCardFlight;
    bool _isPouchPanelShown = false;
    // The monster died while the pouch was open: the show that comes back from the pouch stays away.
    bool _isBattleOverBehindPouch = false;
    float _battleStartMpRefillPercent = 0;
    float _battleStartEpRefillPercent = 0;
    bool _isBound = false;

    Engine::Container* _container = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    UIManager* _uiManager = nullptr;
    Engine::SubscriptionSet _subscriptions;
};

} // namespace Cindervault::UI
