"""The tuning curves every table is computed from.

Everything that grows with the hero grows by GROWTH per level, so a monster, a sword or a potion of
level L keeps the same weight against a hero of level L at any depth. Rebalance here first; the
builders only multiply these curves by per-card factors.
"""

GROWTH = 1.1267          # per hero level; level 99 is about 120 000 times level 1
MAX_HERO_LEVEL = 100

# Hero base values at level 1 (before equipment, stats and altars).
HERO_HP = 100.0
HERO_ATK = 10.0
HERO_DEF = 3.0
HERO_MP = 12.0           # mana and energy grow slowly and stay small whole numbers
HERO_MP_PER_LEVEL = 0.25
HERO_EP = 14.0
HERO_EP_PER_LEVEL = 0.3

# Experience to leave level L is EXP_FIRST * EXP_GROWTH^(L-1); the table holds running totals.
EXP_FIRST = 40           # below 50 so the onboarding's 50 experience raises a fresh hero
EXP_GROWTH = 1.085

# Equipment at its own level, before rarity and grip.
WEAPON_ATK = 6.0
TWO_HANDED_FACTOR = 1.6
ARMOR_DEF = 0.6          # per piece; eight pieces add 4.8 to the hero's 3
ARMOR_HP = 4.0
RARITY_FACTOR = {1: 1.0, 2: 1.2, 3: 1.5, 4: 2.0}
WEAPON_PRICE = 25.0
ARMOR_PRICE = 18.0

# Monsters at their level: a fully geared hero of the same level deals about 14 per attack card
# and takes about 9 per monster attack. With the per-turn refill (player.py's General values) and the
# battle cards' costs (memory.py) a turn pays for three to five cards, so an ordinary fight lasts two or
# three turns; a boss lasts five to eight and, fought without potions or the ultimate, wins about half
# the time. `generate.py --report` plays the fights by these rules.
MONSTER_HP = 62.0
MONSTER_ATK = 15.0
MONSTER_DEF = 2.5
BOSS_HP_FACTOR = 1.25
BOSS_ATK_FACTOR = 1.6
BOSS_DEF_FACTOR = 1.0
# Past the middle of the game the hero's gear falls behind the curve (equipment only every fifth level, mostly
# common, the pieces never all worn), so deeper creatures and bosses hit and last a little less than the curve:
# nothing changes up to LATE_FROM, the drops are whole at LATE_TO.
LATE_FROM, LATE_TO = 20, 45
LATE_ATK_DROP = 0.3
LATE_HP_DROP = 0.3
# Ordinary creatures lose a little more (bosses keep theirs): the bot's late fights lasted 3.4-3.8 turns and
# cost 28-38 % of the hero's health, where the early levels' cost 17-20 %.
LATE_CREATURE_ATK_DROP = 0.3
LATE_CREATURE_HP_DROP = 0.18


def late_share(level):
    return min(max((level - LATE_FROM) / (LATE_TO - LATE_FROM), 0.0), 1.0)


# Bosses after the first meet a hero with a weapon and armour: they hit harder and last longer.
GEARED_BOSS_HP = 1.7
GEARED_BOSS_ATK = 1.3

# Loot at the source's level.
GOLD_PER_MONSTER = (6.0, 10.0)
EXP_PER_MONSTER = 0.55    # share of the experience needed to leave that level
EXP_PER_BOSS = 1.6
JUNK_PRICE = 4.0
POTION_HEAL = 40.0
POTION_PRICE = 8.0
SPELL_DAMAGE = 30.0
SPELL_HEAL = 45.0


def scale(level):
    """The growth factor of a level: 1 at level 1."""
    return GROWTH ** (max(level, 1) - 1)


def exp_to_leave(level):
    return round(EXP_FIRST * EXP_GROWTH ** (level - 1))


def exp_threshold(level):
    """Cumulative experience at which the hero leaves `level`."""
    return sum(exp_to_leave(k) for k in range(1, level + 1))


def hero_mp(level):
    return int(HERO_MP + HERO_MP_PER_LEVEL * (level - 1))


def hero_ep(level):
    return int(HERO_EP + HERO_EP_PER_LEVEL * (level - 1))


# What the altars add to the mana and energy pools once the hero has passed them (each altar raises its
# maximum by 15 % a visit; a random altar is mana or energy two times in three): the mana altar of the second
# level, the energy altar of the third, the random ones of the fourth and the sixth, each visited once.
ALTAR_POOL_GAIN = [(12, 0.07), (19, 0.08), (26, 0.05), (43, 0.05)]


def altar_pool_factor(level):
    factor = 1.0
    for passed_at, gain in ALTAR_POOL_GAIN:
        if level > passed_at:
            factor *= 1 + gain
    return factor


# Equipment, spells and junk exist at these levels; drops and shops pick among them.
TIERS = [1] + list(range(5, MAX_HERO_LEVEL + 1, 5))


def tier_at_or_below(level):
    return max(t for t in TIERS if t <= max(level, 1))
