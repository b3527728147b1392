#pragma once

#include "engine/signals/ScopedSubscription.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/cards/CardColorByRarityItem.h"
#include "game/data/CardConfigDatas.h"
#include "game/foundation/ModuleEnums.h"

#include <map>
#include <string>
#include <vector>

namespace Cindervault::Libraries
{
class MemoryImagesLibrary;
}

namespace Cindervault::Utils::Modules
{
class AudioModule;
class IFloatingMessageService;
} // namespace Cindervault::Utils::Modules

namespace Cindervault::UI
{
class UIManager;
}

namespace Cindervault::GameLogic::Player
{
class PlayerAttributeManager;
class PlayerCards;
class PlayerDebuffManager;
class PlayerPerksManager;
class PlayerProfile;
class PlayerStatsManager;
} // namespace Cindervault::GameLogic::Player

namespace Cindervault::GameLogic::Effects
{
class EffectsManager;
}

namespace Cindervault::GameLogic
{
class IMonsterTarget;
}

namespace Cindervault::GameLogic::Cards
{

// The battle card: drawn into the hand, dragged onto the monster. It shows what playing it costs, the chance
// that it takes effect, its kind and a description whose numbers follow the hero; played, it pays, rolls its
// chance and acts on the monster or on the hero. Windows show the same card for display.
class CardMemory : public CardBase
{
public:
    struct MemoryWidgets
    {
        Engine::GameObject* ConsumableContainer = nullptr;
        Engine::GameObject* HpCostContainer = nullptr;
        Engine::Text* HpCostText = nullptr;
        Engine::GameObject* ManaCostContainer = nullptr;
        Engine::Text* ManaCostText = nullptr;
        Engine::GameObject* EnergyCostContainer = nullptr;
        Engine::Text* EnergyCostText = nullptr;
        Engine::GameObject* ChanceContainer = nullptr;
        Engine::Text* ChanceText = nullptr;
        Engine::Image* TypeBack = nullptr;
        Engine::Image* TypeInnerBack = nullptr;
        Engine::Text* TypeText = nullptr;
    };

    struct Settings
    {
        std::string ChanceTextKey = "label_trigger_chance";
        std::map<GlobalEnums::CardMemorySubtype, CardColorByRarityItem> TypeColors;
        // Pause after each hit, and the delay each hit's effect waits, in seconds of game time.
        float AttackDelay = 0.2f;
        float AttackEffectDelay = 0.5f;
    };

    explicit CardMemory(GlobalEnums::CardType cardType = GlobalEnums::CardType::Memory) : CardBase(cardType)
    {
    }

    void Inject(Engine::Container& container) override;
    void SetMemoryWidgets(const MemoryWidgets& widgets) { _memoryWidgets = widgets; }
    void SetSettings(Settings settings) { _settings = std::move(settings); }

    Engine::Task<void> Initialize(int cardId, ICardDropZone* initialDropZone) override;
    void ResetToDefault(bool resetAnimation) override;
    void OnCardClick() override;
    void OnLanguageChange() override;

    void SetupValues();
    // True when the card is spent (paid, and applied or its roll failed); false when it cannot be paid and
    // goes back to the hand.
    bool TryApplyCard(IMonsterTarget& cardMonster);

    const Storages::Datas::CardMemoryConfigData* MemoryConfig() const;
    const std::vector<Storages::Datas::CardAttributeCostInfo>& CardCostInfo() const { return _cardCostInfo; }
    float TriggerChance() const { return _triggerChance; }
    const MemoryWidgets& GetMemoryWidgets() const { return _memoryWidgets; }

private:
    void SetupCardInfoValues(const Storages::Datas::CardMemoryInfo* memoryInfo);
    void SetupAttributeValues(const std::vector<Storages::Datas::CardAttributeCostInfo>& costInfo);
    std::string DebuffDescription(const std::string& description,
                                  const Storages::Datas::CardDebuffData& debuffData) const;
    std::string GetStatSign(const std::string& attributeValue) const;
    std::string GetAttributeValue(GlobalEnums::PlayerAttributeType attributeType,
                                  const std::string& attributeValue) const;
    bool IsRestorative() const;

    bool TryTakeAttributeCost(const std::vector<Storages::Datas::CardAttributeCostInfo>& costs);
    bool TryTakePlayerEquipment(GlobalEnums::CardType equipmentType, int amount);
    bool TryApplyRestorativeMemory();
    bool RollTrigger();
    void AddMonsterDebuff(IMonsterTarget& cardMonster,
                          const std::shared_ptr<const Storages::Datas::CardDebuffData>& debuffData);
    void StartAttackRun(IMonsterTarget& cardMonster, std::string damage, int attacksCount,
                        bool isModifierRun);
    void ShowEffectAtCard(GlobalEnums::EffectType effectType);
    void ShowEffectAtHero(GlobalEnums::EffectType effectType);
    void ShowMessage(const std::string& text);
    void PlaySound(Utils::Modules::AudioTypeSound sound);
    void FireApplied();
    void SubscribeRefreshes();
    void UnsubscribeRefreshes();

    MemoryWidgets _memoryWidgets;
    Settings _settings;
    // The costs as shown, which are also what is paid.
    std::vector<Storages::Datas::CardAttributeCostInfo> _cardCostInfo;
    float _triggerChance = 0;

    Libraries::MemoryImagesLibrary* _memoryImagesLibrary = nullptr;
    Player::PlayerProfile* _playerProfile = nullptr;
    Player::PlayerCards* _playerCards = nullptr;
    Player::PlayerAttributeManager* _attributeManager = nullptr;
    Player::PlayerStatsManager* _statsManager = nullptr;
    Player::PlayerPerksManager* _perksManager = nullptr;
    Player::PlayerDebuffManager* _debuffManager = nullptr;
    Effects::EffectsManager* _effectsManager = nullptr;
    Utils::Modules::IFloatingMessageService* _floatingMessages = nullptr;
    UI::UIManager* _uiManager = nullptr;
    Utils::Modules::AudioModule* _audioModule = nullptr;

    Engine::ScopedSubscription _debuffAddedSubscription;
    Engine::ScopedSubscription _debuffExpiredSubscription;
    Engine::ScopedSubscription _equipmentSubscription;
    Engine::ScopedSubscription _statSubscription;
};

} // namespace Cindervault::GameLogic::Cards
