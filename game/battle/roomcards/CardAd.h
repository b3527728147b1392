#pragma once

#include "engine/scene/Ref.h"
#include "game/battle/cards/CardBase.h"

namespace Cindervault::Utils::Modules
{
class AdsModule;
class IFloatingMessageService;
} // namespace Cindervault::Utils::Modules

namespace Cindervault::GameLogic
{
class DropZoneController;
}

namespace Cindervault::GameLogic::Cards
{

class CardsPoolManager;

// A loot card hiding another card behind a rewarded advertisement: watching it collects the hidden card,
// cancelling throws both away.
class CardAd : public CardBase
{
public:
    struct AdWidgets
    {
        Engine::Button* CollectButton = nullptr;
        Engine::Button* CancelButton = nullptr;
        float ScaleTime = 0.25f;
    };

    using CardBase::CardBase;

    void Inject(Engine::Container& container) override;
    void SetAdWidgets(AdWidgets widgets) { _adWidgets = widgets; }

    // The ad card has no row: it takes the zone, the hidden card (placed under it by the loot drop) with
    // that card's id, and the loot drop's effect shown when the hidden card is revealed.
    Engine::Task<void> Initialize(DropZoneController* initialDropZone, int resultCardId, CardBase* resultCard,
                                  Engine::GameObject* effect);
    void ResetToDefault(bool resetAnimation) override;

    void OnCollectBtnClick();
    void OnCancelBtnClick();

    CardBase* ResultCard() const { return _resultCard.Get(); }
    const AdWidgets& GetAdWidgets() const { return _adWidgets; }

protected:
    void Start() override;

private:
    void SetButtonsInteractable(bool isInteractable);
    Engine::Task<void> SuccessFlow();
    Engine::Task<void> CancelFlow();

    AdWidgets _adWidgets;
    Engine::Ref<CardBase> _resultCard;
    Engine::GameObject* _effect = nullptr;
    DropZoneController* _zone = nullptr;
    CardsPoolManager* _cardsPoolManager = nullptr;
    Utils::Modules::AdsModule* _adsModule = nullptr;
    Utils::Modules::IFloatingMessageService* _overlayManager = nullptr;
};

} // namespace Cindervault::GameLogic::Cards
