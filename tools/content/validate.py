"""Cross-table checks: every id, chain, level, group, key and arrow a table names must resolve.

Returns a list of problems; generate.py writes nothing while the list is not empty.
"""
import json
from collections import Counter, deque

from cvcontent import balance as B
from cvcontent import enums as E
from cvcontent.memory import BANDS
from cvcontent.player import GENERAL

CARD_TABLES = {1: "Cards_Monsters", 2: "Cards_Weapons", 3: "Cards_Armor", 4: "Cards_Junk", 5: "Cards_Potions",
               6: "Cards_Memory", 7: "Cards_Npc", 8: "Cards_Boss", 9: "Cards_Chests", 11: "Cards_Spells"}
ROOM_CARD_TABLE = {1: "Cards_Monsters", 2: "Cards_Chests", 3: "Cards_Npc", 4: "Cards_Boss"}

# Text keys the game's code asks for by name.
REQUIRED_TEXTS = [
    "btn_cancel", "btn_confirm", "btn_later", "btn_update", "campfire_desc_default", "confirm_window_desc",
    "crit_label", "dodge_label", "miss_label", "gold_card_title", "gold_card_desc", "crystals_card_title",
    "crystals_card_desc", "exp_card_title", "exp_card_desc", "boss_1_direct_name", "share_text",
    "label_altar_btn_ad", "label_altar_btn_hard", "label_altar_btn_soft", "label_boss_gratitude",
    "label_boss_room_desc", "label_boss_room_title", "label_cant_unequip", "label_collection_tip",
    "label_collection_title", "label_coming_soon", "label_damage_short", "label_discard_pile_tip",
    "label_discard_pile_title", "label_draw_pile_tip", "label_draw_pile_title", "label_gold_purchase_window_info",
    "label_level_short", "label_loading", "label_merchant_shop_cards_not_taken_desc",
    "label_merchant_shop_cards_not_taken_title", "label_not_enough_level_points",
    "label_perks_window_subtitle_active_perks", "label_perks_window_subtitle_choose_perk", "label_player_name_empty",
    "label_player_name_info", "label_reward_container_cards", "label_tap_anywhere", "label_tcg_update_desc",
    "label_tcg_update_title", "label_update_available", "label_update_available_desc", "label_welcome_back_desc",
    "label_welcome_back_title", "label_backpack", "label_pouch", "label_memory",
    "floating_message_backpack_full", "floating_message_boss_positive", "floating_message_card_apply_failed",
    "floating_message_card_class_not_valid", "floating_message_card_level_not_valid", "floating_message_id_copied",
    "floating_message_item_missing", "floating_message_monster_escape_failed", "floating_message_not_enough",
    "floating_message_shop_chest_drop_processing", "floating_message_something_went_wrong",
    "tutorial_message_drag", "tutorial_message_drop", "tutorial_message_tap", "tutorial_message_tap_anywhere",
    "player_attribute_type_health_short", "player_attribute_type_mana_short", "player_attribute_type_energy_short",
    "drop_zone_type_merchant_shop_buy", "panel_type_ultimate_panel", "card_type_junk",
    "player_class_type_base_ultimate_tip", "player_stat_type_health_info", "player_perk_type_miser_info",
    "room_altar_type_health_title", "room_altar_type_health_desc", "debuff_type_monster_burning_title",
    "debuff_type_monster_burning_desc", "monster_next_turn_type_attack_title", "monster_next_turn_type_attack_desc",
]

FIXED_CARDS = {"Cards_Memory": [200007, 200008, 200009, 200010, 1, 11, 12, 26, 33],
               "Cards_Weapons": [0, 20, 26, 200156, 200157],
               "Cards_Armor": [2, 86] + list(range(200480, 200490)),
               "Cards_Spells": [1, 200008], "Cards_Potions": [0, 200046], "Cards_Junk": [1, 3]}
VETERAN_ARMOR = {200480: "Head", 200481: "Cloak", 200482: "Chest", 200483: "Shoulder", 200484: "Vambrace",
                 200485: "Pants", 200486: "Boots", 200487: "Head"}


def check(ctx, icon_names=None):
    problems = []
    p = problems.append
    t = ctx.tables
    cards = {}
    for card_type, table in CARD_TABLES.items():
        rows = t.get(table, [])
        ids = Counter(r["id"] for r in rows)
        for i, n in ids.items():
            if n > 1:
                p(f"{table}: id {i} appears {n} times")
        cards[card_type] = {r["id"]: r for r in rows}
        pairs = Counter((r["chain_id"], r["level"]) for r in rows)
        for pair, n in pairs.items():
            if n > 1:
                p(f"{table}: chain {pair[0]} level {pair[1]} appears {n} times")
    chain_levels = {ct: {} for ct in CARD_TABLES}
    for ct, rows in cards.items():
        for r in rows.values():
            chain_levels[ct].setdefault(r["chain_id"], set()).add(r["level"])

    def has_text(key):
        return ctx.has_text(key)

    # Card texts and art.
    for ct, rows in cards.items():
        for r in rows.values():
            for suffix in ("_title", "_desc"):
                if not has_text(r["image_key"] + suffix):
                    p(f"{CARD_TABLES[ct]} {r['id']}: no text {r['image_key'] + suffix}")
            if r["image_key"] not in ctx.icons:
                p(f"{CARD_TABLES[ct]} {r['id']}: no art recipe for {r['image_key']}")
    for r in t["Cards_Npc"]:
        for key in (r["name_key"], r["name_key"] + "_desc"):
            if not has_text(key):
                p(f"npc {r['id']}: no text {key}")
    for key in REQUIRED_TEXTS:
        if not has_text(key):
            p(f"required text {key} missing")

    # Dialogues.
    groups = {}
    for row in t["Dialogues"]:
        groups.setdefault(row["group_id"], []).append(row)
    reply_groups = set()

    def need_group(g, where):
        if g != -1 and g not in groups:
            p(f"{where}: dialogue group {g} does not exist")

    for g, rows in groups.items():
        for row in rows:
            if row["speaker_name_key"] and not has_text(row["speaker_name_key"]):
                p(f"dialogue {g}: speaker text {row['speaker_name_key']} missing")
            if row["speaker_image_key"] and row["speaker_image_key"] not in ctx.icons:
                p(f"dialogue {g}: no art recipe for {row['speaker_image_key']}")
            d = json.loads(row["details"])
            if "phrase_key" in d:
                if d["phrase_key"] not in ctx.dialogue_texts:
                    p(f"dialogue {g}: phrase {d['phrase_key']} missing")
                if "next_dialogue_group" in d:
                    need_group(d["next_dialogue_group"], f"dialogue {g}")
            elif "replies" in d:
                reply_groups.add(g)
                for reply in d["replies"]:
                    if reply["phrase_key"] not in ctx.dialogue_texts:
                        p(f"dialogue {g}: reply phrase {reply['phrase_key']} missing")
                    need_group(reply["next_dialogue_group"], f"dialogue {g} reply")
                    if "icon_key" in reply and reply["icon_key"] not in ctx.icons:
                        p(f"dialogue {g}: no art recipe for icon {reply['icon_key']}")
                    for rg in reply.get("result_dialogue_ids", []):
                        need_group(rg, f"dialogue {g} trade")
            else:
                p(f"dialogue {g}: details of no known kind")
    for g in list(range(0, 22)) + list(range(52, 62)) + [112]:
        if g not in groups:
            p(f"dialogue group {g} (opened by the tutorials or the death flow) missing")
    silent = [g for g in list(range(0, 22)) + list(range(52, 62)) if g not in (8, 15)]
    for g in silent:
        if g in reply_groups:
            p(f"dialogue group {g} is opened without a reply handler but offers replies")
    actions8 = [r.get("action_key") for r in json.loads(groups[8][-1]["details"]).get("replies", [])] if 8 in groups else []
    if sorted(a for a in actions8 if a) != ["tutorial_long", "tutorial_short"]:
        p("dialogue group 8 must offer the action keys tutorial_short and tutorial_long")

    # Bosses.
    for b in t["Cards_Boss"]:
        where = f"boss {b['id']}"
        if b["start_dialogue_id"] != -1:
            need_group(b["start_dialogue_id"], where)
        for g in b["return_dialogue_ids"]:
            need_group(g, where)
        impacts = {i["impact_key"]: i for i in b["impacts_data"]}
        roots = {i["root_key"] for i in b["impacts_data"]}
        for root in b["roots_data"]:
            if root["impact_key"] not in impacts:
                p(f"{where}: root impact {root['impact_key']} missing")
            if root["floating_message_key"] and not has_text(root["floating_message_key"]):
                p(f"{where}: text {root['floating_message_key']} missing")
        for field in ("final_dialogue_ids", "player_death_dialogue_ids"):
            covered = {e["root_key"] for e in b[field]}
            for e in b[field]:
                for g in e["dialogue_id"]:
                    need_group(g, where)
            if b[field] and not (roots | {b["default_root_key"]}) <= covered:
                p(f"{where}: {field} lacks branches {(roots | {b['default_root_key']}) - covered}")
        for g in [b["start_dialogue_id"]] + b["return_dialogue_ids"]:
            for row in groups.get(g, []):
                for reply in json.loads(row["details"]).get("replies", []):
                    if "card_id" in reply:
                        n = len(reply["card_count_range_min"])
                        if not (n == len(reply["card_count_range_max"]) == len(reply["result_dialogue_ids"])
                                == len(reply["impact_keys"])):
                            p(f"{where}: trade arrays differ in length")
                        for k in reply["impact_keys"]:
                            if k not in impacts:
                                p(f"{where}: trade impact {k} missing")
                        if reply["card_id"] not in cards[reply["card_type"]]:
                            p(f"{where}: trade card {reply['card_id']} missing")
        for e in b["final_dialogue_ids"]:
            for g in e["dialogue_id"]:
                if g in reply_groups:
                    p(f"{where}: final dialogue {g} offers replies but is shown without a handler")
    if 1 not in cards[8]:
        p("boss row 1 (the end of the story) missing")

    # Drops.
    drops = {}
    for row in t["Drop"]:
        drops.setdefault(row["drop_id"], []).append(json.loads(row["drop_details"]))

    def need_drop(d, where):
        if d not in drops:
            p(f"{where}: drop {d} does not exist")

    for drop_id, rows in drops.items():
        for d in rows:
            if "card_type" in d:
                for c in d["card_id"]:
                    levels = [l["value"] for l in d["card_level"]]
                    for lv in levels:
                        wanted = range(0, B.MAX_HERO_LEVEL + 2) if lv < 0 else [lv]
                        have = chain_levels[d["card_type"]].get(c["value"], set())
                        missing = [w for w in wanted if w not in have]
                        if missing:
                            p(f"drop {drop_id}: card type {d['card_type']} chain {c['value']} has no level {missing[:3]}")
            elif "resource_type" in d:
                if not d["resource_value"]:
                    p(f"drop {drop_id}: resource row without amounts")
            elif "ad_drop_id" in d:
                need_drop(d["ad_drop_id"], f"drop {drop_id}")
                if any("card_type" not in x for x in drops.get(d["ad_drop_id"], [])):
                    p(f"drop {drop_id}: advertisement drop {d['ad_drop_id']} holds rows that are not cards")

    def resource_levels_ok(drop_id, level, where):
        for d in drops.get(drop_id, []):
            if "resource_type" in d and level not in {e["card_level"] for e in d["resource_value"]}:
                p(f"{where}: drop {drop_id} has no amount for level {level}")

    for ch in t["Cards_Chests"]:
        for d in ch["drop_id"]:
            need_drop(d, f"chest {ch['id']}")
            for lv in ([ch["level"]] if ch["level"] >= 0 else range(1, B.MAX_HERO_LEVEL + 1)):
                resource_levels_ok(d, lv, f"chest {ch['id']}")
    for row in t["PlayerProfileLevel"]:
        need_drop(row["reward_drop_id"], f"hero level {row['level']}")
    for q in t["Quests"]:
        need_drop(q["reward_drop_id"], f"quest {q['quest_id']}")

    # Rooms.
    levels = {}
    for row in t["LevelRooms"]:
        levels.setdefault(row["level_id"], []).append(row)
    for level, rows in levels.items():
        where = f"level {level}"
        by_id = {r["room_id"]: r for r in rows}
        if len(by_id) != len(rows):
            p(f"{where}: repeated room ids")
        if 0 not in by_id:
            p(f"{where}: no entrance room 0")
        if level > 0 and not 10 <= len(rows) <= 16:
            p(f"{where}: {len(rows)} rooms")
        has_exit = False
        for r in rows:
            for key in ("room_back_key", "card_back_key"):
                if r[key] not in ctx.icons:
                    p(f"{where} room {r['room_id']}: no art recipe for {r[key]}")
            for a in r["arrows"]:
                target = a["arrow_room_id"]
                if target == -1:
                    has_exit = True
                    continue
                if target not in by_id:
                    p(f"{where} room {r['room_id']}: arrow to missing room {target}")
                    continue
                direction = next(k for k, v in E.ENUMS["DirectionType"].items() if v == a["arrow_type"])
                back = E.ENUMS["DirectionType"][E.OPPOSITE[direction]]
                if not any(b["arrow_room_id"] == r["room_id"] and b["arrow_type"] == back
                           for b in by_id[target]["arrows"]):
                    p(f"{where}: arrow {r['room_id']}->{target} has no way back")
            info = json.loads(r["room_type_info"])
            if "small_image" in info and info["small_image"] not in ctx.icons:
                p(f"{where} room {r['room_id']}: no art recipe for {info['small_image']}")
            if info.get("desc_override") and not has_text(info["desc_override"]):
                p(f"{where} room {r['room_id']}: text {info['desc_override']} missing")
            options = []
            if "card_id" in info:
                options.append((info["card_id"], info["card_level"], info["drop_id"]))
            for grp in info.get("card_groups", []):
                options.append((grp["card_id"], grp["card_level"], grp["drop_id"]))
            for ids_, lvls, drop_ids in options:
                table_type = {1: 1, 2: 9, 3: 7, 4: 8}[info["card_type"]]
                for c in ids_:
                    for lv in lvls:
                        if lv["value"] not in chain_levels[table_type].get(c["value"], set()):
                            p(f"{where} room {r['room_id']}: no {ROOM_CARD_TABLE[info['card_type']]} row for chain "
                              f"{c['value']} level {lv['value']}")
                        for d in drop_ids:
                            if d != -1:
                                need_drop(d, f"{where} room {r['room_id']}")
                                resource_levels_ok(d, lv["value"], f"{where} room {r['room_id']}")
            if info.get("room_pass_dialogue_id", -1) != -1:
                need_group(info["room_pass_dialogue_id"], f"{where} room {r['room_id']}")
                if info["room_pass_dialogue_id"] in reply_groups:
                    p(f"{where} room {r['room_id']}: room-pass dialogue offers replies")
        # The last level ends the game: an exit there would lead into a level with no rooms.
        if level != max(levels) and not has_exit:
            p(f"{where}: no exit to the next level")
        elif level == max(levels) and has_exit:
            p(f"{where}: the last level has an exit, but no level lies beyond it")
        # Reachability and the map's two placement passes.
        seen, queue = {0}, deque([0])
        while queue:
            for a in by_id[queue.popleft()]["arrows"]:
                if a["arrow_room_id"] in by_id and a["arrow_room_id"] not in seen:
                    seen.add(a["arrow_room_id"])
                    queue.append(a["arrow_room_id"])
        if seen != set(by_id):
            p(f"{where}: rooms {sorted(set(by_id) - seen)} cannot be reached")
        placed = {0: (0, 0)}
        deferred = []
        for pass_rows in (rows, None):
            todo = rows if pass_rows is not None else deferred
            later = []
            for r in todo:
                if r["room_id"] not in placed:
                    later.append(r)
                    continue
                x, y = placed[r["room_id"]]
                for a in r["arrows"]:
                    direction = next(k for k, v in E.ENUMS["DirectionType"].items() if v == a["arrow_type"])
                    dx, dy = E.STEP.get(direction, (0, 0))
                    placed.setdefault(a["arrow_room_id"], (x + dx, y + dy))
            deferred = later
        if set(by_id) - set(placed):
            p(f"{where}: rooms {sorted(set(by_id) - set(placed))} get no place on the map")
        spots = Counter(placed.values())
        for spot, n in spots.items():
            if n > 1:
                p(f"{where}: {n} map entries share the cell {spot}")
        if rows[-1]["room_id"] != max(by_id) and level > 0:
            p(f"{where}: the boss room should be the last row")
    for level in range(0, 7):
        if level not in levels:
            p(f"level {level} has no rooms")
        if not has_text(f"{level}_dungeon_name"):
            p(f"text {level}_dungeon_name missing")
        if not any(q["level"] == level for q in t["LoadingQuotes"]):
            p(f"level {level} has no loading quote")
    for q in t["LoadingQuotes"]:
        if not has_text(q["quote_key"]):
            p(f"quote {q['quote_key']} missing")

    # Merchants.
    sellers = Counter(r["seller_id"] for r in t["NpcShop"])
    for npc in t["Cards_Npc"]:
        need_group(npc["first_meet_dialogue_id"], f"npc {npc['id']}")
        for g in npc["greet_dialogue_ids"]:
            need_group(g, f"npc {npc['id']}")
        if sellers[npc["seller_id"]] == 0:
            p(f"npc {npc['id']}: seller {npc['seller_id']} offers nothing")
    # The shop tutorial plays over the first merchant the player opens, on whichever level he meets him.
    for r in t["LevelRooms"]:
        info = json.loads(r["room_type_info"])
        if info.get("card_type") != E.ENUMS["RoomCardType"]["RandomNpc"]:
            continue
        groups = ([info] if "card_id" in info else []) + info.get("card_groups", [])
        for c in (c for g in groups for c in g["card_id"]):
            for lv in (lv for g in groups for lv in g["card_level"]):
                for npc in t["Cards_Npc"]:
                    if npc["chain_id"] == c["value"] and npc["level"] == lv["value"] and \
                            sellers[npc["seller_id"]] == 0:
                        p(f"level {r['level_id']} room {r['room_id']}: merchant {npc['id']} has no offer, yet the "
                          "shop tutorial shows the first merchant met")
    for offer in t["NpcShop"]:
        item = json.loads(offer["item_info"])
        if "card_id" in item and item["card_id"] not in cards[item["card_type"]]:
            p(f"seller {offer['seller_id']}: card {item['card_type']}/{item['card_id']} missing")

    # Quests.
    quests = {q["quest_id"]: q for q in t["Quests"]}
    kinds, q_id, length = set(), 0, 0
    while q_id != -1 and q_id in quests and length <= len(quests):
        q = quests[q_id]
        d = json.loads(q["details"])
        kinds.add(next(k for k in ("rooms_amount", "rooms_id", "item_type", "monster_chain_id", "spend_amount",
                                   "player_level") if k in d))
        for c in d.get("monster_chain_id", []):
            if c not in chain_levels[1]:
                p(f"quest {q_id}: monster chain {c} missing")
        for c in d.get("items_id", []):
            if c not in chain_levels[d["item_type"]]:
                p(f"quest {q_id}: item chain {c} missing")
        for key in (q["title_key"], q["desc_key"]):
            if not has_text(key):
                p(f"quest {q_id}: text {key} missing")
        q_id = q["next_quest_id"]
        length += 1
    if q_id != -1:
        p(f"quest chain breaks at {q_id}")
    if length < 15 or len(kinds) < 6:
        p(f"quest chain of {length} quests using {len(kinds)} goal kinds")

    # Hero tables.
    level_rows = {r["level"]: r for r in t["PlayerProfileLevel"]}
    if sorted(level_rows) != list(range(1, B.MAX_HERO_LEVEL + 1)):
        p("hero levels must run from 1 without gaps")
    if not level_rows[1]["exp"] <= 50 < level_rows[2]["exp"]:
        p("50 experience must raise a fresh hero exactly one level")
    exps = [level_rows[l]["exp"] for l in sorted(level_rows)]
    if exps != sorted(exps):
        p("experience thresholds must grow")
    for stat, value in E.ENUMS["PlayerStatType"].items():
        if value and not any(r["stat_type"] == value and r["stat_level"] == 0 for r in t["PlayerStats"]):
            p(f"stat {stat} has no level 0 row")
    for cls, value in E.ENUMS["PlayerClassType"].items():
        if value and not any(r["player_class_type"] == value for r in t["PlayerUltimates"]):
            p(f"class {cls} has no ultimate")
    for perk, value in E.ENUMS["PlayerPerkType"].items():
        if value and not any(r["perk_type"] == value for r in t["PlayerPerks"]):
            p(f"perk {perk} has no row")
    general = {r["key"] for r in t["General"]}
    for key, _, _ in GENERAL:
        if key not in general:
            p(f"General key {key} missing")

    # Scripted flows.
    for table, wanted in FIXED_CARDS.items():
        ct = next(k for k, v in CARD_TABLES.items() if v == table)
        for i in wanted:
            if i not in cards[ct]:
                p(f"{table}: tutorial card {i} missing")
    for i in (1, 11, 12, 26, 33):
        if cards[6].get(i, {}).get("level") != 1:
            p(f"starting battle card {i} must be level 1")
    for i, part in VETERAN_ARMOR.items():
        if cards[3].get(i, {}).get("body_type") != E.ENUMS["CardBodyType"][part]:
            p(f"armour {i} must be worn on the {part}")
    for drop_id, need in ((10, 3), (11, 2)):
        sure = [d for d, row in zip(drops.get(drop_id, []), [r for r in t["Drop"] if r["drop_id"] == drop_id])
                if row["drop_chance"] >= 100 and ("card_type" in d or "resource_type" in d)]
        if len(sure) < need:
            p(f"tutorial drop {drop_id} must surely give {need} cards")
    warden = cards[8].get(0)
    if not warden or not any(a["debuff_chance"] >= 100 for a in warden["abilities"]):
        p("the threshold's Warden must always leave a debuff")
    # The tutorial dungeon's way: the prologue's and the first battle's fingers point at these arrows, the
    # second battle leads on to the boss, and the boss room is the level's last row (the boss warning).
    level0 = levels.get(0, [])
    l0 = {r["room_id"]: r for r in level0}
    for room, direction, target in ((0, E.DirectionType.Forward, 1), (1, E.DirectionType.ForwardLeft, 2),
                                    (2, None, 3)):
        if room not in l0:
            p(f"level 0 room {room}: the tutorials walk through it, but it does not exist")
        elif not any(a["arrow_room_id"] == target and direction in (None, a["arrow_type"])
                     for a in l0[room]["arrows"]):
            way = "" if direction is None else " " + next(k for k, v in E.ENUMS["DirectionType"].items()
                                                          if v == direction)
            p(f"level 0 room {room}: the tutorials need an arrow{way} to room {target}")
    if 3 not in l0:
        p("level 0 room 3: the boss meeting needs it, but it does not exist")
    else:
        info = json.loads(l0[3]["room_type_info"])
        if info.get("card_type") != E.ENUMS["RoomCardType"]["Boss"]:
            p("level 0 room 3: the boss meeting needs the boss here")
        if level0[-1]["room_id"] != 3:
            p(f"level 0 room 3: the boss room must be the level's last row, but room {level0[-1]['room_id']} "
              "follows it")
        # The boss strikes the tutorial hero down on purpose; a death dialogue would open over the exit.
        for boss in cards[8].values():
            if info.get("card_type") == E.ENUMS["RoomCardType"]["Boss"] and info["card_id"] and \
                    info["card_level"] and boss["chain_id"] == info["card_id"][0]["value"] and \
                    boss["level"] == info["card_level"][0]["value"] and boss["player_death_dialogue_ids"]:
                p(f"boss {boss['id']}: the tutorial boss must have no player-death dialogue: the strike-down "
                  "would open it")
    tutorial_npc = next((n for n in t["Cards_Npc"] if n["level"] == 0), None)
    if tutorial_npc is None or sellers[tutorial_npc["seller_id"]] == 0:
        p("the tutorial merchant offers nothing")

    # Battle-card bands: the card choice must always find three new cards.
    for band in BANDS:
        n = sum(1 for r in t["Cards_Memory"] if r["level"] == band)
        if n < 10:
            p(f"battle-card band {band} holds {n} cards")

    # The card choice draws from the hero's band; starting cards aside, three new ones must remain.
    memory_rows = [(r["id"], r["level"]) for r in t["Cards_Memory"]]
    starting = {1, 11, 12, 26, 33}
    for hero_level in range(1, 98):
        lo, hi = hero_level - 1, hero_level + 1
        pool = [i for i, lv in memory_rows if lo <= lv < hi]
        below = [lv for _, lv in memory_rows if lv < hi]
        if below:
            pool += [i for i, lv in memory_rows if lv == max(below)]
        if len(set(pool) - starting) < 3:
            p(f"card choice at hero level {hero_level} offers fewer than three new cards")

    # Art.
    for key, recipe in ctx.icons.items():
        if icon_names is not None and recipe["icon"] and recipe["icon"] not in icon_names:
            p(f"art {key}: icon {recipe['icon']} is not in the game-icons set")
    return problems
