/*
 * Keeps the debuffs active on one monster, ticks them at each monster turn end and works out the
 * monster's attack and defence under them. HandleDebuffData turns table data into a debuff object,
 * and AddDebuff then lists it with an icon or merges it into a listed one of the same type. A
 * debuff that ends calls back into RemoveDebuff, so the list can change in the middle of a tick;
 * loops and merges therefore hold their own shared pointers. Initialize starts listening for turn
 * ends, and Reset drops both the subscription and the debuffs.
 */
#include "game/battle/monsters/MonsterDebuffController.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "game/battle/monsters/CardMonster.h"
#include "game/battle/monsters/CardMonsterAnimationController.h"
#include "game/battle/monsters/IMonsterBattleContext.h"
#include "game/battle/monsters/MonsterCardDebuffItem.h"
#include "game/battle/monsters/MonsterDebuffStatDecrease.h"
#include "game/battle/monsters/MonsterDebuffStatIncrease.h"
#include "game/battle/monsters/MonsterDebuffTakeDamage.h"
#include "game/battle/monsters/MonsterDebuffTakeModifiedDamage.h"
#include "game/data/libraries/IconsLibrary.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/EnumReflection.h"
#include "game/foundation/signals/BattleSignals.h"

#include <charconv>
#include <cmath>

namespace Cindervault::GameLogic
{

using Utils::BalanceConverterExtensions;
using DebuffType = GlobalEnums::DebuffType;

namespace
{

// The whole text must be a number: "20" gives 20, while "20%" or an empty text gives nothing, so
// that a half-read value is never applied.
std::optional<float> ReadPercent(const std::string& text)
{
    float value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

} // namespace

void MonsterDebuffController::Inject(Engine::Container& container)
{
    SetServices(container.TryResolve<Engine::SignalBus>(), container.TryResolve<Libraries::IconsLibrary>(),
                container.TryResolve<IMonsterBattleContext>());
}

// Each service may be null. Without the bus no turn end arrives, without the library there are no
// sprites, and without the battle context the hero's attack counts as "0".
void MonsterDebuffController::SetServices(Engine::SignalBus* signalBus,
                                          const Libraries::IconsLibrary* iconsLibrary,
                                          IMonsterBattleContext* battleContext)
{
    _signalBus = signalBus;
    _iconsLibrary = iconsLibrary;
    _battleContext = battleContext;
}

void MonsterDebuffController::Initialize()
{
    HideAllItems();
    // A monster set up twice without a reset must hear each turn end once.
    _turnEndedSubscription.Reset();
    // The callback holds this, so the subscription is kept in a member that ends it with the
    // controller at the latest.
    if (_signalBus)
        _turnEndedSubscription =
            _signalBus->SubscribeScoped<GameEvents::MonsterTurnEndedSignal>([this] { OnMonsterTurnEnded(); });
}

void MonsterDebuffController::Reset()
{
    HideAllItems();
    // A tick already under way (the one that killed the monster) finds its debuff ended.
    for (const auto& debuff : _monsterDebuffs)
        debuff->Release();
    // Release has already cut each debuff's links to its icon and to this controller, so one still
    // held by a running tick cannot reach back here.
    _monsterDebuffs.clear();
    _turnEndedSubscription.Reset();
}

void MonsterDebuffController::HideAllItems()
{
    for (MonsterCardDebuffItem* item : _debuffItems)
        if (item)
            item->HideImmediately();
}

// Only makes the debuff; AddDebuff puts it into effect. The result is null for missing data, an
// unhandled type or a missing modifier, and AddDebuff ignores null.
std::shared_ptr<MonsterDebuff>
MonsterDebuffController::HandleDebuffData(CardMonster& cardMonster,
                                          std::shared_ptr<const Storages::Datas::CardDebuffData> data)
{
    if (!data)
        return nullptr;
    switch (data->debuff_type)
    {
    case DebuffType::MonsterTakeDamage:
        return std::make_shared<MonsterDebuffTakeDamage>(data, cardMonster, data->debuff_value);
    case DebuffType::MonsterAtkDecrease:
    case DebuffType::MonsterDefDecrease:
        return std::make_shared<MonsterDebuffStatDecrease>(data);
    case DebuffType::MonsterBurning:
    case DebuffType::MonsterPoisoned:
    case DebuffType::MonsterStunned:
    {
        // The cast shares ownership with data, so the modified row lives as long as the debuff
        // that holds it.
        auto modified = std::dynamic_pointer_cast<const Storages::Datas::CardModifiedDebuffData>(data);
        if (!modified)
        {
            // Without its modifier the damage would be a guess; the debuff is left out.
            Engine::Log::Warning("[MonsterDebuffController] {} carries no damage modifier; not applied",
                                 GlobalEnums::ToString(data->debuff_type));
            return nullptr;
        }
        // The hero's attack is read here, when the debuff is made, and not by this controller at
        // each tick.
        const std::string atk = _battleContext ? _battleContext->GetPlayerGeneralAtk() : std::string("0");
        return std::make_shared<MonsterDebuffTakeModifiedDamage>(modified, cardMonster, atk);
    }
    case DebuffType::MonsterDefence:
    case DebuffType::MonsterBuff:
        return std::make_shared<MonsterDebuffStatIncrease>(data);
    default:
        return nullptr;
    }
}

void MonsterDebuffController::AddDebuff(std::shared_ptr<MonsterDebuff> debuff)
{
    if (!debuff)
        return;
    for (const auto& active : _monsterDebuffs)
    {
        if (active->DebuffType() != debuff->DebuffType())
            continue;
        // Kept alive through its own tick, which may remove it from the list.
        const std::shared_ptr<MonsterDebuff> keep = active;
        // The turns add up and the new object is dropped without an icon. With 2 turns left and a
        // repeat of 3 the count becomes 5; a damage kind then ticks at once and stands at 4.
        keep->AddDebuffTurnsLeft(debuff->CurDebuffTurnsLeft());
        if (keep->IsDamageKind())
            keep->UpdateDebuff();
        return;
    }
    // Listed before Initialize, so any stat worked out through this controller during Initialize
    // already counts the new debuff.
    _monsterDebuffs.push_back(debuff);
    MonsterCardDebuffItem* item = TakeFreeItem();
    debuff->Initialize(*this, item);
}

// An icon still fading out is active and so not free yet. With none free the result is null, and
// the debuff runs without an icon.
MonsterCardDebuffItem* MonsterDebuffController::TakeFreeItem() const
{
    for (MonsterCardDebuffItem* item : _debuffItems)
        if (item && item->IsFree() && !item->IsShown())
        {
            // Placed after the icons already shown.
            item->Object().SetAsLastSibling();
            return item;
        }
    return nullptr;
}

// Matches by address, not by type. This destroys the debuff unless someone else holds it, so a
// caller that goes on using it needs its own shared pointer.
void MonsterDebuffController::RemoveDebuff(const MonsterDebuff& debuff)
{
    std::erase_if(_monsterDebuffs, [&debuff](const auto& listed) { return listed.get() == &debuff; });
}

// The pointers do not own the debuffs and hold only until the list next changes.
std::vector<MonsterDebuff*> MonsterDebuffController::GetStatDebuffsByType(DebuffType type) const
{
    std::vector<MonsterDebuff*> found;
    for (const auto& debuff : _monsterDebuffs)
        if (debuff->DebuffType() == type)
            found.push_back(debuff.get());
    return found;
}

void MonsterDebuffController::OnMonsterTurnEnded()
{
    // A tick may end debuffs or, through a death, empty the list.
    const std::vector<std::shared_ptr<MonsterDebuff>> debuffs = _monsterDebuffs;
    // A debuff ended earlier in this loop is inactive and returns at once. One added during the
    // loop is not in the copy and waits for the next turn end.
    for (const auto& debuff : debuffs)
        debuff->UpdateDebuff();
}

// Takes the listed percent of value and adds it to value, or subtracts it for a decrease. With 20
// percent, "100" gives a change of 20, so "120" or "80". The number and its suffix are split
// first, so the percent works on the bare number and the suffix is put back on the change.
std::string MonsterDebuffController::ApplyStatDebuffs(const std::string& value, DebuffType type,
                                                      bool isIncrease) const
{
    bool any = false;
    const std::string suffix = BalanceConverterExtensions::GetNumberPrefix(value);
    double x = BalanceConverterExtensions::GetNumberValue(value);
    for (MonsterDebuff* debuff : GetStatDebuffsByType(type))
    {
        const bool isKind = isIncrease ? dynamic_cast<MonsterDebuffStatIncrease*>(debuff) != nullptr
                                       : dynamic_cast<MonsterDebuffStatDecrease*>(debuff) != nullptr;
        // The type alone is not enough: the object must also be of the class that matches the
        // direction.
        if (!isKind)
            continue;
        const std::optional<float> percent = ReadPercent(debuff->DebuffData().debuff_value);
        if (!percent)
            continue;
        any = true;
        // The factors multiply rather than add up, but AddDebuff merges repeats, so a type is
        // listed once at most.
        x = x * static_cast<double>(*percent / 100.0f);
    }
    // With nothing to apply, the text goes back exactly as it came, without being parsed and
    // formatted again.
    if (!any)
        return value;
    // The percents are single precision: keep the digits they carry, so 20 % of "100" takes "20", not
    // "20.0000002980232".
    if (x != 0 && std::isfinite(x))
    {
        // Keeps seven significant digits. For 20.0000002980232 the log's floor is 1, so the scale
        // is 10 to the 5th and rounding gives exactly 20. Zero is kept out above because it has no
        // logarithm.
        const double scale = std::pow(10.0, 6 - static_cast<int>(std::floor(std::log10(std::fabs(x)))));
        x = std::round(x * scale) / scale;
    }
    const std::string change =
        BalanceConverterExtensions::CheckPrefix(BalanceConverterExtensions::FormatNumber(x) + suffix);
    return BalanceConverterExtensions::ChangeNumberWithPrefix(value, (isIncrease ? "" : "-") + change);
}

std::string MonsterDebuffController::GetAtkWithDecreaseDebuffs(const std::string& value) const
{
    return ApplyStatDebuffs(value, DebuffType::MonsterAtkDecrease, false);
}

std::string MonsterDebuffController::HandleAtkWithIncreaseDebuffs(const std::string& value) const
{
    return ApplyStatDebuffs(value, DebuffType::MonsterBuff, true);
}

// The decrease comes first and the increase is taken from what is left: "100" with 20 percent off
// is 80, and 50 percent on top gives 120, not 130.
std::string MonsterDebuffController::HandleMonsterAtk(const std::string& value) const
{
    return HandleAtkWithIncreaseDebuffs(GetAtkWithDecreaseDebuffs(value));
}

std::string MonsterDebuffController::GetDefWithDecreaseDebuffs(const std::string& value) const
{
    return ApplyStatDebuffs(value, DebuffType::MonsterDefDecrease, false);
}

std::string MonsterDebuffController::HandleDefWithIncreaseDebuffs(const std::string& value) const
{
    return ApplyStatDebuffs(value, DebuffType::MonsterDefence, true);
}

// Follows the same order as the attack, decrease before increase, so both stats react alike.
std::string MonsterDebuffController::HandleMonsterDef(const std::string& value) const
{
    return HandleDefWithIncreaseDebuffs(GetDefWithDecreaseDebuffs(value));
}

// Plays the stat change with the value worked out afresh from the list, so the list must be up to
// date before the call. Types that change neither attack nor defence play nothing.
void MonsterDebuffController::ShowDebuffAnim(DebuffType type)
{
    if (!_cardMonster || !_cardMonster->MonsterAnimation())
        return;
    CardMonsterAnimationController& animation = *_cardMonster->MonsterAnimation();
    if (type == DebuffType::MonsterDefDecrease || type == DebuffType::MonsterDefence)
        animation.PlaySimpleStatChangeAnim(GlobalEnums::GeneralStatType::Defence,
                                           HandleMonsterDef(_cardMonster->Def()));
    else if (type == DebuffType::MonsterAtkDecrease || type == DebuffType::MonsterBuff)
        animation.PlaySimpleStatChangeAnim(GlobalEnums::GeneralStatType::Attack,
                                           HandleMonsterAtk(_cardMonster->Atk()));
}

// May give nothing, without a library for one; the icon then keeps the picture it had and still
// shows its turns.
std::optional<Engine::Sprite> MonsterDebuffController::GetDebuffSprite(DebuffType type) const
{
    return _iconsLibrary ? _iconsLibrary->DebuffsImages.Get(type) : std::nullopt;
}

} // namespace Cindervault::GameLogic
