#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/signals/ScopedSubscription.h"
#include "game/data/CardEffectDatas.h"
#include "game/foundation/injection/ISceneInjectable.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{
class SignalBus;
}

namespace Cindervault::Libraries
{
class IconsLibrary;
}

namespace Cindervault::GameLogic
{

class CardMonster;
class IMonsterBattleContext;
class MonsterCardDebuffItem;
class MonsterDebuff;

// The timed effects on a monster card: creates them from debuff records, merges repeats of one kind, ticks
// them at each monster turn end, shows their icons and gives the monster's attack and defence after them.
class MonsterDebuffController : public Engine::Component, public Installers::ISceneInjectable
{
public:
    void Inject(Engine::Container& container) override;
    void SetServices(Engine::SignalBus* signalBus, const Libraries::IconsLibrary* iconsLibrary,
                     IMonsterBattleContext* battleContext);
    void SetDebuffItems(std::vector<MonsterCardDebuffItem*> items) { _debuffItems = std::move(items); }
    const std::vector<MonsterCardDebuffItem*>& DebuffItems() const { return _debuffItems; }
    void SetCardMonster(CardMonster* cardMonster) { _cardMonster = cardMonster; }

    void Initialize();
    void Reset();

    // None for a record outside the monster kinds.
    std::shared_ptr<MonsterDebuff>
    HandleDebuffData(CardMonster& cardMonster, std::shared_ptr<const Storages::Datas::CardDebuffData> data);
    void AddDebuff(std::shared_ptr<MonsterDebuff> debuff);
    void RemoveDebuff(const MonsterDebuff& debuff);
    const std::vector<std::shared_ptr<MonsterDebuff>>& GetAllDebuffs() const { return _monsterDebuffs; }
    bool HasDebuffs() const { return !_monsterDebuffs.empty(); }
    std::vector<MonsterDebuff*> GetStatDebuffsByType(GlobalEnums::DebuffType type) const;

    void OnMonsterTurnEnded();

    std::string GetAtkWithDecreaseDebuffs(const std::string& value) const;
    std::string HandleAtkWithIncreaseDebuffs(const std::string& value) const;
    std::string HandleMonsterAtk(const std::string& value) const;
    std::string GetDefWithDecreaseDebuffs(const std::string& value) const;
    std::string HandleDefWithIncreaseDebuffs(const std::string& value) const;
    std::string HandleMonsterDef(const std::string& value) const;

    // Counts the stat a debuff of this type changes to its value after every debuff.
    void ShowDebuffAnim(GlobalEnums::DebuffType type);
    std::optional<Engine::Sprite> GetDebuffSprite(GlobalEnums::DebuffType type) const;
    const Libraries::IconsLibrary* IconsLibrary() const { return _iconsLibrary; }

protected:
    void OnDestroy() override { _turnEndedSubscription.Reset(); }

private:
    std::string ApplyStatDebuffs(const std::string& value, GlobalEnums::DebuffType type,
                                 bool isIncrease) const;
    MonsterCardDebuffItem* TakeFreeItem() const;
    void HideAllItems();

    std::vector<MonsterCardDebuffItem*> _debuffItems;
    std::vector<std::shared_ptr<MonsterDebuff>> _monsterDebuffs;
    CardMonster* _cardMonster = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    const Libraries::IconsLibrary* _iconsLibrary = nullptr;
    IMonsterBattleContext* _battleContext = nullptr;
    Engine::ScopedSubscription _turnEndedSubscription;
};

} // namespace Cindervault::GameLogic
