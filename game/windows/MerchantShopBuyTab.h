#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "game/data/NpcShopDatas.h"
#include "game/foundation/GlobalEnums.h"
#include "game/windows/MerchantShopWindowTab.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Cindervault::Storages
{
class CardsConfigStorage;
class LocalizationConfigStorage;
} // namespace Cindervault::Storages
namespace Cindervault::GameLogic
{
class DropZoneController;
namespace Cards
{
class CardBase;
class CardsPoolManager;
} // namespace Cards
namespace Player
{
class PlayerProfile;
class PlayerPerksManager;
} // namespace Player
namespace Effects
{
class EffectsManager;
}
} // namespace Cindervault::GameLogic

namespace Cindervault::UI
{

class UIManager;

// The merchant's wares: a row of offer cards with their prices, bought with a tap and a confirmation. A
// bought card stays in the row, draggable, until the player drags it into the inventory; a bought resource
// is collected at once.
class MerchantShopBuyTab : public MerchantShopWindowTab
{
public:
    struct Parts
    {
        Engine::Ref<GameLogic::DropZoneController> BuyDropZone;
        Engine::Ref<Engine::ScrollRect> Scroll;
        Engine::Ref<Engine::Slider> Slider;
        std::map<GlobalEnums::ResourceType, Engine::Color> TextColorsByResource;
        float RowSpacing = 24;
    };

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }
    void Inject(Engine::Container& container) override;

    Engine::Task<void> Initialize(std::function<void()> onTabClick,
                                  std::vector<Storages::Datas::NpcShopConfigData> itemsToBuy);
    void ChangeState(bool isActive) override;
    bool CanCloseWindow();
    void OnItemClick(const Storages::Datas::NpcShopConfigData& itemData, GameLogic::Cards::CardBase& card);
    void OnBuyConfirm(GameLogic::Cards::CardBase& card);
    std::string GetInfoDescription(const Storages::Datas::NpcShopInfo* info) const;

    // The price a badge shows: the Miser perk takes its share off, rounded as prices are shown.
    static std::string ShownPrice(const std::string& price, GlobalEnums::ResourceType resource,
                                  std::optional<float> miserPercent);
    // What a gold purchase must bring for a price the player cannot pay: the badge's price less the gold.
    static std::string MissingGold(const std::string& shownPrice, const std::string& gold);
    int CardsCount() const { return _curCardsCount; }
    int BoughtNotTakenCardsCount() const { return _boughtNotTakenCardsCount; }
    const std::vector<GameLogic::Cards::CardBase*>& OfferCards() const { return _offerCards; }

protected:
    void OnCardChangedZone(const GameEvents::CardChangedZoneSignal& signal) override;

private:
    Engine::Task<void> SpawnCard(const Storages::Datas::NpcShopConfigData& itemData);
    Engine::Task<void> RefreshRowAfterChange();
    void UpdateSlider();
    // The row grows with its cards, so the view scrolls across all of them.
    void FitRowWidth();
    void OnSliderValueChanged(float value);
    std::optional<float> MiserPercent() const;

    Parts _parts;
    int _curCardsCount = 0;
    int _boughtNotTakenCardsCount = 0;
    std::vector<GameLogic::Cards::CardBase*> _offerCards;
    // Bought cards still lying in the row; a resource offer never counts here.
    std::vector<Engine::Ref<GameLogic::Cards::CardBase>> _boughtNotTaken;
    // One confirmation pays once: a second tap on its button finds the card already paid for.
    std::vector<Engine::Ref<GameLogic::Cards::CardBase>> _paid;
    bool _isSliderBound = false;

    GameLogic::Cards::CardsPoolManager* _cardsPool = nullptr;
    UIManager* _uiManager = nullptr;
    Storages::LocalizationConfigStorage* _localization = nullptr;
    Storages::CardsConfigStorage* _cardsConfigStorage = nullptr;
    GameLogic::Player::PlayerProfile* _playerProfile = nullptr;
    GameLogic::Effects::EffectsManager* _effectsManager = nullptr;
    GameLogic::Player::PlayerPerksManager* _perksManager = nullptr;
};

} // namespace Cindervault::UI
