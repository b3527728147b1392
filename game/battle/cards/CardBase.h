/*
 * Declares the common part of the card kinds: a component that holds one config row, the
 * template's widgets and the pieces that animate, price and drag the card. Kinds override the
 * virtual methods and call the base versions, as those do the shared set-up and clean-up. The
 * pointers are plain and do not own, so what they point to has to outlive its use here. The
 * language subscription is scoped and ends with the card or at reset.
 */
#pragma once

#include "engine/async/Task.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/signals/ScopedSubscription.h"
#include "game/battle/cards/CardAnimationType.h"
#include "game/foundation/GlobalEnums.h"
#include "game/foundation/injection/ISceneInjectable.h"
#include "game/player/cards/ICard.h"

#include <functional>
#include <string>

namespace Engine
{
class Button;
class Image;
class SignalBus;
class Text;
} // namespace Engine

namespace Cindervault::Libraries
{
class CardBackgroundsLibrary;
}

namespace Cindervault::Storages
{
class CardsConfigStorage;
class LocalizationConfigStorage;
} // namespace Cindervault::Storages

namespace Cindervault::GameLogic::Cards
{

class CardAnimationController;
class CardPriceContainer;
class ICardDropZone;
class IDraggableCard;

// Every card the player sees is one of its kinds. The same object is taken from the pool, initialised, shown,
// reset and reused many times, so whatever Initialize sets up, ResetToDefault undoes.
class CardBase : public Engine::Component, public Installers::ISceneInjectable, public Player::ICard
{
public:
    // The template's widgets; any of them may be absent.
    struct Widgets
    {
        Engine::Image* CardImage = nullptr;
        Engine::Image* CardBack = nullptr;
        Engine::Text* CardTitle = nullptr;
        Engine::Text* CardDesc = nullptr;
        Engine::Image* Selection = nullptr;
        Engine::Image* RarityFrame = nullptr;
        Engine::Button* CardButton = nullptr;
        CardPriceContainer* PriceContainer = nullptr;
        CardAnimationController* AnimationController = nullptr;
    };

    explicit CardBase(GlobalEnums::CardType cardType) : CardType(cardType) {}

    void Inject(Engine::Container& container) override;
    void SetWidgets(const Widgets& widgets);

    // Overrides await this first and then check CardConfigData, which is null when no row was
    // found.
    virtual Engine::Task<void> Initialize(int cardId, ICardDropZone* initialDropZone);
    virtual Engine::Task<void> PlayAnimationIn(CardAnimationType animationType);
    virtual Engine::Task<void> PlayAnimationOut(CardAnimationType animationType);
    // With resetAnimation false the animation controller is left as it is; the other steps run
    // either way.
    virtual void ResetToDefault(bool resetAnimation);
    virtual void OnCardClick();
    virtual void OnLanguageChange();

    // The action runs from the base OnCardClick, so an override that does not call the base keeps
    // it from running.
    void SetCardClickAction(std::function<void()> action) { CardClickAction = std::move(action); }
    void ShowSelection(Engine::Color selectionColor);
    void HideSelection();
    void ShowCardFront();
    void ShowCardBack(bool isWithFade);
    void ChangeDraggable(bool isDraggable);
    void ChangeInteractable(bool isInteractable);
    void SetClickable(bool isClickable);
    Engine::Task<void> SetCardBack(std::string key);

    int CardId() const { return _cardId; }
    CardPriceContainer* GetCardPriceContainer() const { return _cardPriceContainer; }
    // Replaces only the container used by this class's own calls; GetWidgets still returns the one
    // given to SetWidgets.
    void SetCardPriceContainer(CardPriceContainer* container) { _cardPriceContainer = container; }
    CardAnimationController* AnimationController() const { return _animationController; }
    IDraggableCard* DraggableController() const { return _draggableController; }
    ICardDropZone* InitialDropZone() const { return _initialDropZone; }
    const Storages::Datas::CardConfigData* CardConfigData() const { return _cardConfigData; }
    Engine::GameObject* CardForeground() const;
    Engine::GameObject* CardBackground() const;
    Engine::GameObject* CardBackFade() const;
    const Widgets& GetWidgets() const { return _widgets; }
    bool IsSelectionShown() const;

    GlobalEnums::CardType GetCardType() const override { return CardType; }
    int GetCardId() const override { return _cardId; }
    const Storages::Datas::CardConfigData* GetCardConfig() const override { return _cardConfigData; }

    // Fixed at construction: it is passed with the id when Initialize looks up the row, so a
    // pooled object serves one kind only.
    const GlobalEnums::CardType CardType;

protected:
    void Start() override;
    void WriteTexts();
    // The kinds without levels (chests, junk) show the bare title.
    void WriteTitleWithoutLevel();

    std::function<void()> CardClickAction;
    const Storages::CardsConfigStorage* CardsConfig = nullptr;
    const Storages::LocalizationConfigStorage* Localization = nullptr;
    Engine::SignalBus* SignalBus = nullptr;

private:
    Widgets _widgets;
    CardPriceContainer* _cardPriceContainer = nullptr;
    CardAnimationController* _animationController = nullptr;
    // Null until Initialize finds a row, and null again when a later lookup fails.
    const Storages::Datas::CardConfigData* _cardConfigData = nullptr;
    // May be null; it supplies the scale the card grows to, with 1 as the fallback.
    ICardDropZone* _initialDropZone = nullptr;
    // Looked up again on each Initialize that finds its row; null when the object has no draggable
    // component, and then the drag and click switches do nothing.
    IDraggableCard* _draggableController = nullptr;
    int _cardId = 0;
    Libraries::CardBackgroundsLibrary* _backgroundsLibrary = nullptr;
    // Its lambda captures this, so the subscription must not outlive the card; being a member ties
    // it to the card's life.
    Engine::ScopedSubscription _languageSubscription;
};

} // namespace Cindervault::GameLogic::Cards
