#!/usr/bin/env python3
"""Writes Cindervault's shipped content: assets/Configs/*.json and tools/art/card_icons.json.

Run from anywhere: python3 tools/content/generate.py [--check-icons PATH_TO_GAME_ICONS_JSON]
Every table is rebuilt from cvcontent/ (curves in balance.py, words in lore.py and speech.py), then
validate.py checks that every reference between tables resolves before anything is written.
"""
import argparse
import json
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
# Keeps the source folder free of compiled files; the generator runs in well under a second anyway.
sys.dont_write_bytecode = True

from cvcontent import cards, memory, player, rooms, texts, world  # noqa: E402
from cvcontent.context import LANGUAGES, TEXT_TABLES, Content  # noqa: E402
from cvcontent.dialogues import DialogueWriter, build_room_pass_dialogues, build_tutorial_dialogues  # noqa: E402
import report  # noqa: E402
import validate  # noqa: E402

ROOT = HERE.parent.parent
CONFIGS = ROOT / "assets" / "Configs"
ICONS = ROOT / "tools" / "art" / "card_icons.json"

TABLES = ["General", "Combo", "Dialogues", "Drop", "LevelRooms", "LoadingQuotes", "NpcShop", "PlayerPerks",
          "PlayerProfileLevel", "PlayerStats", "PlayerUltimates", "Quests", "Cards_Monsters", "Cards_Boss",
          "Cards_Weapons", "Cards_Armor", "Cards_Potions", "Cards_Spells", "Cards_Memory", "Cards_Chests",
          "Cards_Junk", "Cards_Npc"]


def build():
    ctx = Content()
    writer = DialogueWriter(ctx)
    cards.build_monsters(ctx)
    cards.build_weapons(ctx)
    cards.build_armor(ctx)
    cards.build_junk(ctx)
    cards.build_potions(ctx)
    cards.build_spells(ctx)
    memory.build_memory(ctx)
    build_tutorial_dialogues(writer)
    build_room_pass_dialogues(writer)
    world.build_bosses(ctx, writer)
    world.build_chests(ctx)
    world.build_merchants(ctx, writer)
    world.build_drops(ctx)
    rooms.build_levels(ctx)
    rooms.build_quests(ctx)
    rooms.build_quotes(ctx)
    player.build_levels(ctx)
    player.build_stats(ctx)
    player.build_perks(ctx)
    player.build_ultimates(ctx)
    player.build_combo(ctx)
    player.build_general(ctx)
    texts.build_texts(ctx)
    return ctx


TRANSLATIONS = HERE / "translations"


def load_translations():
    """translations/<lang>.json maps a text key to its text in that language."""
    result = {}
    for lang in LANGUAGES[1:]:
        path = TRANSLATIONS / f"{lang}.json"
        result[lang] = json.loads(path.read_text(encoding="utf-8")) if path.exists() else {}
    return result


def localisation_rows(texts_by_key, translations, translated_as=None):
    # A key a language has no translation for yet carries the English text.
    rows = []
    for key, text in texts_by_key.items():
        row = {"key": key, "en_US": text}
        source = (translated_as or {}).get(key, key)
        for lang in LANGUAGES[1:]:
            row[lang] = translations[lang].get(source) or text
        rows.append(row)
    return rows


def json_text(data):
    return json.dumps(data, ensure_ascii=False, indent=1) + "\n"


def outputs(ctx):
    """Every file the generator writes, with its text."""
    files = {CONFIGS / f"{name}.json": json_text(ctx.rows(name)) for name in TABLES}
    translations = load_translations()
    for name in TEXT_TABLES:
        files[CONFIGS / f"{name}.json"] = json_text(localisation_rows(ctx.texts[name], translations, ctx.translated_as))
    files[CONFIGS / "DialogueLocalization.json"] = json_text(localisation_rows(ctx.dialogue_texts, translations))
    files[ICONS] = json_text(dict(sorted(ctx.icons.items())))
    files[HERE / "KEYS.md"] = report.keys_listing(ctx)
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check-icons", help="icons.json of the game-icons set, to check every icon name")
    parser.add_argument("--report", action="store_true", help="print the content and balance report")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; fail when a shipped file differs from what the sources build")
    args = parser.parse_args()

    ctx = build()
    icon_names = None
    if args.check_icons:
        data = json.loads(Path(args.check_icons).read_text())
        icon_names = set(data["icons"]) | set(data.get("aliases", {}))
    problems = validate.check(ctx, icon_names)
    if problems:
        for p in problems:
            print("content:", p, file=sys.stderr)
        print(f"content: {len(problems)} problems; nothing written", file=sys.stderr)
        return 1

    files = outputs(ctx)
    if args.check:
        # The shipped tables are generated: an edit by hand, or a source changed without a re-run, shows here.
        stale = [path for path, text in files.items()
                 if not path.exists() or path.read_text(encoding="utf-8") != text]
        for path in stale:
            print(f"content: {path.relative_to(ROOT)} is not what the sources build; run tools/content/generate.py",
                  file=sys.stderr)
        return 1 if stale else 0
    CONFIGS.mkdir(parents=True, exist_ok=True)
    for path, text in files.items():
        path.write_text(text, encoding="utf-8")
    if args.report:
        print(report.render(ctx))
    return 0


if __name__ == "__main__":
    sys.exit(main())
