"""The hero's tables: levels, stats, perks, ultimates, combo tiers, and the "General" tuning values."""
from . import balance as B
from . import enums as E
from . import ids as I
from .numbers import big


def build_levels(ctx):
    for level in range(1, B.MAX_HERO_LEVEL + 1):
        u = B.scale(level)
        # The last row cannot be left: there is no level above it.
        threshold = B.exp_threshold(level) if level < B.MAX_HERO_LEVEL else 2147483647
        ctx.add("PlayerProfileLevel", {
            "level": level, "exp": threshold, "hp": big(B.HERO_HP * u), "mp": str(B.hero_mp(level)),
            "ep": str(B.hero_ep(level)), "atk": big(B.HERO_ATK * u), "def": big(B.HERO_DEF * u),
            "timeToMaxHp": 600, "timeToMaxMp": 300, "timeToMaxEp": 300,
            "reward_drop_id": I.level_reward_drop(level)})


STAT_LEVELS = 20


def stat_cost(level):
    """Level points to raise a stat to `level`: one for the first four levels, then one more every four."""
    return (level + 3) // 4


def _stat_value(stat, level):
    if level == 0:
        return "0"
    # Flat bonuses are sized for the hero level at which a steady spender reaches that stat level.
    expected = 1 + 4 * level
    if stat == "Health":
        return big(0.12 * B.HERO_HP * B.scale(expected))
    if stat in ("OneHanded", "TwoHanded", "Archery", "MagicWeapon"):
        return big(0.15 * B.HERO_ATK * B.scale(expected))
    if stat in ("Intelligence", "Stamina"):
        return str(2 * level)
    return {"Dexterity": str(1.5 * level).rstrip("0").rstrip("."), "Accuracy": str(level),
            "Stealth": str(2 * level)}[stat]


PERCENT_STATS = {"Dexterity", "Accuracy", "Stealth"}


def build_stats(ctx):
    for stat in E.ENUMS["PlayerStatType"]:
        if stat == "None":
            continue
        for level in range(0, STAT_LEVELS + 1):
            ctx.add("PlayerStats", {"stat_level": level, "stat_type": E.ENUMS["PlayerStatType"][stat],
                                    "points_required": 0 if level == 0 else stat_cost(level),
                                    "stat_value": _stat_value(stat, level),
                                    "is_percent_value": stat in PERCENT_STATS})


PERKS = {
    "DivineBlessing": (30, True), "HeavyWeight": (3, False), "Stocktaking": (2, False), "Genius": (10, False),
    "Explorer": (25, True), "Pyromaniac": (30, True), "DiamondSkeleton": (-15, True), "Junkie": (40, True),
    "KissOfDeath": (50, True), "Miser": (15, True),
}


def build_perks(ctx):
    for perk, (value, percent) in PERKS.items():
        ctx.add("PlayerPerks", {"perk_type": E.ENUMS["PlayerPerkType"][perk], "perk_value": value,
                                "is_percent_value": percent})


ULTIMATES = {
    # class: (duration s, high, mid, low, step, boss step)
    "Base": (6, [3.0, 4.0], [2.0, 2.5], [1.0, 1.5], 0.2, 0.12),
    "Knight": (6, [3.5, 4.5], [2.2, 2.8], [1.2, 1.6], 0.18, 0.1),
    "Archer": (5, [4.0, 5.0], [2.5, 3.0], [1.0, 1.5], 0.2, 0.12),
    "Wizard": (7, [3.0, 5.0], [2.0, 3.0], [1.0, 2.0], 0.16, 0.1),
}


def build_ultimates(ctx):
    for cls, (duration, high, mid, low, step, boss_step) in ULTIMATES.items():
        ctx.add("PlayerUltimates", {"player_class_type": E.ENUMS["PlayerClassType"][cls],
                                    "ultimate_duration": duration, "ultimate_value_high": high,
                                    "ultimate_value_mid": mid, "ultimate_value_low": low,
                                    "ultimate_progress_step": step, "ultimate_progress_step_boss": boss_step,
                                    "ultimate_value_modifier_boss": [0.6, 0.5, 0.4]})


COMBO = [(1, 1.0, 3.0, "Default"), (3, 1.2, 2.5, "Good"), (6, 1.5, 2.0, "Excellent"), (10, 2.0, 1.5, "Impressive")]


def build_combo(ctx):
    for count, value, reset, kind in COMBO:
        ctx.add("Combo", {"combo_count": count, "combo_value": value, "reset_combo_time": reset,
                          "combo_type": E.ENUMS["ComboType"][kind]})


# Where each value is read, for the report and for maintainers looking for the rule behind a number.
GENERAL = [
    ("battle_start_mp_refill_percent", "60", "battle cards panel, battle start: share of missing mana refilled"),
    ("battle_start_ep_refill_percent", "60", "battle cards panel, battle start: share of missing energy refilled"),
    ("turn_mp_refill_percent", "25", "attribute manager, each monster turn end"),
    ("turn_ep_refill_percent", "35", "attribute manager, each monster turn end"),
    ("player_backpack_cards_count", "6", "card collections, first start"),
    ("player_pouch_cards_count", "4", "card collections, first start"),
    ("player_memory_cards_count", "4", "card collections, first start"),
    ("player_first_perk_unlock_level", "5", "perks manager"),
    ("player_second_perk_unlock_level", "10", "perks manager"),
    ("player_third_perk_unlock_level", "15", "perks manager"),
    ("player_perk_unlock_step", "10", "perks manager"),
    ("altar_min_gold_price", "50", "altar window, lowest gold price"),
    ("altar_min_crystals_price", "3", "altar window, lowest crystal price"),
    ("altar_hp_gold_price_coef", "300", "altar window, health altar: gold per 100 health"),
    ("altar_mp_gold_price_coef", "1500", "altar window, mana altar"),
    ("altar_ep_gold_price_coef", "1500", "altar window, energy altar"),
    ("altar_hp_crystals_price_coef", "0.05", "altar window, health altar"),
    ("altar_mp_crystals_price_coef", "1", "altar window, mana altar"),
    ("altar_ep_crystals_price_coef", "1", "altar window, energy altar"),
    ("campfire_time_to_full_stats_refill", "60", "campfire window, seconds from empty to full"),
    ("player_revive_attempts", "1", "death window"),
    ("rate_us_reward_amount", "500", "settings window, gold"),
    ("crystals_exchange_rate", "50", "gold purchase window, gold per crystal"),
    ("player_default_crit_chance", "5", "crit and miss bookkeeping, percent"),
    ("player_default_crit_value", "1.5", "crit and miss bookkeeping, damage factor"),
    ("player_default_miss_chance", "5", "crit and miss bookkeeping, percent"),
    ("player_default_dodge_chance", "3", "crit and miss bookkeeping, percent"),
    ("tcg_update_reward_crystals_amount", "50", "loading screen, earlier card-game reward"),
    ("welcome_back_reward_gold_amount", "1000", "loading screen, welcome-back reward"),
    ("welcome_back_reward_crystals_amount", "25", "loading screen, welcome-back reward"),
]


def build_general(ctx):
    for key, value, _ in GENERAL:
        ctx.add("General", {"key": key, "value": value})
