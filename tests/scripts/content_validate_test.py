#!/usr/bin/env python3
"""The content generator's cross-table checks: the shipped sources pass, and each planted fault is named."""
import copy
import json
import sys
import unittest
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "tools" / "content"
sys.path.insert(0, str(CONTENT))
sys.dont_write_bytecode = True

import generate  # noqa: E402
import validate  # noqa: E402

BUILT = generate.build()


def rooms(tables, level=0):
    return [r for r in tables["LevelRooms"] if r["level_id"] == level]


def room(tables, room_id):
    return next(r for r in rooms(tables) if r["room_id"] == room_id)


def arrow_to(tables, room_id, target):
    return next(a for a in room(tables, room_id)["arrows"] if a["arrow_room_id"] == target)


def level0_boss(tables):
    info = json.loads(room(tables, 3)["room_type_info"])
    return next(b for b in tables["Cards_Boss"]
                if b["chain_id"] == info["card_id"][0]["value"] and b["level"] == info["card_level"][0]["value"])


def swap_last_rows(tables):
    level = rooms(tables)
    a, b = tables["LevelRooms"].index(level[-2]), tables["LevelRooms"].index(level[-1])
    tables["LevelRooms"][a], tables["LevelRooms"][b] = tables["LevelRooms"][b], tables["LevelRooms"][a]


def edit_info(tables, room_id, **fields):
    row = room(tables, room_id)
    info = json.loads(row["room_type_info"])
    info.update(fields)
    row["room_type_info"] = json.dumps(info)


def weapon(tables, card_id):
    return next(w for w in tables["Cards_Weapons"] if w["id"] == card_id)


def first_merchant_room(tables, level):
    for r in rooms(tables, level):
        info = json.loads(r["room_type_info"])
        if info.get("card_type") == 3 and info.get("card_id"):
            npc = next(n for n in tables["Cards_Npc"] if n["chain_id"] == info["card_id"][0]["value"] and
                       n["level"] == info["card_level"][0]["value"])
            return r, npc
    raise LookupError(f"no merchant room on level {level}")


def exit_from_the_last_level(tables):
    last = max(r["level_id"] for r in tables["LevelRooms"])
    rooms(tables, last)[-1]["arrows"].append({"arrow_type": 1, "arrow_room_id": -1})


def sell_nothing_on_level_1(tables):
    _, npc = first_merchant_room(tables, 1)
    tables["NpcShop"] = [o for o in tables["NpcShop"] if o["seller_id"] != npc["seller_id"]]


class TutorialDungeonChecks(unittest.TestCase):
    def problems_after(self, plant):
        ctx = copy.copy(BUILT)
        ctx.tables = copy.deepcopy(BUILT.tables)
        plant(ctx.tables)
        return validate.check(ctx)

    def test_shipped_sources_pass(self):
        self.assertEqual(validate.check(BUILT), [])

    def test_each_planted_fault_is_named(self):
        cases = [
            ("prologue arrow points right", lambda t: arrow_to(t, 0, 1).update(arrow_type=3),
             "level 0 room 0: the tutorials need an arrow Forward to room 1"),
            ("first battle's arrow points forward", lambda t: arrow_to(t, 1, 2).update(arrow_type=1),
             "level 0 room 1: the tutorials need an arrow ForwardLeft to room 2"),
            ("second battle leads elsewhere", lambda t: arrow_to(t, 2, 3).update(arrow_room_id=4),
             "level 0 room 2: the tutorials need an arrow to room 3"),
            ("boss room holds a monster", lambda t: edit_info(t, 3, card_type=1),
             "level 0 room 3: the boss meeting needs the boss here"),
            ("boss room is not the last row", swap_last_rows, "the boss room must be the level's last row"),
            ("boss opens a death dialogue",
             lambda t: level0_boss(t).update(player_death_dialogue_ids=[{"root_key": "tutorial_long",
                                                                        "dialogue_id": [52]}]),
             "the tutorial boss must have no player-death dialogue"),
            ("tutorial room missing", lambda t: t["LevelRooms"].remove(room(t, 1)),
             "level 0 room 1: the tutorials walk through it, but it does not exist"),
            ("the shop's sample purchase weapon missing", lambda t: weapon(t, 26).update(id=-7),
             "Cards_Weapons: tutorial card 26 missing"),
            ("the shop's demonstration weapon missing", lambda t: weapon(t, 0).update(id=-8),
             "Cards_Weapons: tutorial card 0 missing"),
            ("the last level leads on", exit_from_the_last_level,
             "level 6: the last level has an exit, but no level lies beyond it"),
            ("a later level's merchant sells nothing", sell_nothing_on_level_1,
             "level 1 room {room}: merchant {npc} has no offer"),
        ]
        for name, plant, message in cases:
            with self.subTest(name):
                problems = self.problems_after(plant)
                if "{room}" in message:
                    r, npc = first_merchant_room(BUILT.tables, 1)
                    message = message.format(room=r["room_id"], npc=npc["id"])
                self.assertTrue(any(message in p for p in problems), "\n".join(problems))

    def test_the_second_battles_arrow_may_point_any_way(self):
        def plant(t):
            arrow_to(t, 2, 3).update(arrow_type=4)
            arrow_to(t, 3, 2).update(arrow_type=3)
        self.assertFalse(any("room 2: the tutorials" in p for p in self.problems_after(plant)))


if __name__ == "__main__":
    unittest.main()
