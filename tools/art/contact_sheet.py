"""Composes one PNG of the game's art, read through the catalog, to judge it at phone size.

Usage: contact_sheet.py [--assets DIR] [--out FILE]
Cards are shown assembled (art in its frame with rarity overlay and badges), UI pieces
stretched through their nine-slice borders, as the game will draw them.
"""
import argparse
import json
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw, ImageFont

HERE = Path(__file__).resolve().parent
WIDTH = 1080
PAD = 24
BG = (16, 13, 12, 255)
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def font(size, bold=False):
    try:
        return ImageFont.truetype(BOLD if bold else FONT, size)
    except OSError:
        return ImageFont.load_default()


class Catalog:
    def __init__(self, assets):
        self.assets = assets
        self.sprites, self.sounds = {}, {}
        for f in sorted((assets / "catalog").glob("*.json")):
            data = json.loads(f.read_text())
            self.sprites.update(data.get("sprites", {}))
            self.sounds.update(data.get("sounds", {}))

    def entry(self, key):
        e = self.sprites[key]
        return (e, None) if isinstance(e, str) else (e["file"], e.get("border"))

    def image(self, key):
        rel, _ = self.entry(key)
        return Image.open(self.assets / rel).convert("RGBA")

    def keys(self, prefix):
        return sorted(k for k in self.sprites if k.startswith(prefix))


def nine_slice(img, border, size):
    left, top, right, bottom = border
    w, h = size
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    sw, sh = img.size
    xs = [(0, left, 0, left), (left, sw - right, left, w - right), (sw - right, sw, w - right, w)]
    ys = [(0, top, 0, top), (top, sh - bottom, top, h - bottom), (sh - bottom, sh, h - bottom, h)]
    for sx0, sx1, dx0, dx1 in xs:
        for sy0, sy1, dy0, dy1 in ys:
            if sx1 > sx0 and sy1 > sy0 and dx1 > dx0 and dy1 > dy0:
                part = img.crop((sx0, sy0, sx1, sy1)).resize((dx1 - dx0, dy1 - dy0), Image.LANCZOS)
                out.alpha_composite(part, (dx0, dy0))
    return out


class Sheet:
    def __init__(self):
        self.img = Image.new("RGBA", (WIDTH, 20000), BG)
        self.d = ImageDraw.Draw(self.img)
        self.y = PAD

    def title(self, text):
        self.y += 10
        self.d.text((PAD, self.y), text, font=font(34, True), fill=(246, 222, 148))
        self.y += 46
        self.d.line([(PAD, self.y), (WIDTH - PAD, self.y)], fill=(110, 80, 30), width=2)
        self.y += 14

    def grid(self, items, cell_w, cell_h, label_size=0):
        """items: (image, label) pairs laid out left to right, wrapping."""
        x = PAD
        row_h = cell_h + (label_size + 8 if label_size else 0)
        for img, label in items:
            if x + cell_w > WIDTH - PAD:
                x = PAD
                self.y += row_h + 10
            if img is not None:
                fit = img.copy()
                fit.thumbnail((cell_w, cell_h), Image.LANCZOS)
                self.img.alpha_composite(fit, (x + (cell_w - fit.width) // 2, self.y + (cell_h - fit.height) // 2))
            if label_size and label:
                f = font(label_size)
                tw = self.d.textlength(label, font=f)
                while tw > cell_w and len(label) > 4:
                    label = label[:-2]
                    tw = self.d.textlength(label + ".", font=f)
                self.d.text((x + (cell_w - tw) / 2, self.y + cell_h + 4), label, font=f, fill=(200, 190, 170))
            x += cell_w + 10
        self.y += row_h + 18

    def done(self):
        return self.img.crop((0, 0, WIDTH, self.y + PAD))


def assembled_card(cat, art_key, kind, rarity=None, badges=()):
    frame = cat.image(f"card_frame_{kind}")
    card = Image.new("RGBA", frame.size, (0, 0, 0, 0))
    if art_key:
        card.alpha_composite(cat.image(art_key), (16, 20))
    card.alpha_composite(frame)
    if rarity:
        card.alpha_composite(cat.image(f"rarity_frame_{rarity}"))
    d = ImageDraw.Draw(card)
    name = art_key.replace("card_", "").replace("_", " ").title() if art_key else kind
    f = font(20, True)
    tw = d.textlength(name, font=f)
    d.text(((card.width - tw) / 2, 348), name, font=f, fill=(239, 227, 200), stroke_width=2, stroke_fill=(0, 0, 0))
    for i, (badge, value) in enumerate(badges):
        b = cat.image(f"ui_badge_{badge}").resize((60, 60), Image.LANCZOS)
        bx = 6 if i == 0 else card.width - 66
        card.alpha_composite(b, (bx, 290))
        fv = font(26, True)
        vw = d.textlength(str(value), font=fv)
        d.text((bx + 30 - vw / 2, 303), str(value), font=fv, fill=(255, 255, 255), stroke_width=2, stroke_fill=(0, 0, 0))
    return card


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--assets", type=Path, default=HERE.parent.parent / "assets")
    ap.add_argument("--out", type=Path, default=Path("/work/contact-sheet.png"))
    args = ap.parse_args()
    cat = Catalog(args.assets.resolve())
    sh = Sheet()

    arts = [k for k in cat.keys("card_") if not k.startswith(("card_frame_", "card_back_", "card_chest_opened_", "card_resource_"))]
    sh.title("Cards by kind")
    kinds = [k.replace("card_frame_", "") for k in cat.keys("card_frame_")]
    items = []
    for i, kind in enumerate(kinds):
        # The content tables prefix image keys with the card kind; other schemes fall back to any picture.
        prefix = "card_" + {"Armor": "armor"}.get(kind, kind.lower()) + "_"
        art = next((a for a in arts if a.startswith(prefix)), arts[i % len(arts)] if arts else None)
        badges = [("attack", 7), ("health", 12)] if kind in ("Monster", "Boss") else []
        items.append((assembled_card(cat, art, kind, badges=badges), kind))
    sh.grid(items, 192, 267, 18)

    sh.title("Rarities (weapon and armour)")
    items = []
    for r in ("None", "Common", "Rare", "Epic", "Legendary"):
        art = next((a for a in arts if "weapon" in a or "sword" in a), arts[0] if arts else None)
        items.append((assembled_card(cat, art, "Weapon", r, badges=[("attack", 3 + len(items))]), r))
    sh.grid(items, 192, 267, 18)

    sh.title("Card backs, opened chests, resource cards")
    items = [(cat.image(k), k.replace("card_back_", "back ")) for k in cat.keys("card_back_")]
    items += [(assembled_card(cat, k, "Chest"), k.replace("card_chest_opened_", "")) for k in cat.keys("card_chest_opened_")]
    items += [(assembled_card(cat, k, "Resource"), k.replace("card_resource_", "")) for k in cat.keys("card_resource_")]
    sh.grid(items, 150, 208, 16)

    if arts:
        sh.title(f"Card pictures ({len(arts)})")
        sh.grid([(cat.image(k), k[5:]) for k in arts], 96, 135, 12)

    sh.title("Room backgrounds")
    sh.grid([(cat.image(k), k.replace("room_back_", "")) for k in cat.keys("room_back_")], 160, 284, 14)
    small = cat.keys("room_small_")
    if small:
        sh.title("Small room pictures")
        sh.grid([(cat.image(k), k.replace("room_small_", "")) for k in small], 150, 150, 14)

    sh.title("Class portraits")
    items = []
    for k in cat.keys("class_full_"):
        items.append((cat.image(k), k.replace("class_full_", "")))
    for k in cat.keys("class_cropped_"):
        cropped = cat.image(k).resize((176, 176), Image.LANCZOS)
        frame = cat.image("ui_portrait_frame")
        holder = Image.new("RGBA", frame.size, (0, 0, 0, 0))
        m = Image.new("L", cropped.size, 0)
        ImageDraw.Draw(m).ellipse([0, 0, 175, 175], fill=255)
        holder.paste(cropped, ((frame.width - 176) // 2, (frame.height - 176) // 2 - 2), m)
        holder.alpha_composite(frame)
        items.append((holder, k.replace("class_cropped_", "")))
    sh.grid(items, 120, 160, 14)

    for prefix, label in (("icon_stat_", "Stats"), ("icon_perk_", "Perks"), ("icon_debuff_", "Debuffs"),
                          ("icon_resource_", "Resources"), ("icon_class_", "Class icons"), ("icon_zone_", "Zones"),
                          ("icon_ui_", "Interface icons")):
        sh.title(label)
        sh.grid([(cat.image(k), k.replace(prefix, "")) for k in cat.keys(prefix)], 88, 88, 12)
    other = [k for k in cat.keys("icon_") if not k.startswith(("icon_stat_", "icon_perk_", "icon_debuff_", "icon_resource_", "icon_class_", "icon_zone_", "icon_ui_", "icon_price_"))]
    if other:
        sh.title("Icons from the content tables")
        sh.grid([(cat.image(k), k[5:]) for k in other], 88, 88, 12)

    sh.title("Buttons (stretched through their borders)")
    items = []
    for k in cat.keys("ui_button_"):
        rel, border = cat.entry(k)
        img = cat.image(k)
        if border:
            img = nine_slice(img, border, (300, 96))
            d = ImageDraw.Draw(img)
            f = font(26, True)
            txt = "PLAY" if "disabled" not in k else "LOCKED"
            tw = d.textlength(txt, font=f)
            d.text(((300 - tw) / 2, 30 + (2 if "pressed" in k else 0)), txt, font=f, fill=(255, 244, 220) if "disabled" not in k else (160, 150, 140), stroke_width=2, stroke_fill=(20, 12, 8))
        items.append((img, k.replace("ui_button_", "")))
    sh.grid(items, 250, 80, 13)

    sh.title("Panels, window frame, bars, HUD")
    items = []
    for k, size in (("ui_window_frame", (480, 360)), ("ui_panel", (300, 360)), ("ui_panel_inner", (200, 160)),
                    ("ui_tooltip", (260, 110)), ("ui_hud_strip", (1000, 200)), ("ui_ribbon", (600, 112))):
        rel, border = cat.entry(k)
        items.append((nine_slice(cat.image(k), border, size) if border else cat.image(k), k))
    for img, label in items:
        sh.grid([(img, label)], min(WIDTH - 2 * PAD, img.width), img.height, 13)
    bars = []
    back_img, back_border = cat.image("ui_bar_back"), cat.entry("ui_bar_back")[1]
    for i, k in enumerate(cat.keys("ui_bar_fill_")):
        bar = nine_slice(back_img, back_border, (480, 40))
        fill = nine_slice(cat.image(k), cat.entry(k)[1], (int(480 * (0.35 + 0.13 * i)), 40))
        bar.alpha_composite(fill)
        d = ImageDraw.Draw(bar)
        f = font(20, True)
        d.text((200, 8), f"{35 + 13 * i}/100", font=f, fill=(255, 255, 255), stroke_width=2, stroke_fill=(0, 0, 0))
        bars.append((bar, k.replace("ui_bar_fill_", "")))
    sh.grid(bars, 480, 40, 13)
    hud = [(cat.image(k), k.replace("ui_", "")) for k in ("ui_portrait_frame", "ui_portrait_hit", "ui_notification_dot", "ui_arrow_normal",
                                                           "ui_arrow_pressed", "ui_toggle_on", "ui_toggle_off", "ui_slider_handle", "ui_slot",
                                                           "ui_slot_highlight", "ui_card_shadow", "ui_divider",
                                                           "ui_map_cell", "ui_map_passage", "ui_map_arrow", "ui_tab_normal", "ui_tab_selected")]
    hud += [(cat.image(k), k.replace("ui_badge_", "badge ")) for k in cat.keys("ui_badge_")]
    # Map cells are white so the game can tint them by room state; shown here as it tints them.
    for state, tint in (("current", (240, 150, 70)), ("passed", (150, 140, 130)), ("unexplored", (70, 62, 56))):
        cell = cat.image("ui_map_cell")
        layer = Image.new("RGBA", cell.size, tint + (255,))
        tinted = ImageChops.multiply(cell, layer)
        tinted.alpha_composite(cat.image("icon_ui_boss" if state == "current" else "icon_ui_merchant").resize((72, 72), Image.LANCZOS), (28, 26))
        hud.append((tinted, f"map {state}"))
    for k in cat.keys("icon_price_"):
        pill = nine_slice(cat.image("ui_price_badge"), cat.entry("ui_price_badge")[1], (150, 52))
        pill.alpha_composite(cat.image(k).resize((44, 44), Image.LANCZOS), (6, 4))
        ImageDraw.Draw(pill).text((58, 12), "1.2K", font=font(24, True), fill=(246, 222, 148))
        hud.append((pill, k.replace("icon_", "")))
    sh.grid(hud, 120, 120, 12)

    sh.title("Flags")
    sh.grid([(cat.image(k), k.replace("flag_", "")) for k in cat.keys("flag_")], 120, 80, 14)

    sh.title("Effects and particles")
    fx = [(cat.image(k), k.replace("effect_sprite_", "")) for k in cat.keys("effect_sprite_")]
    fx += [(cat.image(k), k.replace("particle_resource_", "particle ")) for k in cat.keys("particle_resource_")]
    sh.grid(fx, 120, 120, 12)

    out = sh.done()
    args.out.parent.mkdir(parents=True, exist_ok=True)
    out.convert("RGB").save(args.out)
    print(f"contact sheet: {args.out} ({out.width} x {out.height}), {len(cat.sprites)} sprites, {len(cat.sounds)} sounds in the catalog")


if __name__ == "__main__":
    main()
