"""Renders every picture and sound of the game and writes the asset catalog and the credits.

Usage: pipeline.py --icons DIR [--assets DIR] [--recipes FILE]
DIR is the unpacked @iconify-json/game-icons package (build_art.sh installs it).
"""
import argparse
import json
import re
import shutil
import sys
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
# No __pycache__ folders in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, str(HERE))

import cards  # noqa: E402
import draw  # noqa: E402
import effects  # noqa: E402
import icons  # noqa: E402
import iconset  # noqa: E402
import rooms  # noqa: E402
import mix_check  # noqa: E402
import sounds  # noqa: E402
import tutorial  # noqa: E402
import ui  # noqa: E402

KINDS = {"card", "card_back", "room_back", "room_small", "icon", "speaker", "npc_full"}

FONTS = {
    "main": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "bold": "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "cjk": "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "cjk_bold": "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
}


def log(msg):
    print(f"art: {msg}", flush=True)


def load_recipes(path):
    """The content tables' art recipes; a damaged file or entry is reported and skipped."""
    if not path.exists():
        log(f"no recipe file at {path}; only the built-in pictures are made")
        return {}
    try:
        data = json.loads(path.read_text(encoding="utf-8"))
    except (OSError, ValueError) as e:
        log(f"recipe file {path} cannot be read ({e}); only the built-in pictures are made")
        return {}
    if not isinstance(data, dict):
        log(f"recipe file {path} is not a JSON object; ignored")
        return {}
    good = {}
    for key, r in data.items():
        ok_key = isinstance(key, str) and key and all(c.isalnum() or c in "_-" for c in key)
        if not ok_key:
            # Keys become file names, so anything that could leave the folder is refused.
            log(f"recipe key {key!r} is not a plain name; skipped")
            continue
        if not isinstance(r, dict) or not isinstance(r.get("icon", ""), str):
            log(f"recipe {key!r} is not an object with an icon name; skipped")
            continue
        kind = r.get("kind", "card")
        if kind not in KINDS:
            log(f"recipe {key!r} has unknown kind {kind!r}; skipped")
            continue
        if not r.get("icon") and kind not in ("room_back",):
            log(f"recipe {key!r} names no icon; skipped")
            continue
        good[key] = {"icon": r.get("icon", ""), "color": r.get("color", "#c8c8c8"), "kind": kind}
        if isinstance(r.get("emblem"), str) and r["emblem"]:
            good[key]["emblem"] = r["emblem"]
        if isinstance(r.get("tier"), int) and r["tier"] in (2, 3):
            good[key]["tier"] = r["tier"]
    log(f"{len(good)} recipes from {path}")
    return good


def table_keys(configs):
    """Picture keys the shipped tables use, found by field name (some tables hold JSON inside strings)."""
    found = {f: set() for f in ("image_key", "room_back_key", "card_back_key", "small_image", "speaker_image_key", "icon_key")}
    if not configs.is_dir():
        return found
    for path in sorted(configs.rglob("*.json")):
        try:
            text = path.read_text(encoding="utf-8")
        except OSError as e:
            log(f"cannot read {path} ({e}); its keys are not checked")
            continue
        for field, keys in found.items():
            keys.update(re.findall(r'(?<![A-Za-z0-9_])' + field + r'\\?"\s*:\s*\\?"([A-Za-z0-9_\-]+)', text))
    return found


def add_table_recipes(recipes, used):
    """Speakers and card backs have no recipe kind of their own in the content tables' file: a key
    the tables use only as a speaker or a card back is drawn as that; a key also used as a card
    picture keeps its card and gets the portrait or back beside it."""
    for field, kind, default_icon, default_color in (
            ("speaker_image_key", "speaker", "hooded-figure", "#b09a78"),
            ("card_back_key", "card_back", "dungeon-gate", draw.rgb_hex(draw.EMBER))):
        for key in sorted(used[field]):
            r = recipes.get(key)
            if r and r["kind"] == kind:
                continue
            if r and r["kind"] == "card" and key not in used["image_key"]:
                r["kind"] = kind
                r["icon"] = r["icon"] or default_icon
                continue
            base = r or {"icon": default_icon, "color": default_color}
            recipes[kind + ":" + key] = {"icon": base["icon"] or default_icon, "color": base["color"], "kind": kind, "key": key}
    # Rooms are painted procedurally, so a room key without a recipe still gets a proper room,
    # tinted by a colour picked from its name so that neighbouring levels differ.
    tints = ["#e8702a", "#708060", "#6a7fa0", "#a05a48", "#8a7a5a", "#7a6aa0"]
    for key in sorted(used["room_back_key"] - recipes.keys()):
        recipes[key] = {"icon": "", "color": tints[sum(map(ord, key)) % len(tints)], "kind": "room_back"}
        log(f"room_back_key {key} has no art recipe; painted with a plain tint")
    for key in sorted(used["small_image"] - recipes.keys()):
        icon = "campfire" if "camp" in key or "fire" in key else "sword-altar"
        recipes[key] = {"icon": icon, "color": "#f08030" if icon == "campfire" else "#c0a0e0", "kind": "room_small"}
        log(f"small_image {key} has no art recipe; drawn as a {icon}")


def report_unmapped(recipes, used):
    have = {r.get("key", k) for k, r in recipes.items()}
    for field in ("image_key", "room_back_key", "small_image", "icon_key"):
        missing = sorted(used[field] - have)
        if missing:
            log(f"{field} values in the tables without an art recipe ({len(missing)}): " + ", ".join(missing))


def merge(catalogs):
    """Every catalog file merges into one at run time; a key made twice here is a pipeline bug."""
    seen = {}
    for fname, cat in catalogs.items():
        for section, entries in cat.items():
            for key in entries:
                if (section, key) in seen:
                    raise SystemExit(f"art: key {key} is made by both {seen[(section, key)]} and {fname}")
                seen[(section, key)] = fname


def check_files(assets, catalogs):
    missing = []
    for cat in catalogs.values():
        for section in ("sprites", "sounds", "music"):
            for key, entry in cat.get(section, {}).items():
                rel = entry["file"] if isinstance(entry, dict) else entry
                if not (assets / rel).is_file():
                    missing.append(f"{key} -> {rel}")
    if missing:
        raise SystemExit("art: catalog names files that were not made:\n  " + "\n  ".join(missing))


def write_credits(assets, iset):
    author = iset.info.get("author", {})
    lic = iset.info.get("license", {})
    used = sorted(iset.used)
    lines = [
        "# Credits",
        "",
        "## Icons",
        "",
        f"Card pictures, icons and symbols are built from the {iset.info.get('name', 'Game Icons')} set "
        f"(version {iset.version}), by {author.get('name', 'GameIcons')} ({author.get('url', 'https://game-icons.net')}), "
        f"licensed under {lic.get('title', 'CC BY 3.0')} ({lic.get('url', 'https://creativecommons.org/licenses/by/3.0/')}).",
        "",
        "Icons made by Lorc, Delapouite, John Colburn, Felbrigg, John Redman, Carl Olsen, Sbed, PriorBlue, "
        "Willdabeast, Viscious Speed, Lord Berandas, Irongamer, HeavenlyDog and the other contributors of "
        "game-icons.net, as the set's licence names them. Available from https://game-icons.net.",
        "",
        "Changes made for this game: the icons are recoloured with gradients, outlined, shadowed and composed "
        "onto painted backgrounds, frames and room walls.",
        "",
        f"Icons used ({len(used)}):",
        "",
    ]
    lines += [", ".join(used[i:i + 8]) for i in range(0, len(used), 8)]
    lines += [
        "",
        "## Other pictures and sounds",
        "",
        "Card frames, card backs, buttons, panels, bars, room backgrounds, flags, effects and particles are drawn "
        "by the game's own scripts in tools/art/, and every sound and the music are synthesised by them; "
        "they are part of the game and under its licence.",
        "",
        "## Fonts",
        "",
        "The game uses the fonts installed with the system, not copies of them:",
        "",
        "- DejaVu Sans and DejaVu Sans Bold (Debian fonts-dejavu-core): Bitstream Vera licence with the DejaVu "
        "changes in the public domain.",
        "- Noto Sans CJK Regular and Bold (Debian fonts-noto-cjk): SIL Open Font License 1.1.",
        "",
    ]
    (assets / "CREDITS.md").write_text("\n".join(lines), encoding="utf-8")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--icons", required=True, type=Path)
    ap.add_argument("--assets", type=Path, default=HERE.parent.parent / "assets")
    ap.add_argument("--recipes", type=Path, default=HERE / "card_icons.json")
    args = ap.parse_args()
    t0 = time.time()
    assets = args.assets.resolve()
    iset = iconset.IconSet(args.icons)
    recipes = load_recipes(args.recipes)
    used = table_keys(assets / "Configs")
    add_table_recipes(recipes, used)
    report_unmapped(recipes, used)
    # The generated folders are rebuilt whole, so a picture dropped from the recipes leaves no stale file.
    for sub in ("images", "sounds"):
        shutil.rmtree(assets / sub, ignore_errors=True)
        (assets / sub).mkdir(parents=True)

    card_recipes = {k: r for k, r in recipes.items() if r["kind"] in ("card", "card_back", "speaker", "npc_full")}
    icon_recipes = {k: r for k, r in recipes.items() if r["kind"] == "icon"}
    catalogs = {}
    catalogs["cards.json"] = cards.generate(iset, assets, card_recipes, log)
    room_sprites, _ = rooms.generate(iset, assets, recipes, log)
    catalogs["rooms.json"] = room_sprites
    enum_icons = icons.generate(iset, assets, log)
    utility = icons.generate_utility_from_recipes(iset, assets, icon_recipes, log)
    # A recipe icon may share a name with a built-in one: the built-in wins and the clash is reported.
    for key in list(utility["sprites"]):
        if key in enum_icons["sprites"]:
            log(f"recipe icon {key} clashes with a built-in icon; the built-in one is kept")
            del utility["sprites"][key]
    enum_icons["sprites"].update(utility["sprites"])
    catalogs["icons.json"] = enum_icons
    catalogs["ui.json"] = ui.generate(assets, log)
    catalogs["tutorial.json"] = tutorial.generate(assets, log)
    catalogs["effects.json"] = effects.generate(iset, assets, log)
    catalogs["audio.json"] = sounds.generate(assets, log)
    catalogs["fonts.json"] = {"fonts": dict(FONTS)}

    merge(catalogs)
    check_files(assets, catalogs)
    out = assets / "catalog"
    out.mkdir(parents=True, exist_ok=True)
    for fname, cat in catalogs.items():
        body = {s: dict(sorted(e.items())) for s, e in cat.items()}
        (out / fname).write_text(json.dumps(body, indent=2, ensure_ascii=False) + "\n", encoding="utf-8")
    write_credits(assets, iset)
    # A loop louder than the effects drowns the battle: the build stops before anyone commits it.
    problems = mix_check.mix_problems(*mix_check.measure(assets))
    if problems:
        sys.exit("art: " + "; ".join(problems))

    n_img = sum(1 for p in (assets / "images").rglob("*") if p.suffix in (".png", ".jpg"))
    n_snd = sum(1 for p in (assets / "sounds").rglob("*") if p.suffix in (".wav", ".ogg"))
    size = sum(p.stat().st_size for sub in ("images", "sounds") for p in (assets / sub).rglob("*") if p.is_file())
    img_size = sum(p.stat().st_size for p in (assets / "images").rglob("*") if p.is_file())
    keys = sum(len(e) for c in catalogs.values() for e in c.values())
    log(f"done in {time.time() - t0:.0f} s: {n_img} images ({img_size / 1e6:.1f} MB), {n_snd} sounds, "
        f"{keys} catalog keys, {size / 1e6:.1f} MB in all")
    if iset.missing:
        log("icon names not in the set (fallback used): " + ", ".join(sorted(set(iset.missing))))


if __name__ == "__main__":
    main()
