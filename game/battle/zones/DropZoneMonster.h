#pragma once

#include "game/battle/IMonsterTarget.h"
#include "game/battle/zones/DropZoneController.h"

#include <vector>

namespace Engine
{
class Image;
}

namespace Cindervault::GameLogic::Effects
{
class EffectsManager;
}

namespace Cindervault::GameLogic::Player
{
class PlayerPerksManager;
}

namespace Cindervault::GameLogic
{

class CardMonster;
class MonsterDebuffController;

// Lies over the monster card: a battle card, a poison or a damage spell dropped on it acts on the monster.
// Registered exactly while the monster card is shown; its hit area catches the pointer only while a card it
// can use is dragged and its monster is alive.
class DropZoneMonster : public DropZoneController, public IMonsterTarget
{
public:
    struct Parts
    {
        CardMonster* Monster = nullptr;
        MonsterDebuffController* DebuffController = nullptr;
        Engine::Image* DropZoneImage = nullptr;
        std::vector<GlobalEnums::CardPotionType> SupportedPotions{GlobalEnums::CardPotionType::Poison};
        std::vector<GlobalEnums::CardSpellType> SupportedSpells{GlobalEnums::CardSpellType::Damage};
    };

    DropZoneMonster(Settings settings, Parts parts) : DropZoneController(std::move(settings)), _parts(parts)
    {
        SetHitAreaImage(_parts.DropZoneImage);
    }

    // The zone over the whole card, above its face, with a clear hit area.
    static DropZoneMonster& Build(Engine::GameObject& cardRoot, CardMonster& monster,
                                  MonsterDebuffController* debuffController);

    void Inject(Engine::Container& container) override;

    bool IsNeedHandleDrag(const Cards::CardBase* card) const;
    void ChangeForceLock(bool isLocked) { _isForceLocked = isLocked; }
    bool IsForceLocked() const { return _isForceLocked; }

    void OnDrop(Engine::PointerEventData& eventData) override;

    // The monster as the played cards see it.
    void ApplyHpChange(const std::string& damage, GlobalEnums::EffectType effectType,
                       Engine::Vec2 effectPosition, float delay) override;
    void AddDebuff(const std::shared_ptr<const Storages::Datas::CardDebuffData>& debuffData) override;
    bool IsAlive() const override;
    const Engine::RectTransform& HitArea() const override;
    std::uint64_t Appearance() const override { return _appearance; }
    std::weak_ptr<const void> TargetLifetime() const override { return LifetimeToken(); }

protected:
    bool RegistersItself() const override { return false; }
    void SetUpZone() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCardBeginDrag(const GameEvents::CardBeginDragSignal& signal) override;
    void OnCardEndDrag() override;

private:
    Parts _parts;
    bool _isForceLocked = false;
    bool _isRegistered = false;
    std::uint64_t _appearance = 0;
    Effects::EffectsManager* _effectsManager = nullptr;
    Player::PlayerPerksManager* _perksManager = nullptr;
};

} // namespace Cindervault::GameLogic
