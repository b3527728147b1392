"""Dungeon levels ("LevelRooms"), quests ("Quests") and loading quotes ("LoadingQuotes")."""
from . import balance as B
from . import enums as E
from . import ids as I
from .context import chance, held
from .layouts import MAPS, parse
from .lore import DUNGEONS, MONSTERS, TUTORIAL_DUNGEON
from .world import drop_tiers, mid_level, resource_row, gold, fixed


def _arrows(pairs):
    return [{"arrow_type": getattr(E.DirectionType, d), "arrow_room_id": r} for d, r in pairs]


def _room(ctx, level, room_id, info, back, card_back, arrows):
    ctx.add("LevelRooms", {"level_id": level, "room_id": room_id, "room_type_info": held(info),
                           "room_back_key": back, "card_back_key": card_back, "arrows": _arrows(arrows)})


def _monster_info(chains, levels, drops, pass_dialogue=-1):
    return {"room_type": E.RoomType.Card, "card_type": E.RoomCardType.RandomMonster,
            "card_id": [chance(c, w) for c, w in chains], "card_level": [chance(l, w) for l, w in levels],
            "drop_id": drops, "room_pass_dialogue_id": pass_dialogue}


def _art(ctx, slug, color):
    keys = {"back": f"room_back_{slug}", "boss": f"room_back_{slug}_boss", "rest": f"room_back_{slug}_rest",
            "card": f"card_back_{slug}"}
    ctx.icon(keys["back"], "", color, "room_back")
    ctx.icon(keys["boss"], "", color, "room_back")
    ctx.icon(keys["rest"], "", color, "room_back")
    ctx.icon(keys["card"], "card-random", color, "card")
    return keys


def _small(ctx, key, icon, color):
    return ctx.icon(key, icon, color, "room_small")


def build_tutorial_level(ctx):
    chains = ctx.notes["monster_chains"]
    art = _art(ctx, TUTORIAL_DUNGEON["slug"], TUTORIAL_DUNGEON["color"])
    camp = _small(ctx, "campfire_small_threshold", "campfire", "#ff9a3c")
    boss = {"room_type": E.RoomType.Card, "card_type": E.RoomCardType.Boss,
            "card_id": [chance(ctx.notes["boss_chains"]["ember_warden_threshold"], 1)],
            "card_level": [chance(99, 1)], "drop_id": [I.TUTORIAL_BOSS_DROP], "room_pass_dialogue_id": -1}
    merchant = {"room_type": E.RoomType.Card, "card_type": E.RoomCardType.RandomNpc,
                "card_id": [chance(ctx.notes["merchant_chains"]["pedlar"], 1)], "card_level": [chance(0, 1)],
                "drop_id": [-1], "room_pass_dialogue_id": -1}
    # Rooms 4 to 6 hang off the Warden's room: out of the lesson's way, yet on the map.
    rows = [
        (0, {"room_type": E.ENUMS["RoomType"]["None"]}, art["back"], [("Forward", 1)]),
        (1, _monster_info([(chains["starved_ghoul"], 1)], [(99, 1)], [I.TUTORIAL_ROOM1_DROP]), art["back"],
         [("Back", 0), ("ForwardLeft", 2)]),
        (2, _monster_info([(chains["ember_hound"], 1)], [(99, 1)], [I.TUTORIAL_ROOM2_DROP]), art["back"],
         [("BackRight", 1), ("Forward", 3)]),
        (4, merchant, art["rest"], [("Right", 3), ("Forward", 5)]),
        (5, _monster_info([(chains["gutter_rat"], 1)], [(1, 1)], [I.TUTORIAL_ROOM5_DROP]),
         art["back"], [("Back", 4), ("Right", 6)]),
        (6, {"room_type": E.RoomType.Campfire, "small_image": camp, "desc_override": ""}, art["rest"], [("Left", 5)]),
        (3, boss, art["boss"], [("Back", 2), ("Left", 4), ("Right", -1)]),
    ]
    for room_id, info, back, arrows in rows:
        _room(ctx, 0, room_id, info, back, art["card"], arrows)


ALTAR_ICONS = {"Health": ("heart-bottle", "#d93a3a"), "Mana": ("crystal-ball", "#3a7ad9"),
               "Energy": ("lightning-helix", "#e0c020"), "Random": ("star-altar", "#c080ff")}


def build_dungeon_level(ctx, d):
    level = d["level"]
    lo, hi = d["hero"]
    rooms = parse(MAPS[level], has_exit=level < max(MAPS))
    art = _art(ctx, d["slug"], d["color"])
    chains = ctx.notes["monster_chains"]
    max_depth = max(r["depth"] for r in rooms if r["kind"] != "B") or 1
    first_monster = min(r["id"] for r in rooms if r["kind"] == "M")
    camp = _small(ctx, f"campfire_small_{d['slug']}", "campfire", "#ff9a3c")
    altar_icon, altar_color = ALTAR_ICONS[d["altar"]]
    altar = _small(ctx, f"altar_small_{d['altar'].lower()}", altar_icon, altar_color)
    ctx.text(f"campfire_desc_{d['slug']}", CAMPFIRE_TEXT[level])
    for r in rooms:
        # Creatures grow with the distance from the entrance, so the hero meets the level's
        # weakest first and its strongest beside the boss.
        depth_level = lo + round((hi - lo) * r["depth"] / max_depth)
        kind = r["kind"]
        back = art["back"]
        if kind == "S":
            info = {"room_type": E.ENUMS["RoomType"]["None"]}
        elif kind in "ME":
            elite = kind == "E"
            lvl = min(depth_level + (2 if elite else 0), hi + 1)
            pool = d["monsters"] if not elite else d["monsters"][:3]
            groups = []
            for i, slug in enumerate(pool):
                span = MONSTERS[slug]["span"]
                lvls = sorted({max(span[0], min(span[1], l)) for l in (lvl, lvl + 1)})
                groups.append({"card_id": [chance(chains[slug], 1)],
                               "card_level": [chance(l, 3 if l == lvls[0] else 1) for l in lvls],
                               "drop_id": [I.dungeon_drop(level, I.ELITE_DROP if elite else I.MONSTER_DROP)],
                               "group_chance": 4 - i if i < 3 else 1})
            info = {"room_type": E.RoomType.Card, "card_type": E.RoomCardType.RandomMonster, "card_groups": groups,
                    "room_pass_dialogue_id": I.room_pass_group(level) if r["id"] == first_monster else -1}
        elif kind in "CT":
            weights = [(1, 70), (2, 30)] if kind == "C" else [(2, 40), (3, 60)]
            # Each chest type has one row per level; the room asks for this level's row by its level.
            info = {"room_type": E.RoomType.Card, "card_type": E.RoomCardType.RandomChest,
                    "card_id": [chance(c, w) for c, w in weights], "card_level": [chance(mid_level(d), 1)],
                    "drop_id": [-1], "room_pass_dialogue_id": -1}
        elif kind == "N":
            info = {"room_type": E.RoomType.Card, "card_type": E.RoomCardType.RandomNpc,
                    "card_id": [chance(ctx.notes["merchant_chains"][d["merchant"]], 1)],
                    "card_level": [chance(level, 1)], "drop_id": [-1], "room_pass_dialogue_id": -1}
            back = art["rest"]
        elif kind == "A":
            info = {"room_type": E.RoomType.Altar, "altar_type": getattr(E.RoomAltarType, d["altar"]),
                    "small_image": altar}
            back = art["rest"]
        elif kind == "F":
            info = {"room_type": E.RoomType.Campfire, "small_image": camp,
                    "desc_override": f"campfire_desc_{d['slug']}"}
            back = art["rest"]
        elif kind == "B":
            boss_slug = d["boss"]
            boss_row = next(b for b in ctx.rows("Cards_Boss") if b["chain_id"] == ctx.notes["boss_chains"][boss_slug])
            info = {"room_type": E.RoomType.Card, "card_type": E.RoomCardType.Boss,
                    "card_id": [chance(boss_row["chain_id"], 1)], "card_level": [chance(boss_row["level"], 1)],
                    "drop_id": [I.dungeon_drop(level, I.BOSS_DROP)], "room_pass_dialogue_id": -1}
            back = art["boss"]
        else:
            raise ValueError(f"unknown room letter {kind}")
        _room(ctx, level, r["id"], info, back, art["card"], r["arrows"])
    ctx.notes.setdefault("room_counts", {})[level] = len(rooms)
    ctx.notes.setdefault("boss_rooms", {})[level] = rooms[-1]["id"]


CAMPFIRE_TEXT = {
    1: "Bones make poor kindling, but they burn. Rest while the dead sleep.",
    2: "A dry ledge above the black water. The fire hisses, but it holds.",
    3: "Pews broken for firewood. Forgive yourself, and rest.",
    4: "The forge's heat reaches even here. Warm your hands on old embers.",
    5: "Burn the bandages, breathe the smoke. It keeps the sickness back.",
    6: "Even here, at the Heart, a small fire can be yours.",
}


def build_levels(ctx):
    build_tutorial_level(ctx)
    for d in DUNGEONS:
        build_dungeon_level(ctx, d)
    for level, name in [(0, TUTORIAL_DUNGEON["name"])] + [(d["level"], d["name"]) for d in DUNGEONS]:
        ctx.text(f"{level}_dungeon_name", name)


# ---------------------------------------------------------------- quests

def build_quests(ctx):
    chains = ctx.notes["monster_chains"]
    notes = ctx.notes
    w = notes["weapon_chains"]
    a = notes["armor_chains"]
    any_weapons = [w[s] for s in ("rusted_blade", "grave_greatsword", "bone_bow", "cinder_staff", "mason_maul",
                                  "bone_mace", "hatchet", "headsman_axe")]
    any_armor = [c for (s, _), c in a.items() if s in ("scavenger", "gravewarden")]
    # "Creatures of <level>" counts every creature that lives on that level.
    level_monsters = lambda slug: next(d["monsters"] for d in DUNGEONS if d["slug"] == slug)
    kill = lambda names, n: {"monster_chain_id": [chains[x] for x in names], "monster_amount": n}
    collect = lambda card_type, zones, items, n: {"item_type": getattr(E.CardType, card_type),
                                                  "target_drop_zones": [getattr(E.DropZoneType, z) for z in zones],
                                                  "items_id": items, "item_amount": n}
    quests = [
        ("First Steps", "Pass 3 rooms of the Ossuary.", {"rooms_amount": 3}),
        ("Bonebreaker", "Destroy 3 Gutter Rats or Bone Husks.", kill(["gutter_rat", "bone_husk"], 3)),
        ("Bottled Mercy", "Take a Healing Draught from the spoils.",
         collect("Potion", ["Pouch", "Backpack"], [notes["potion_chains"]["heal"]], 1)),
        ("Stronger Ember", "Reach level 4.", {"player_level": 4}),
        ("The Gravelord's Court", "Defeat the lord of the Ossuary.",
         {"rooms_id": [notes["boss_rooms"][1]], "is_single_room": True}),
        ("Coin for the Dead", "Spend 150 gold.", {"resource_type": E.ResourceType.Gold, "spend_amount": "150"}),
        ("Drowned Vermin", "Destroy 4 Tomb Crawlers or Cinder Imps.", kill(["tomb_crawler", "cinder_imp"], 4)),
        ("The Queen's Rings", "Gather 3 Tarnished Rings from the spoils.",
         collect("Junk", ["Backpack"], [notes["junk_chains"]["tarnished_ring"]], 3)),
        ("Tempered", "Reach level 10.", {"player_level": 10}),
        ("Deeper Still", "Pass 10 rooms.", {"rooms_amount": 10}),
        ("Silence the Abbey", "Destroy 5 creatures of the Hollow Abbey.",
         kill(level_monsters("abbey"), 5)),
        ("Steel from the Dead", "Take 2 weapons from the spoils.", collect("Weapon", ["Backpack"], any_weapons, 2)),
        ("A Merchant's Friend", "Spend 1.5K gold.", {"resource_type": E.ResourceType.Gold, "spend_amount": "1.5K"}),
        ("Forged in Ash", "Reach level 20.", {"player_level": 20}),
        ("Quench the Forge", "Destroy 5 Molten Golems or Iron Maws.", kill(["molten_golem", "iron_maw"], 5)),
        ("Pathfinder", "Pass 15 rooms.", {"rooms_amount": 15}),
        ("Dressed for the Deep", "Take 3 pieces of armour from the spoils.",
         collect("Armor", ["Backpack"], any_armor, 3)),
        ("Veteran's Strength", "Reach level 30.", {"player_level": 30}),
        ("Silence the Choir", "Destroy 6 creatures of the Pesthouse.",
         kill(level_monsters("pesthouse"), 6)),
        ("Fortune's End", "Spend 20K gold.", {"resource_type": E.ResourceType.Gold, "spend_amount": "20K"}),
        ("The Knight Reborn", "Reach level 40.", {"player_level": 40}),
        ("Into the Heart", "Destroy 8 creatures of the Cinder Heart.",
         kill(level_monsters("heart"), 8)),
    ]
    for quest_id, (title, desc, details) in enumerate(quests):
        title_key = ctx.text(f"quest_{quest_id}_title", title)
        desc_key = ctx.text(f"quest_{quest_id}_desc", desc)
        reward = I.quest_reward_drop(quest_id)
        ctx.add("Quests", {"quest_id": quest_id, "next_quest_id": quest_id + 1 if quest_id + 1 < len(quests) else -1,
                           "title_key": title_key, "desc_key": desc_key, "reward_drop_id": reward,
                           "details": held(details)})
        # The quest window shows and grants the first amount of each row, so the amount for the
        # hero level the quest is usually finished at comes first.
        expected = QUEST_LEVELS[quest_id]
        levels = [expected] + [l for l in range(0, B.MAX_HERO_LEVEL + 2) if l != expected]
        ctx.add("Drop", resource_row(reward, "Gold", *gold(4 + quest_id / 2), 100, fixed_levels=levels))
        ctx.add("Drop", resource_row(reward, "Crystals", *fixed(2 + quest_id // 4, 3 + quest_id // 4), 100,
                                     fixed_levels=levels))


# Hero level at which each quest of the chain is usually completed.
QUEST_LEVELS = [2, 3, 3, 4, 6, 6, 8, 9, 10, 11, 14, 15, 17, 20, 22, 24, 25, 30, 31, 33, 40, 42]


# ---------------------------------------------------------------- loading quotes

QUOTES = {
    0: [("The Vault does not remember the names of those it burns.", "Center"),
        ("Ninety-nine halls behind. One left.", "Bottom")],
    1: [("Rise, {0}. The ash remembers what you were.", "Center"),
        ("The dead of the Ossuary weep, but not for you.", "Bottom")],
    2: [("Below the bones, the water. Below the water, worse.", "Center"),
        ("Vhessa's court drowned smiling.", "Top")],
    3: [("The Abbey's bells have not rung in a century. Listen anyway.", "Center"),
        ("Faith is a fire too. It also burns out.", "Bottom")],
    4: [("Every chain in the Vault was forged here.", "Center"),
        ("Heat, hammer, and a master who never sleeps.", "Top")],
    5: [("Seven voices sing the Pesthouse hymn. Do not learn the words.", "Center"),
        ("Breathe through the cloth. Trust nothing that coughs.", "Bottom")],
    6: [("The Heart still beats. The Warden still waits.", "Center"),
        ("The knight fell here once. The ember will not.", "Bottom")],
}


def build_quotes(ctx):
    for level, quotes in QUOTES.items():
        for n, (text, position) in enumerate(quotes):
            key = ctx.text(f"quote_{level}_{n}", text)
            ctx.add("LoadingQuotes", {"level": level, "quote_key": key,
                                      "quote_position": getattr(E.PositionAlign, position)})
