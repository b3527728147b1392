#pragma once

#include "game/data/CardEffectDatas.h"

#include <memory>

namespace Cindervault::GameLogic
{

class MonsterCardDebuffItem;
class MonsterDebuffController;

// A timed effect on a monster: counts its turns down at each monster turn end and shows them on its icon.
class MonsterDebuff
{
public:
    explicit MonsterDebuff(std::shared_ptr<const Storages::Datas::CardDebuffData> debuffData);
    virtual ~MonsterDebuff() = default;
    MonsterDebuff(const MonsterDebuff&) = delete;
    MonsterDebuff& operator=(const MonsterDebuff&) = delete;

    virtual void Initialize(MonsterDebuffController& controller, MonsterCardDebuffItem* item);
    virtual void UpdateDebuff();
    virtual void ProcessDebuff() {}
    virtual void Deactivate();

    void AddDebuffTurnsLeft(int turns);
    // Ends the debuff without touching its icon or its controller, which are being reset.
    void Release();
    // Damage over time ticks at once when a repeat of it is merged in.
    virtual bool IsDamageKind() const { return false; }

    const Storages::Datas::CardDebuffData& DebuffData() const { return *_debuffData; }
    GlobalEnums::DebuffType DebuffType() const { return _debuffData->debuff_type; }
    int CurDebuffTurnsLeft() const { return _curDebuffTurnsLeft; }
    void SetCurDebuffTurnsLeft(int turns) { _curDebuffTurnsLeft = turns; }
    MonsterCardDebuffItem* DebuffItem() const { return _debuffItem; }
    MonsterDebuffController* DebuffController() const { return _debuffController; }
    bool IsActive() const { return _isActive; }

protected:
    void ShowIcon();

    MonsterDebuffController* _debuffController = nullptr;
    MonsterCardDebuffItem* _debuffItem = nullptr;

private:
    std::shared_ptr<const Storages::Datas::CardDebuffData> _debuffData;
    int _curDebuffTurnsLeft = 0;
    bool _isActive = false;
};

} // namespace Cindervault::GameLogic
