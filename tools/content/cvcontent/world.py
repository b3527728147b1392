"""The dungeon: bosses, chests, merchants and their shops, drops, rooms, quests and loading quotes."""
from . import balance as B
from . import enums as E
from . import ids as I
from .cards import ARMOR_SETS, WEAPONS, junk_id, monster_stats
from .context import chance, held
from .dialogues import add_portrait, build_boss_dialogues, build_merchant_dialogues
from .layouts import MAPS, parse
from .lore import BOSSES, DUNGEONS, MERCHANTS, MONSTERS, TUTORIAL_DUNGEON
from .memory import BANDS
from .numbers import big, coins

RESOURCE_LEVELS = range(0, B.MAX_HERO_LEVEL + 2)


def dungeon_of(level):
    return next(d for d in DUNGEONS if d["level"] == level)


def mid_level(d):
    lo, hi = d["hero"]
    return (lo + hi) // 2


def drop_tiers(d):
    lo, hi = d["hero"]
    tiers = [t for t in B.TIERS if lo - 2 <= t <= hi]
    return tiers or [B.tier_at_or_below(lo)]


def band_of(level):
    return max(b for b in BANDS if b <= max(level, 1))


# ---------------------------------------------------------------- drop rows

def resource_row(drop_id, resource, low, high, pct, fixed_levels=None):
    """A resource reward whose amount follows the level of the card that drops it.

    The game reads the entry of the dropping card's level, so every level a source can have is listed.
    """
    levels = fixed_levels if fixed_levels is not None else RESOURCE_LEVELS
    entries = []
    for level in levels:
        lo, hi = low(level), high(level)
        entries.append({"card_level": level, "resource_value": [lo, hi]})
    return {"drop_id": drop_id, "drop_details": held({"resource_type": getattr(E.ResourceType, resource),
                                                       "resource_value": entries}), "drop_chance": pct}


def gold(factor):
    return (lambda lv: coins(B.GOLD_PER_MONSTER[0] * factor * B.scale(lv)),
            lambda lv: coins(B.GOLD_PER_MONSTER[1] * factor * B.scale(lv)))


def exp(factor):
    return (lambda lv: str(max(1, round(0.8 * factor * B.exp_to_leave(max(lv, 1))))),
            lambda lv: str(max(1, round(1.2 * factor * B.exp_to_leave(max(lv, 1))))))


def fixed(low, high):
    return (lambda lv: str(low), lambda lv: str(high))


def card_row(drop_id, card_type, chains, levels, pct):
    return {"drop_id": drop_id, "drop_details": held({"card_type": getattr(E.CardType, card_type),
                                                       "card_id": [chance(c, w) for c, w in chains],
                                                       "card_level": [chance(l, w) for l, w in levels]}),
            "drop_chance": round(min(pct, 100), 1)}


def _has_levels(ctx, table, chain, levels):
    have = {r["level"] for r in ctx.rows(table) if r["chain_id"] == chain}
    return all(l in have for l in levels)


def weapon_pool(ctx, levels, rich=False):
    """Weighted weapon chains that have a row at each of `levels`: mostly gear the hero can wield."""
    chains = ctx.notes["weapon_chains"]
    pool = []
    for cls, sub, grip, rarity, slug, *_ in WEAPONS:
        if not _has_levels(ctx, "Cards_Weapons", chains[slug], levels):
            continue
        weight = {"Any": 10, "Base": 6}.get(cls, 2)
        if rich and rarity in ("Rare", "Epic", "Legendary"):
            weight *= 2
        if rarity == "Legendary":
            weight = 1 if not rich else 3
        pool.append((chains[slug], weight))
    return pool


def armor_pool(ctx, levels, rich=False):
    chains = ctx.notes["armor_chains"]
    pool = []
    for set_slug, _, cls, rarity, lo, hi, _ in ARMOR_SETS:
        if not all(lo <= level <= hi for level in levels):
            continue
        weight = {"Any": 8, "Base": 5}.get(cls, 2)
        if rich and rarity != "Common":
            weight *= 2
        for (s, part), chain in chains.items():
            if s == set_slug:
                pool.append((chain, weight))
    return pool


def build_drops(ctx):
    notes = ctx.notes
    pot = notes["potion_chains"]
    potions = [(pot["heal"], 60), (pot["mana"], 20), (pot["energy"], 20)]
    mem_chains = sorted({r["chain_id"] for r in ctx.rows("Cards_Memory") if r["level"] in BANDS})
    spells = list(notes["spell_chains"].values())
    add = lambda row: ctx.add("Drop", row)

    add(resource_row(I.DEFAULT_DROP, "Gold", *gold(1), 100))

    # The first tutorial fight deals exactly what the lesson walks through: a coin pouch to tap,
    # junk to drag into the pack and a draught to drag onto the hero.
    add(resource_row(I.TUTORIAL_ROOM1_DROP, "Gold", *gold(0.2), 100, fixed_levels=[99]))
    add(card_row(I.TUTORIAL_ROOM1_DROP, "Junk", [(notes["junk_chains"]["rusty_nail"], 1)], [(1, 1)], 100))
    add(card_row(I.TUTORIAL_ROOM1_DROP, "Potion", [(pot["heal"], 1)], [(99, 1)], 100))
    add(resource_row(I.TUTORIAL_ROOM2_DROP, "Gold", *gold(0.2), 100, fixed_levels=[99]))
    # The second lesson only taps its spoils, so both are coins the hero collects with a touch.
    add(resource_row(I.TUTORIAL_ROOM2_DROP, "Crystals", *fixed(1, 2), 100, fixed_levels=[99]))
    add(resource_row(I.TUTORIAL_BOSS_DROP, "Gold", *gold(1), 100, fixed_levels=[99]))
    add(resource_row(I.TUTORIAL_ROOM5_DROP, "Gold", *gold(1), 100, fixed_levels=[1]))
    add(resource_row(I.TUTORIAL_ROOM5_DROP, "Exp", *exp(B.EXP_PER_MONSTER), 100, fixed_levels=[1]))

    for d in DUNGEONS:
        n, mid = d["level"], mid_level(d)
        tiers = drop_tiers(d)
        # Amounts for every level a creature, chest or boss of this level can have.
        around = range(d["hero"][0] - 1, d["hero"][1] + 5)
        tier_weights = [(t, 1 + i) for i, t in enumerate(tiers)]
        junk = notes["junk_chains"]
        junk_pool = [(junk[d["junk"]], 50), (junk["rusty_nail"], 25), (junk["bent_spoon"], 25)]
        trade_tier = B.tier_at_or_below(mid)
        band = [(band_of(mid), 1)]
        for kind, rich in ((I.MONSTER_DROP, 1.0), (I.ELITE_DROP, 1.6)):
            drop = I.dungeon_drop(n, kind)
            add(resource_row(drop, "Gold", *gold(rich), 100, fixed_levels=around))
            add(resource_row(drop, "Exp", *exp(B.EXP_PER_MONSTER * rich), 100, fixed_levels=around))
            add(card_row(drop, "Potion", potions, [(-1, 1)], 25 * rich))
            add(card_row(drop, "Junk", junk_pool, [(trade_tier, 1)], 35 * rich))
            add(card_row(drop, "Weapon", weapon_pool(ctx, tiers, rich > 1), tier_weights, 10 * rich))
            add(card_row(drop, "Armor", armor_pool(ctx, tiers, rich > 1), tier_weights, 12 * rich))
            add(card_row(drop, "Memory", [(c, 1) for c in mem_chains], band, 6 * rich))
            add(card_row(drop, "Spell", [(c, 1) for c in spells], [(tiers[-1], 1)], 5 * rich))
            add(resource_row(drop, "Crystals", *fixed(1, 2), 4 * rich, fixed_levels=around))
        # Elites may also offer a hidden piece of gear behind an advertisement.
        hidden = I.dungeon_drop(n, 7)
        add({"drop_id": I.dungeon_drop(n, I.ELITE_DROP), "drop_details": held({"ad_drop_id": hidden}),
             "drop_chance": 20})
        add(card_row(hidden, "Weapon", weapon_pool(ctx, [tiers[-1]], True), [(tiers[-1], 1)], 50))
        add(card_row(hidden, "Armor", armor_pool(ctx, [tiers[-1]], True), [(tiers[-1], 1)], 50))
        for kind, factor in ((I.WOODEN_DROP, 1.5), (I.SILVER_DROP, 2.5), (I.GOLDEN_DROP, 4.0)):
            drop = I.dungeon_drop(n, kind)
            rich = kind != I.WOODEN_DROP
            add(resource_row(drop, "Gold", *gold(factor), 100, fixed_levels=around))
            add(card_row(drop, "Potion", potions, [(-1, 1)], 100 if rich else 60))
            add(card_row(drop, "Junk", junk_pool, [(trade_tier, 1)], 50))
            add(card_row(drop, "Weapon", weapon_pool(ctx, tiers, rich), tier_weights, 40 * factor / 1.5))
            add(card_row(drop, "Armor", armor_pool(ctx, tiers, rich), tier_weights, 40 * factor / 1.5))
            add(card_row(drop, "Spell", [(c, 1) for c in spells], [(tiers[-1], 1)], 15 * factor))
            add(card_row(drop, "Memory", [(c, 1) for c in mem_chains], band, 10 * factor))
            add(resource_row(drop, "Crystals", *fixed(1, 1 + int(factor)), 10 * factor, fixed_levels=around))
        drop = I.dungeon_drop(n, I.BOSS_DROP)
        add(resource_row(drop, "Gold", *gold(6), 100, fixed_levels=around))
        add(resource_row(drop, "Exp", *exp(B.EXP_PER_BOSS), 100, fixed_levels=around))
        add(card_row(drop, "Weapon", weapon_pool(ctx, [tiers[-1]], True), [(tiers[-1], 1)], 100))
        add(card_row(drop, "Armor", armor_pool(ctx, [tiers[-1]], True), [(tiers[-1], 1)], 100))
        add(card_row(drop, "Potion", potions, [(-1, 1)], 100))
        add(resource_row(drop, "Crystals", *fixed(3, 6), 100, fixed_levels=around))

    # Shop chests: their row level is -1, so resources and draughts follow the hero's level.
    for chest_type, factor in ((1, 2.0), (2, 4.0), (3, 8.0)):
        drop = I.SHOP_CHEST_DROP[chest_type]
        add(resource_row(drop, "Gold", *gold(factor), 100))
        add(card_row(drop, "Potion", potions, [(-1, 1)], 100))
        add(card_row(drop, "Potion", potions, [(-1, 1)], 50 * chest_type))
        add(resource_row(drop, "Exp", *exp(0.5 * chest_type), 100))
        add(resource_row(drop, "Crystals", *fixed(chest_type, 2 * chest_type), 30 * chest_type))

    # Level-up rewards: gold every level, crystals every fifth, and room for more cards now and then.
    bigger = {"Backpack": [2, 3, 5, 7, 9, 12, 15, 18, 22, 26, 30, 35, 40],
              "Pouch": [4, 8, 14, 20, 28, 36, 45], "Memory": [6, 10, 16, 24, 32, 42]}
    for level in range(1, B.MAX_HERO_LEVEL + 1):
        drop = I.level_reward_drop(level)
        add(resource_row(drop, "Gold", *gold(3), 100, fixed_levels=[level]))
        if level % 5 == 0:
            add(resource_row(drop, "Crystals", *fixed(2, 3), 100, fixed_levels=[level]))
        for zone, levels in bigger.items():
            if level in levels:
                add({"drop_id": drop, "drop_details": held({"container_type": getattr(E.DropZoneType, zone),
                                                             "add_amount": 1}), "drop_chance": 100})


# ---------------------------------------------------------------- chests, merchants, bosses

CHEST_NAMES = {1: ("chest_wooden", "Wooden Chest", "chest", "#8b5a2b", "Rotten planks, rusted lock. Something rattles inside."),
               2: ("chest_silver", "Silver Chest", "locked-chest", "#c0c0c8", "Cold to the touch, and heavier than it looks."),
               3: ("chest_golden", "Golden Chest", "locked-chest", "#f0c040", "A lord's hoard, left for whoever survives.")}


def build_chests(ctx):
    for chest_type, (key, title, icon, color, desc) in CHEST_NAMES.items():
        ctx.text(key + "_title", title, "Localization_CardsOther")
        ctx.text(key + "_desc", desc, "Localization_CardsOther")
        # The golden chest shares the silver one's shape; the crown on it tells them apart.
        ctx.icon(key, icon, color, emblem="crown" if chest_type == 3 else None)
        ctx.add("Cards_Chests", {"id": I.SHOP_CHEST_IDS[chest_type], "level": -1, "chain_id": chest_type,
                                 "image_key": key, "chest_type": chest_type,
                                 "drop_id": [I.SHOP_CHEST_DROP[chest_type]]})
        for d in DUNGEONS:
            drop = I.dungeon_drop(d["level"], {1: I.WOODEN_DROP, 2: I.SILVER_DROP, 3: I.GOLDEN_DROP}[chest_type])
            ctx.add("Cards_Chests", {"id": I.room_chest_id(d["level"], chest_type), "level": mid_level(d),
                                     "chain_id": chest_type, "image_key": key, "chest_type": chest_type,
                                     "drop_id": [drop]})


def build_merchants(ctx, writer):
    ctx.notes["merchant_chains"] = {}
    for index, (slug, m) in enumerate(MERCHANTS.items(), start=1):
        name_key = f"npc_{slug}"
        image_key = f"npc_{slug}_card"
        ctx.text(name_key, m["name"], "Localization_CardsOther")
        ctx.text(name_key + "_desc", m["desc"], "Localization_CardsOther")
        ctx.text(image_key + "_title", m["name"], "Localization_CardsOther")
        ctx.text(image_key + "_desc", m["desc"], "Localization_CardsOther")
        ctx.icon(image_key, m["icon"], m["color"])
        add_portrait(f"portrait_{slug}", m["icon"], m["color"])
        first, greets = build_merchant_dialogues(writer, index, slug, name_key)
        ctx.notes["merchant_chains"][slug] = index
        for level in [0] + [d["level"] for d in DUNGEONS]:
            ctx.add("Cards_Npc", {"id": I.npc_id(index, level), "level": level, "chain_id": index,
                                  "image_key": image_key, "first_meet_dialogue_id": first,
                                  "greet_dialogue_ids": greets, "seller_id": I.seller_id(index, level),
                                  "name_key": name_key})
            build_shop(ctx, slug, index, level)


def _card_price(ctx, table, card_id):
    row = next(r for r in ctx.rows(table) if r["id"] == card_id)
    return row["price"]


def _card_at(ctx, table, chain, level):
    return next(r["id"] for r in ctx.rows(table) if r["chain_id"] == chain and r["level"] == level)


def build_shop(ctx, slug, index, level):
    """A merchant's offers at one dungeon level, priced at a markup on the cards' own worth."""
    notes = ctx.notes
    if level == 0:
        tier, mid = 1, 1
    else:
        d = dungeon_of(level)
        mid = mid_level(d)
        tier = B.tier_at_or_below(mid)
    pot, spl = notes["potion_chains"], notes["spell_chains"]
    w, a = notes["weapon_chains"], notes["armor_chains"]
    offers = {
        "pedlar": [("Cards_Potions", 5, pot["heal"], mid), ("Cards_Potions", 5, pot["energy"], mid),
                   ("Cards_Weapons", 2, w["rusted_blade"], tier), ("Cards_Weapons", 2, w["hatchet"], max(tier, 5)),
                   ("Cards_Weapons", 2, w["bone_bow"], tier), ("Cards_Armor", 3, a[("scavenger", "Head")], tier),
                   ("Cards_Armor", 3, a[("scavenger", "Boots")], tier), ("Cards_Armor", 3, a[("scavenger", "Gloves")], tier)],
        "sister_wax": [("Cards_Potions", 5, pot["heal"], mid), ("Cards_Potions", 5, pot["mana"], mid),
                       ("Cards_Potions", 5, pot["energy"], mid), ("Cards_Potions", 5, pot["poison"], mid),
                       ("Cards_Spells", 11, spl["firebolt"], tier), ("Cards_Spells", 11, spl["mend"], tier),
                       ("Cards_Spells", 11, spl["cinder_nova"], tier), ("Cards_Spells", 11, spl["ashen_rebirth"], tier)],
        "coalbeard": [("Cards_Weapons", 2, w["grave_greatsword"], tier), ("Cards_Weapons", 2, w["headsman_axe"], tier),
                      ("Cards_Weapons", 2, w["bone_mace"], tier), ("Cards_Weapons", 2, w["mason_maul"], tier),
                      ("Cards_Armor", 3, a[("gravewarden", "Chest")], tier), ("Cards_Armor", 3, a[("gravewarden", "Head")], tier),
                      ("Cards_Armor", 3, a[("gravewarden", "Pants")], tier), ("Cards_Armor", 3, a[("gravewarden", "Shoulder")], tier)],
    }[slug]
    seller = I.seller_id(index, level)
    for slot, (table, card_type, chain, lvl) in enumerate(offers):
        card_id = 26 if (table == "Cards_Weapons" and level == 0 and chain == w["hatchet"]) else _card_at(ctx, table, chain, lvl)
        price = coins(1.6 * _parse(_card_price(ctx, table, card_id)))
        ctx.add("NpcShop", {"seller_id": seller, "slot_id": slot,
                            "item_info": held({"card_type": card_type, "card_id": card_id}),
                            "price_info": held({"resource_type": E.ResourceType.Gold, "resource_count": price})})
    # One prize per merchant is sold for crystals only.
    prize_level = max(tier, 5) if level else 5
    prize = _card_at(ctx, "Cards_Armor", a[("gravewarden", "Cloak")], prize_level)
    ctx.add("NpcShop", {"seller_id": seller, "slot_id": len(offers),
                        "item_info": held({"card_type": E.CardType.Armor, "card_id": prize}),
                        "price_info": held({"resource_type": E.ResourceType.Crystals, "resource_count": str(5 + level)})})


def _parse(text):
    from .numbers import parse
    return parse(text)


def build_bosses(ctx, writer):
    chains = {}
    for index, slug in enumerate(I.BOSS_ORDER):
        b = BOSSES[slug]
        key = f"boss_{slug}"
        chain = 50 + index
        chains[slug] = chain
        ctx.text(key + "_title", b["title"], "Localization_CardsMonsters")
        ctx.text(key + "_desc", b["desc"], "Localization_CardsMonsters")
        ctx.icon(key, b["icon"], b["color"])
        add_portrait(f"portrait_{slug}" if slug != "ember_warden_threshold" else "portrait_ember_warden",
                     b["icon"], b["color"])
        row = {"id": I.BOSS_ROW_IDS[slug], "chain_id": chain, "image_key": key}
        if index == 0:
            # The threshold's Warden only has to outlast the veteran's lesson and burn its mark on him.
            row.update({"level": 99, "atk": "5.2M", "hp": "900M", "def": "400K", "escape_chance": 0,
                        "abilities": [{"debuff_type": E.DebuffType.Bleeding, "debuff_value": "500K",
                                       "debuff_duration": 3, "debuff_frequency": 1, "debuff_chance": 100}],
                        "start_dialogue_id": -1, "return_dialogue_ids": [-1], "final_dialogue_ids": [],
                        "player_death_dialogue_ids": [], "roots_data": [], "default_root_key": "tutorial_long",
                        "impacts_data": []})
        else:
            d = DUNGEONS[index - 1]
            level = d["hero"][1] + 1
            last = 1.2 if slug == "ember_warden" else 1.0
            # From the second level on the hero comes equipped (the first boss drops his first weapon).
            geared = (B.GEARED_BOSS_HP, B.GEARED_BOSS_ATK) if d["level"] > 1 else (1.0, 1.0)
            stats = monster_stats(level, B.BOSS_HP_FACTOR * last * geared[0] * d["boss_hp"],
                                  B.BOSS_ATK_FACTOR * last * geared[1],
                                  B.BOSS_DEF_FACTOR * last)
            u = B.scale(level)
            trade = {"card_type": E.CardType.Junk,
                     "card_id": junk_id(ctx, ctx.notes["junk_chains"][d["junk"]], B.tier_at_or_below(mid_level(d)))}
            groups = build_boss_dialogues(writer, index, slug, trade)
            # The dialogue's impacts are shares of the boss's own values.
            atk, hp, df = (_parse(stats["atk"]), _parse(stats["hp"]), _parse(stats["def"]))
            row.update({"level": level, **stats, "escape_chance": 10,
                        "abilities": [{"debuff_type": E.DebuffType.Bleeding, "debuff_value": big(0.4 * B.MONSTER_ATK * u * (1 - B.LATE_ATK_DROP * B.late_share(level))),
                                       "debuff_duration": 2, "debuff_frequency": 1, "debuff_chance": 35},
                                      {"debuff_type": E.DebuffType.Dizziness, "debuff_value": big(0.3 * B.HERO_ATK * u),
                                       "debuff_duration": 2, "debuff_frequency": 1, "debuff_chance": 25}],
                        "start_dialogue_id": groups["start"], "return_dialogue_ids": groups["return"],
                        "final_dialogue_ids": groups["final"], "player_death_dialogue_ids": groups["death"],
                        "roots_data": [
                            {"dialogue_phrase_key": groups["root_phrase"]["defiant"], "impact_key": "impact_defiant",
                             "floating_message_key": "floating_message_boss_enraged"},
                            {"dialogue_phrase_key": groups["root_phrase"]["humble"], "impact_key": "impact_humble",
                             "floating_message_key": "floating_message_boss_guard_lowered"},
                            {"dialogue_phrase_key": groups["root_phrase"]["bargain"], "impact_key": "impact_bargain",
                             "floating_message_key": ""}],
                        "default_root_key": "defiant",
                        "impacts_data": [
                            {"impact_key": "impact_defiant", "root_key": "defiant",
                             "stat_type": [E.GeneralStatType.Attack, E.GeneralStatType.Defence],
                             "stat_value": [big(0.15 * atk), "-" + big(0.25 * df)]},
                            {"impact_key": "impact_humble", "root_key": "humble",
                             "stat_type": [E.GeneralStatType.Defence, E.GeneralStatType.Attack],
                             "stat_value": ["-" + big(0.3 * df), "-" + big(0.05 * atk)]},
                            {"impact_key": "impact_bargain", "root_key": "bargain"},
                            {"impact_key": "impact_insulted", "root_key": "bargain",
                             "player_debuff": [{"debuff_type": E.DebuffType.GutPunch,
                                                "debuff_value": big(0.5 * B.HERO_DEF * u), "debuff_duration": 3,
                                                "debuff_frequency": 1, "debuff_chance": 100}]},
                            {"impact_key": "impact_appeased", "root_key": "bargain",
                             "stat_type": [E.GeneralStatType.Health, E.GeneralStatType.Attack],
                             "stat_value": ["-" + big(0.2 * hp), "-" + big(0.15 * atk)]},
                            {"impact_key": "impact_bought", "root_key": "bargain"}]})
        ordered = {k: row[k] for k in ("id", "level", "chain_id", "image_key", "atk", "hp", "def", "escape_chance",
                                       "abilities", "start_dialogue_id", "return_dialogue_ids", "final_dialogue_ids",
                                       "player_death_dialogue_ids", "roots_data", "default_root_key", "impacts_data")}
        ctx.add("Cards_Boss", ordered)
    ctx.notes["boss_chains"] = chains
