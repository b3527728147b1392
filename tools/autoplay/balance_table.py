#!/usr/bin/env python3
"""The balance figures of autoplay reports, one row per dungeon level over all the reports given.

    tools/autoplay/balance_table.py [--levels assets/Configs/PlayerProfileLevel.json] run1.json run2.json ...

Per level: the runs that reached it, rooms entered, deaths, and for its fights the battle cards played per
turn, the turns per fight and the health lost per ordinary fight (also as a share of the hero's base maximum
health at his level then: the level table's health, before gear, stats and altars); for the boss, the turns
and cards per turn of the first fought attempt and how many first attempts were lost.

The hero's level in a room is the run's starting level plus the level-up windows shown before it. A fight
won counts the turn whose card killed the monster, which the bot's rooms leave out (it counts the turns
the end-turn button ended).
"""
import json
import os
import sys
from collections import defaultdict

SUFFIXES = ["", "K", "M", "B", "T", "AA", "AB", "AC", "AD", "AE", "AF", "AG", "AH", "AI", "AJ", "AK"]


def parse(text):
    text = str(text).strip()
    letters = "".join(ch for ch in text if ch.isalpha())
    number = float(text[: len(text) - len(letters)] if letters else text)
    return number * 1000 ** SUFFIXES.index(letters)


def hero_health(path):
    if not os.path.exists(path):
        return {}
    with open(path) as f:
        return {row["level"]: parse(row["hp"]) for row in json.load(f)}


def main(args):
    levels_path = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Configs", "PlayerProfileLevel.json")
    if args and args[0] == "--levels":
        levels_path, args = args[1], args[2:]
    health = hero_health(levels_path)
    levels = defaultdict(lambda: defaultdict(float))
    for path in args:
        with open(path) as f:
            report = json.load(f)
        rooms = report["rooms"]
        hero = report.get("hero_level", {}).get("start", 1)
        seen = set()
        boss_tried = set()
        for room in rooms:
            row = levels[room["level"]]
            # The bot counts a turn when the end-turn button ends it; the turn whose card kills the monster
            # never ends so, and a fight won is one turn longer than the rooms' count.
            won = room["deaths"] == 0 and room["experience"] > 0
            turns = room["turns"] + (1 if won and room["turns"] >= 0 and room["cards_played"] else 0)
            if room["level"] not in seen:
                seen.add(room["level"])
                row["runs"] += 1
                row["hero_in"] += hero
            row["rooms"] += 1
            row["deaths"] += room["deaths"]
            if turns > 0:
                if room["kind"] == "Boss":
                    if room["level"] not in boss_tried:
                        boss_tried.add(room["level"])
                        row["bosses"] += 1
                        row["boss_turns"] += turns
                        row["boss_cards"] += len(room["cards_played"])
                        row["boss_lost"] += 1 if room["deaths"] > 0 else 0
                elif room["deaths"] == 0:
                    row["fights"] += 1
                    row["fight_turns"] += turns
                    row["fight_cards"] += len(room["cards_played"])
                    row["fight_taken"] += room["damage_taken"]
                    row["fight_share"] += room["damage_taken"] / health.get(hero, 1e300)
            hero += sum(1 for w in room["windows"] if w == "LevelUpWindow")
    print("| level | runs | hero in | rooms | deaths/run | fights | cards/turn | turns/fight | hp lost/fight "
          "| boss turns | boss cards/turn | boss lost |")
    print("|---|---|---|---|---|---|---|---|---|---|---|---|")
    for level in sorted(levels):
        r = levels[level]
        runs = r["runs"] or 1
        fights = r["fights"] or 1
        bosses = r["bosses"] or 1
        print(f"| {level} | {r['runs']:.0f} | {r['hero_in'] / runs:.1f} | {r['rooms']:.0f} | "
              f"{r['deaths'] / runs:.1f} | {r['fights']:.0f} | {r['fight_cards'] / (r['fight_turns'] or 1):.1f} | "
              f"{r['fight_turns'] / fights:.1f} | {100 * r['fight_share'] / fights:.0f} % | "
              f"{r['boss_turns'] / bosses:.1f} | {r['boss_cards'] / (r['boss_turns'] or 1):.1f} | "
              f"{r['boss_lost']:.0f}/{r['bosses']:.0f} |")


if __name__ == "__main__":
    main(sys.argv[1:])
