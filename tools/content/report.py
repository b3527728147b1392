"""Human-readable summary of the generated content: sizes and the hero's power against the monsters."""
import random

from cvcontent import balance as B
from cvcontent import fight as F
from cvcontent.lore import DUNGEONS, MONSTERS
from cvcontent.numbers import big, parse


def _hero(level, gear_rarity=1.0, pieces=8):
    u = B.scale(level)
    atk = B.HERO_ATK * u + B.WEAPON_ATK * gear_rarity * u
    df = B.HERO_DEF * u + pieces * B.ARMOR_DEF * gear_rarity * u
    hp = B.HERO_HP * u + pieces * B.ARMOR_HP * gear_rarity * u
    return atk, df, hp


def render(ctx):
    out = ["Rows per table:"]
    for name, rows in sorted(ctx.tables.items()):
        out.append(f"  {name:22s} {len(rows)}")
    out.append(f"  {'Localization (5 files)':22s} {sum(len(t) for t in ctx.texts.values())} keys")
    out.append(f"  {'DialogueLocalization':22s} {len(ctx.dialogue_texts)} keys")
    out.append(f"  art recipes            {len(ctx.icons)}")
    out.append("")
    out.append("Balance: a common-geared hero of the level's middle against its average creature and its boss")
    out.append("  level  hero atk/def/hp          creature atk/def/hp      hits to kill  creature hits to kill hero   boss hp / hero dmg per card")
    for d in DUNGEONS:
        lo, hi = d["hero"]
        level = (lo + hi) // 2
        atk, df, hp = _hero(level)
        m_rows = [r for r in ctx.rows("Cards_Monsters") if r["level"] == level
                  and r["chain_id"] in [ctx.notes["monster_chains"][s] for s in d["monsters"]]]
        m_atk = sum(parse(r["atk"]) for r in m_rows) / len(m_rows)
        m_def = sum(parse(r["def"]) for r in m_rows) / len(m_rows)
        m_hp = sum(parse(r["hp"]) for r in m_rows) / len(m_rows)
        hit = max(atk - m_def, 1)
        taken = max(m_atk - df, 1)
        boss = next(b for b in ctx.rows("Cards_Boss") if b["chain_id"] == ctx.notes["boss_chains"][d["boss"]])
        b_hit = max(_hero(boss["level"] - 1)[0] - parse(boss["def"]), 1)
        out.append(f"  {d['level']} (hero {level:2d})  {big(atk):>6s}/{big(df):>6s}/{big(hp):>6s}      "
                   f"{big(m_atk):>6s}/{big(m_def):>6s}/{big(m_hp):>6s}      {m_hp / hit:5.1f}         "
                   f"{hp / taken:5.1f}                         {parse(boss['hp']) / b_hit:5.1f} cards")
    out.append("")
    out += fights(ctx)
    return "\n".join(out)


# The battle cards the bot's hero has picked up by the middle of a level: the first level's hero has found a
# couple of attacks, later heroes a fuller deck.
FOUND_CARDS = {1: [2, 4], 2: [2, 4, 5, 6, 8]}


def hero_with_gear(ctx, dungeon, level):
    """A hero of `level` with what a player has by then: nothing on the first level (its shops and drops
    bring potions and spells, the boss the first weapon), later a common two-handed weapon and an armour piece
    more each level (the bot's heroes: none on entering the second level, five by the sixth) of the highest
    equipment level at or below his (equipment exists only at some levels), and the altars' gains."""
    tier = B.tier_at_or_below(level)
    u = B.scale(tier) if dungeon > 1 else 0.0
    pieces = max(dungeon - 1, 0)
    levels = {r["level"]: r for r in ctx.rows("PlayerProfileLevel")}
    hero = F.Hero(level, weapon_atk=B.WEAPON_ATK * B.TWO_HANDED_FACTOR * u, armour_def=pieces * B.ARMOR_DEF * u,
                  armour_hp=pieces * B.ARMOR_HP * u, levels=levels)
    # The altars passed on the way have raised the pools' maxima.
    hero.max_mp = round(hero.max_mp * B.altar_pool_factor(level))
    hero.max_ep = round(hero.max_ep * B.altar_pool_factor(level))
    return hero


def with_default_root(boss):
    """The boss as the fight meets it after the meeting's dialogue ends on its default root (the bot's choice
    and a hurried player's): the root's impact changes its attack, defence or health before the first turn."""
    boss = dict(boss)
    names = {1: "hp", 2: "atk", 3: "def"}
    for impact in boss.get("impacts_data", []):
        if impact["root_key"] != boss["default_root_key"] or impact["impact_key"] != "impact_" + boss["default_root_key"]:
            continue
        for kind, value in zip(impact.get("stat_type", []), impact.get("stat_value", [])):
            key = names.get(kind)
            if key:
                boss[key] = big(max(parse(boss[key]) + parse(value), 0.0))
    return boss


def fight_figures(ctx, d, ultimate, runs=200):
    """The figures of a dungeon level's fights played by the game's rules (see cvcontent/fight.py)."""
    rules = F.Rules(ctx)
    lo, hi = d["hero"]
    chains = [ctx.notes["monster_chains"][s] for s in d["monsters"]]
    deck_ids = F.STARTING_DECK + FOUND_CARDS.get(d["level"], FOUND_CARDS[2])
    rows = []
    # The hero grows through the level's span as he goes and meets its boss a level short of its top.
    for level in range(lo, hi):
        hero = hero_with_gear(ctx, d["level"], level)
        # The rooms' creatures grow with the depth a little faster than the hero: he meets them a level up.
        monsters = [r for r in ctx.rows("Cards_Monsters") if r["level"] == level + 1 and r["chain_id"] in chains]
        deck = rules.grown_deck(deck_ids, level)
        rows.append(F.series(rules, hero, deck, monsters, runs, seed=level, ultimate=ultimate))
    boss = with_default_root(next(b for b in ctx.rows("Cards_Boss")
                                  if b["chain_id"] == ctx.notes["boss_chains"][d["boss"]]))
    hero = hero_with_gear(ctx, d["level"], hi - 1)
    deck = rules.grown_deck(deck_ids, hi - 1)
    monsters = [r for r in ctx.rows("Cards_Monsters") if r["level"] == hi and r["chain_id"] in chains]
    boss_fights = []
    for i in range(runs):
        # The hero walks in as the rooms before leave him: an ordinary fight since his last level-up.
        rng = random.Random(i)
        before = F.Fight(rules, hero, deck, rng.choice(monsters), rng, hero.max_mp, hero.max_ep, hero.max_hp,
                         ultimate=0.0 if ultimate else None).run()
        boss_fights.append(F.Fight(rules, hero, deck, boss, rng, before.mp, before.ep, max(before.hp, 1.0),
                                   ultimate=before.ultimate, boss=True).run())
    turns = sum(f.turns for f in boss_fights)
    mean = {k: sum(r[k] for r in rows) / len(rows) for k in rows[0]}
    return mean, {"turns": turns / runs, "cards_per_turn": sum(f.cards for f in boss_fights) / max(turns, 1),
                  "lost": sum(0 if f.won else 1 for f in boss_fights) / runs}


def fights(ctx):
    out = ["Fights by the game's rules (per-turn refill, card costs, the bot's greedy choice of cards), a hero of",
           "each level the dungeon spans with the starting deck plus found cards and the gear he has then, no",
           "potion; the boss against the hero a level short of the top, one fight after his last level-up; with",
           "and without the ultimate:"]
    for ultimate in (True, False):
        out.append(f"  {'with' if ultimate else 'without'} the ultimate")
        out.append("  level  cards/turn  turns/fight  health/fight  fights lost   boss turns  boss cards/turn  boss lost")
        for d in DUNGEONS:
            f, b = fight_figures(ctx, d, ultimate)
            out.append(f"  {d['level']:5d}  {f['cards_per_turn']:10.1f}  {f['turns']:11.1f}  {100 * f['health']:11.0f}%"
                       f"  {100 * f['lost']:10.0f}%  {b['turns']:11.1f}  {b['cards_per_turn']:15.1f}"
                       f"  {100 * b['lost']:8.0f}%")
    return out


def keys_listing(ctx):
    """Markdown list of every General key and text key, grouped by the part of the game that reads it."""
    from cvcontent.player import GENERAL
    from cvcontent.texts import UI
    out = ["# Keys in the shipped tables", "", "Generated by generate.py; do not edit by hand.", "",
           "## General values", "", "| key | value | read by |", "|---|---|---|"]
    out += [f"| {k} | {v} | {where} |" for k, v, where in GENERAL]
    all_keys = {k: table for table, keys in ctx.texts.items() for k in keys}
    groups = {
        "Interface labels, buttons and messages (Localization)": [k for k in UI],
        "Enum names (enum key, and its _short, _info, _title, _desc, _ultimate_tip forms)": [],
        "Card titles and descriptions (image_key + _title / _desc)": [],
        "Characters (name_key and name_key + _desc) and dialogue speakers": [],
        "Quests (title_key, desc_key)": [],
        "Loading quotes (quote_key)": [],
        "Level names ({0}_dungeon_name) and campfire descriptions (desc_override)": [],
    }
    names = list(groups)
    enum_prefixes = tuple(__import__("cvcontent.enums", fromlist=["x"]).enum_key(e, "") for e in
                          __import__("cvcontent.enums", fromlist=["x"]).ENUMS)
    for k, table in all_keys.items():
        if k in UI:
            continue
        if k.startswith(("monster_", "boss_", "weapon_", "armor_", "junk_", "potion_", "spell_", "memory_",
                         "chest_")) or (k.startswith("npc_") and k.endswith(("_card_title", "_card_desc"))):
            groups[names[2]].append(k)
        elif k.startswith(("npc_", "speaker_")):
            groups[names[3]].append(k)
        elif k.startswith("quest_"):
            groups[names[4]].append(k)
        elif k.startswith("quote_"):
            groups[names[5]].append(k)
        elif k.endswith("_dungeon_name") or k.startswith("campfire_desc_"):
            groups[names[6]].append(k)
        elif k.startswith(enum_prefixes):
            groups[names[1]].append(k)
        else:
            groups[names[0]].append(k)
    for title, keys in groups.items():
        out += ["", f"## {title} ({len(keys)})", "", ", ".join(sorted(set(keys)))]
        if title == names[1]:
            out += ["", "Every enum member a player can meet has a player's name. No screen shows the names of the",
                    "`None` members (they read \"-\") or of the zones `HandScroll` and `HandTabSelector`, which are",
                    "parts of the hand, not places a card is put; they carry words all the same, so a screen",
                    "that names one by mistake still shows words, never a code name."]
    out += ["", f"## Dialogue phrases (DialogueLocalization, {len(ctx.dialogue_texts)})", "",
            ", ".join(ctx.dialogue_texts)]
    return "\n".join(out) + "\n"
