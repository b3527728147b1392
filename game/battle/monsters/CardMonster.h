/*
 * Keeps a monster's fight state in two forms: health, attack and defence as numbers in strings,
 * and a separate float for how full the health bar is, which alone decides life. Widgets and
 * tuning values are handed in through setters, Inject takes the container, and Initialize is given
 * the card id and its first drop zone. Health changes come in as strings or as a percent, while
 * the escape container asks IsInBattle before it starts HandlePlayerRunAway. Derived monsters can
 * replace the death and drop steps through the virtual methods and reach the protected state
 * directly.
 */
#pragma once

#include "game/battle/cards/CardBase.h"
#include "game/battle/monsters/MonsterSceneValues.h"
#include "game/data/CardConfigDatas.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class Slider;
}

namespace Cindervault::Libraries
{
class CardImagesLibrary;
class MonsterImagesLibrary;
} // namespace Cindervault::Libraries

namespace Cindervault::GameLogic::Cards
{
class ILootDrop;
}

namespace Cindervault::GameLogic
{

class CardMonsterAnimationController;
class CardMonsterEscapeContainer;
class IMonsterBattleContext;
class IMonsterEffects;
class IRoomPassage;
class IMonsterUi;
class ITutorialProgress;
class MonsterAbilityController;
class MonsterDebuffController;
class MonsterNextTurnController;

// The card the player fights: its health, attack and defence, damage through its defence and debuffs, and
// the death flow that ends the battle (death effect, signal, room-pass dialogue, card choice, loot, arrows).
// It also lets the player run away and lists its debuffs when tapped.
class CardMonster : public Cards::CardBase
{
public:
    // Plain pointers that this struct does not own. Each starts as null and the accessors below
    // hand them out unchecked, so a caller must allow for null until SetMonsterWidgets has been
    // given real ones.
    struct MonsterWidgets
    {
        Engine::Text* DefText = nullptr;
        Engine::Text* AtkText = nullptr;
        Engine::Slider* HpSlider = nullptr;
        Engine::Text* HpText = nullptr;
        Engine::RectTransform* DeathEffectPosition = nullptr;
        MonsterDebuffController* DebuffController = nullptr;
        MonsterNextTurnController* NextTurnController = nullptr;
        CardMonsterEscapeContainer* EscapeContainer = nullptr;
    };

    explicit CardMonster(GlobalEnums::CardType cardType = GlobalEnums::CardType::Monster);
    // Declared here and defined elsewhere because _abilityController is a unique_ptr to a type
    // that is only forward-declared in this header; deleting it needs the full type.
    ~CardMonster() override;

    void Inject(Engine::Container& container) override;
    void SetMonsterWidgets(const MonsterWidgets& widgets);
    // Replaces this card's copy only. CardMonsterAnimationController holds its own
    // MonsterSceneValues, which has its own setter.
    void SetValues(const MonsterSceneValues& values) { _values = values; }

    Engine::Task<void> Initialize(int cardId, Cards::ICardDropZone* initialDropZone) override;
    Engine::Task<void> PlayAnimationIn(Cards::CardAnimationType animationType) override;
    void ResetToDefault(bool resetAnimation) override;
    void OnCardClick() override;
    virtual Libraries::CardImagesLibrary* CardImagesLibrary() const;
    virtual Engine::Task<void> TryHandleMonsterDeath();
    virtual void OnMonsterDropEnded();

    void ApplyHpChange(const std::string& damage, GlobalEnums::EffectType effectType,
                       Engine::Vec2 effectPosition, float delay);
    void ApplyFixedHpChange(const std::string& damage);
    void ChangeHpByPercent(float percent, bool isAdd);
    void ChangeHp(const std::string& delta);
    void UpdateHp();
    void SetDropId(int dropId) { _dropId = dropId; }
    int DropId() const { return _dropId; }
    void SetCardsIdToChoose(std::vector<int> cardsIdToChoose)
    {
        // Moving the by-value parameter replaces the former list without a second copy.
        _cardsIdToChoose = std::move(cardsIdToChoose);
    }
    Engine::Task<void> HandlePlayerRunAway();

    CardMonsterAnimationController* MonsterAnimation() const;
    const Storages::Datas::CardMonsterConfigData* MonsterConfig() const;
    MonsterDebuffController* DebuffController() const { return _monsterWidgets.DebuffController; }
    MonsterNextTurnController* NextTurnController() const { return _monsterWidgets.NextTurnController; }
    CardMonsterEscapeContainer* EscapeContainer() const { return _monsterWidgets.EscapeContainer; }
    MonsterAbilityController* AbilityController() const { return _abilityController.get(); }
    const MonsterWidgets& GetMonsterWidgets() const { return _monsterWidgets; }
    const std::string& Atk() const { return CurrentAtk; }
    const std::string& Def() const { return CurrentDef; }
    const std::string& GetCurrentHp() const { return CurrentHp; }
    const std::string& GetMaxHp() const { return MaxHp; }
    float HpFraction() const { return _hpFraction; }
    // The health bar's value is the only test of life.
    bool IsAlive() const { return _hpFraction > 0; }
    // Set up, alive and not running away: the only time damage counts.
    bool IsInBattle() const { return _isInBattle && IsAlive(); }

protected:
    // The monster's own death flow, after the death has been established.
    Engine::Task<void> RunMonsterDeathFlow();
    void SetHpFraction(float fraction);
    void StartDeathTest();

    // Writing to these strings does not by itself move _hpFraction, so IsAlive keeps its answer
    // until the fraction is set as well.
    std::string CurrentHp = "0";
    std::string MaxHp = "0";
    std::string CurrentAtk = "0";
    std::string CurrentDef = "0";
    MonsterSceneValues _values;

    IMonsterUi* UiManager = nullptr;
    IMonsterBattleContext* BattleContext = nullptr;
    IMonsterEffects* EffectsManager = nullptr;
    Cards::ILootDrop* DropManager = nullptr;
    IRoomPassage* RoomsManager = nullptr;
    ITutorialProgress* TutorialProgress = nullptr;

private:
    MonsterWidgets _monsterWidgets;
    std::unique_ptr<MonsterAbilityController> _abilityController;
    std::vector<int> _cardsIdToChoose;
    int _dropId = -1;
    // Starts full although CurrentHp starts at "0", so a card that has not been set up already
    // passes IsAlive. _isInBattle starts false and keeps IsInBattle false for it.
    float _hpFraction = 1;
    bool _isInBattle = false;
    Libraries::MonsterImagesLibrary* _monsterImagesLibrary = nullptr;
};

} // namespace Cindervault::GameLogic
