#!/usr/bin/env python3
"""The balance figures of autoplay reports, one row per dungeon level over all the reports given.

    tools/autoplay/balance_table.py run1.json run2.json ...

Per level: the runs that reached it, rooms entered, deaths, gold and experience gained, game time spent
there, and for its fights the battle cards played per turn, the turns per fight and the health lost per
fight (ordinary monsters and the boss apart).
"""
import json
import sys
from collections import defaultdict


def main(paths):
    levels = defaultdict(lambda: defaultdict(float))
    for path in paths:
        with open(path) as f:
            report = json.load(f)
        rooms = report["rooms"]
        end = report.get("game_seconds", 0)
        seen = set()
        for i, room in enumerate(rooms):
            row = levels[room["level"]]
            if room["level"] not in seen:
                seen.add(room["level"])
                row["runs"] += 1
            left = rooms[i + 1]["entered_at"] if i + 1 < len(rooms) else end
            row["seconds"] += max(0.0, left - room.get("entered_at", 0))
            row["rooms"] += 1
            row["deaths"] += room["deaths"]
            row["gold"] += room["gold"]
            row["exp"] += room["experience"]
            if room["turns"] > 0:
                kind = "boss" if room["kind"] == "Boss" else "fight"
                row[kind + "s"] += 1
                row[kind + "_turns"] += room["turns"]
                row[kind + "_cards"] += len(room["cards_played"])
                row[kind + "_taken"] += room["damage_taken"]
    print("| level | runs | rooms | deaths | gold | exp | game s | fights | cards/turn | turns/fight "
          "| hp lost/fight | boss turns | boss hp lost |")
    print("|---|---|---|---|---|---|---|---|---|---|---|---|---|")
    for level in sorted(levels):
        r = levels[level]
        fights = r["fights"] or 1
        bosses = r["bosss"] or 1
        turns = r["fight_turns"] or 1
        print(f"| {level} | {r['runs']:.0f} | {r['rooms']:.0f} | {r['deaths']:.0f} | {r['gold']:.0f} | "
              f"{r['exp']:.0f} | {r['seconds']:.0f} | {r['fights']:.0f} | {r['fight_cards'] / turns:.1f} | "
              f"{r['fight_turns'] / fights:.1f} | {r['fight_taken'] / fights:.1f} | "
              f"{r['boss_turns'] / bosses:.1f} | {r['boss_taken'] / bosses:.1f} |")


if __name__ == "__main__":
    main(sys.argv[1:])
