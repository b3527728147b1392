"""A fight played by the game's own rules on the generated tables, for the balance report.

What the battle does each round, as the game runs it: at the player's turn start mana and energy gain the
"battle start" share of what is missing and three cards are drawn; a played card is replaced from the draw
pile (the discard pile shuffled back in when it runs out); the turn ends when nothing in the hand can be paid
for, and the hand goes to the discard pile. The monster then moves (an attack in about six moves of ten; a
guard, a battle cry or a pause otherwise); when its move ends, mana and energy gain the "turn" share of what is
missing and the restorative cards' gains arrive. A blow deals attack times the card's factor less the target's
defence. The player picks cards as the autoplay bot does: the affordable card with the best expected damage,
weakening and strengthening cards when nothing hits, restoratives last.
"""
import json
import random

from . import balance as B
from .numbers import parse

HEALTH, MANA, ENERGY = 1, 2, 3
ATTACK, DEFENCE, BUFF, DEBUFF, RESTORATIVE = 1, 2, 3, 4, 5
PLAYER_DEFENCE, PLAYER_BUFF = 6, 7
ATK_DOWN, DEF_DOWN, BURNING, POISONED, STUNNED = 10002, 10003, 10004, 10005, 10006
# What a monster's attack may leave on the hero: less attack, less defence, a bleeding wound.
DIZZINESS, GUT_PUNCH, BLEEDING = 1, 2, 4

# The monster's move weights (assets/scene/monsters.json): a non-attack move never follows itself.
MOVES = [("Attack", 60), ("Defence", 15), ("Buff", 15), ("Pause", 10)]
MONSTER_STAT_UP = 0.175      # the middle of the 10-25 % a guard or a battle cry adds
MONSTER_STAT_TURNS = 2.5

# The ultimate: each attack card played on a monster charges it by the class's step (a smaller one against a
# boss); charged, it is started at once and its mini-game multiplies the hero's attack into a blow that no
# defence stops. The factors are what the bot's plays of the mini-games give on average.
ULTIMATE_FACTOR = 5.0
ULTIMATE_FACTOR_BOSS = 1.5

# How far behind the hero's level the cards of a grown deck are, in turn (see Rules.grown_deck).
LAG = (0, 5, 12)

# The deck a hero leaves the tutorials with (the bot's start past the tutorials uses the same).
STARTING_DECK = [1, 1, 11, 11, 12, 33, 33, 26]


class Card:
    def __init__(self, row):
        self.id = row["id"]
        self.subtype = row["memory_subtype"]
        self.chance = row["trigger_chance"] / 100.0
        self.info = json.loads(row["memory_info"])
        self.costs = [(c["attribute_type"], parse(c["attribute_value"])) for c in row["cost_info"]]


class Hero:
    def __init__(self, level, weapon_atk=0.0, armour_def=0.0, armour_hp=0.0, levels=None):
        row = levels[level] if levels else None
        u = B.scale(level)
        self.atk = (parse(row["atk"]) if row else B.HERO_ATK * u) + weapon_atk
        self.df = (parse(row["def"]) if row else B.HERO_DEF * u) + armour_def
        self.max_hp = (parse(row["hp"]) if row else B.HERO_HP * u) + armour_hp
        self.max_mp = float(row["mp"]) if row else B.hero_mp(level)
        self.max_ep = float(row["ep"]) if row else B.hero_ep(level)


def general(ctx, key):
    return float(next(r["value"] for r in ctx.rows("General") if r["key"] == key))


class Rules:
    def __init__(self, ctx):
        self.start_mp = general(ctx, "battle_start_mp_refill_percent") / 100.0
        self.start_ep = general(ctx, "battle_start_ep_refill_percent") / 100.0
        self.turn_mp = general(ctx, "turn_mp_refill_percent") / 100.0
        self.turn_ep = general(ctx, "turn_ep_refill_percent") / 100.0
        base = next(r for r in ctx.rows("PlayerUltimates") if r["player_class_type"] == 1)
        self.ultimate_step = base["ultimate_progress_step"]
        self.ultimate_step_boss = base["ultimate_progress_step_boss"]
        self.cards = {}
        for r in ctx.rows("Cards_Memory"):
            self.cards.setdefault(r["level"], {})[r["chain_id"]] = Card(r)

    def deck(self, chains, band):
        bands = sorted(b for b in self.cards if b <= max(band, 1)) or [min(self.cards)]
        return [self.cards[bands[-1]][c] for c in chains]

    def grown_deck(self, chains, level):
        """The deck a hero of `level` holds: the card-choice window offers cards of his band and each pick
        replaces the older card of its chain, so a deck spreads over the bands he has passed (the bot's decks:
        about a third of the hero's band, a third five levels back, a third older)."""
        return [self.deck([c], level - LAG[i % len(LAG)])[0] for i, c in enumerate(chains)]


def _refill(value, maximum, share):
    return value + (maximum - value) * share if value < maximum else value


class Fight:
    """One fight; `mp`, `ep` and `hp` carry what the hero brings in and what he leaves with."""

    def __init__(self, rules, hero, deck, monster, rng, mp, ep, hp, max_turns=40, ultimate=None, boss=False):
        self.r, self.h, self.rng = rules, hero, rng
        self.deck = list(deck)
        self.m_atk, self.m_df, self.m_hp = (parse(monster["atk"]), parse(monster["def"]), parse(monster["hp"]))
        self.abilities = [(a["debuff_type"], parse(a["debuff_value"]), a["debuff_duration"], a["debuff_chance"] / 100.0)
                          for a in monster.get("abilities", [])]
        self.wounds = []          # (kind, value, turns left): the monster's abilities on the hero
        self.mp, self.ep, self.hp = mp, ep, hp
        self.max_turns = max_turns
        self.turns = self.cards = 0
        self.buffs = []           # (kind, value, turns left)
        self.debuffs = []
        self.gain = {MANA: 0.0, ENERGY: 0.0, HEALTH: 0.0}
        self.last_move = None
        self.won = False
        # Charge carried from fight to fight; None when the hero does without the ultimate.
        self.ultimate = ultimate
        self.boss = boss

    def _sum(self, items, kind):
        return sum(v for k, v, _ in items if k == kind)

    def _affordable(self, card):
        pools = {HEALTH: self.hp, MANA: self.mp, ENERGY: self.ep}
        if card.subtype == RESTORATIVE:
            return all(pools[a] >= -v for a, v in card.costs if v < 0)
        return all(pools[a] >= v for a, v in card.costs)

    def _hit(self, factor):
        atk = max(self.h.atk - self._sum(self.wounds, DIZZINESS), 0.0) * (1 + self._sum(self.buffs, PLAYER_BUFF) / 100.0)
        df = self.m_df * max(0.0, 1 - self._sum(self.debuffs, DEF_DOWN) / 100.0)
        return max(atk * factor - df, 0.0)

    def _score(self, card):
        info = card.info
        if card.subtype == ATTACK:
            if "damage_value" in info:
                return info["attacks_count"] * max(parse(info["damage_value"]) - self.m_df, 0) * card.chance
            return info["attacks_count"] * info["damage_modifier"] * self.h.atk * card.chance
        if card.subtype == RESTORATIVE:
            return self.h.atk * 3 if self.hp < 0.35 * self.h.max_hp else 0.01
        if "equipment_type" in info:
            return 0.0            # junk to throw is not modelled: the bot seldom holds any
        return self.h.atk * 0.5 * card.chance

    def _play(self, card):
        for a, v in card.costs:
            if card.subtype == RESTORATIVE and v > 0:
                self.gain[a] += v
                continue
            take = -v if card.subtype == RESTORATIVE else v
            if a == MANA:
                self.mp -= take
            elif a == ENERGY:
                self.ep -= take
            else:
                self.hp -= take
        self.cards += 1
        if self.rng.random() >= card.chance or card.subtype == RESTORATIVE:
            return
        info = card.info
        if card.subtype == ATTACK:
            if "damage_value" in info:
                self.m_hp -= info["attacks_count"] * max(parse(info["damage_value"]) - self.m_df, 0)
            else:
                self.m_hp -= info["attacks_count"] * self._hit(info["damage_modifier"])
        elif "player_buff_data" in info:
            d = info["player_buff_data"]
            self.buffs.append((d["debuff_type"], float(d["debuff_value"]), d["debuff_duration"]))
        elif "debuff_data" in info and "equipment_type" not in info:
            d = info["debuff_data"]
            value = float(d.get("damage_modifier", d["debuff_value"]))
            self.debuffs.append((d["debuff_type"], value, d["debuff_duration"]))

    def _player_turn(self):
        self.mp = _refill(self.mp, self.h.max_mp, self.r.start_mp)
        self.ep = _refill(self.ep, self.h.max_ep, self.r.start_ep)
        hand = [self._draw() for _ in range(3)]
        hand = [c for c in hand if c]
        while self.m_hp > 0:
            options = [c for c in hand if self._affordable(c) and self._score(c) > 0]
            if not options:
                break
            if self.ultimate is not None and self.ultimate >= 1:
                self.ultimate = 0.0
                self.m_hp -= self.h.atk * (ULTIMATE_FACTOR_BOSS if self.boss else ULTIMATE_FACTOR)
                if self.m_hp <= 0:
                    break
            best = max(options, key=self._score)
            hand.remove(best)
            self._play(best)
            if self.ultimate is not None and best.subtype == ATTACK:
                self.ultimate += self.r.ultimate_step_boss if self.boss else self.r.ultimate_step
            self.discard.append(best)
            drawn = self._draw()
            if drawn:
                hand.append(drawn)
        self.discard.extend(hand)

    def _draw(self):
        if not self.pile:
            self.pile, self.discard = self.discard, []
            self.rng.shuffle(self.pile)
        return self.pile.pop() if self.pile else None

    def _monster_turn(self):
        # Damage over time and stuns land as the monster moves.
        for kind, value, _ in self.debuffs:
            if kind in (BURNING, POISONED, STUNNED):
                self.m_hp -= self._hit(value)
        if self.m_hp <= 0:
            return
        stunned = any(k == STUNNED for k, _, _ in self.debuffs)
        weights = [(m, w) for m, w in MOVES if m == "Attack" or m != self.last_move]
        roll = self.rng.random() * sum(w for _, w in MOVES)
        move = weights[0][0]
        for m, w in weights:
            if roll < w:
                move = m
                break
            roll -= w
        self.last_move = move
        if stunned:
            move = "Pause"
        if move == "Attack":
            atk = self.m_atk * max(0.0, 1 - self._sum(self.debuffs, ATK_DOWN) / 100.0)
            atk *= 1 + MONSTER_STAT_UP * self._sum(self.debuffs, "up_atk")
            df = max(self.h.df - self._sum(self.wounds, GUT_PUNCH), 0.0)
            df *= 1 + self._sum(self.buffs, PLAYER_DEFENCE) / 100.0
            self.hp -= max(atk - df, 0.0)
            for kind, value, turns, chance in self.abilities:
                if kind in (DIZZINESS, GUT_PUNCH, BLEEDING) and self.rng.random() < chance:
                    self.wounds.append((kind, value, turns))
        elif move == "Buff":
            self.debuffs.append(("up_atk", 1.0, MONSTER_STAT_TURNS))
        elif move == "Defence":
            self.m_df *= 1 + MONSTER_STAT_UP
            self.debuffs.append(("up_def", 1.0, MONSTER_STAT_TURNS))
        self.hp -= self._sum(self.wounds, BLEEDING)
        self.wounds = [(k, v, t - 1) for k, v, t in self.wounds if t > 1]
        self.buffs = [(k, v, t - 1) for k, v, t in self.buffs if t > 1]
        ended = [(k, v, t) for k, v, t in self.debuffs if t <= 1]
        for k, _, _ in ended:
            if k == "up_def":
                self.m_df /= 1 + MONSTER_STAT_UP
        self.debuffs = [(k, v, t - 1) for k, v, t in self.debuffs if t > 1]
        self.mp = min(self.h.max_mp, _refill(self.mp, self.h.max_mp, self.r.turn_mp) + self.gain[MANA])
        self.ep = min(self.h.max_ep, _refill(self.ep, self.h.max_ep, self.r.turn_ep) + self.gain[ENERGY])
        self.gain = {MANA: 0.0, ENERGY: 0.0, HEALTH: 0.0}

    def run(self):
        self.pile, self.discard = list(self.deck), []
        self.rng.shuffle(self.pile)
        while self.turns < self.max_turns:
            self.turns += 1
            self._player_turn()
            if self.m_hp <= 0:
                self.won = True
                break
            self._monster_turn()
            if self.m_hp <= 0:
                self.won = True
                break
            if self.hp <= 0:
                break
        return self


def series(rules, hero, deck, monsters, fights, seed=1, ultimate=False):
    """`fights` fights in a row against monsters drawn from `monsters`, mana, energy and health carried from
    one to the next and full at the start (a level-up or a campfire refills all three). Returns the averages:
    cards per turn, turns per fight, the share of health each fight costs, the share of fights lost."""
    rng = random.Random(seed)
    turns = cards = lost = 0
    taken = 0.0
    mp, ep, hp = hero.max_mp, hero.max_ep, hero.max_hp
    charge = 0.0 if ultimate else None
    for i in range(fights):
        if i % 2 == 0:
            mp, ep, hp = hero.max_mp, hero.max_ep, hero.max_hp
        fight = Fight(rules, hero, deck, rng.choice(monsters), rng, mp, ep, hp, ultimate=charge).run()
        charge = fight.ultimate
        turns += fight.turns
        cards += fight.cards
        taken += max(0.0, hp - fight.hp) / hero.max_hp
        lost += 0 if fight.won else 1
        mp, ep, hp = fight.mp, fight.ep, max(fight.hp, 0.35 * hero.max_hp)
    return {"cards_per_turn": cards / max(turns, 1), "turns": turns / fights, "health": taken / fights,
            "lost": lost / fights}
