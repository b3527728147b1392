"""Interface pieces: nine-slice buttons, panels and window frames, bars, HUD parts and flags."""
import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter

import draw

S = 2  # every piece is drawn at twice its size and reduced, for clean edges

BUTTON_STYLES = {
    "primary": (206, 96, 36),
    "secondary": (92, 82, 74),
    "gold": (206, 160, 60),
    "danger": (170, 40, 32),
    "confirm": (70, 140, 60),
}


def _plate(size, color, radius, seed, rim=draw.GOLD, rim_w=3, pressed=False, disabled=False):
    w, h = size[0] * S, size[1] * S
    if disabled:
        grey = sum(color) // 3
        color = draw.mix((grey, grey, grey), draw.CHARCOAL_3, 0.35)
        rim = draw.mix(rim, (110, 105, 100), 0.7)
    top = draw.lighten(color, 0.18) if not pressed else draw.darken(color, 0.15)
    bottom = draw.darken(color, 0.45) if not pressed else draw.darken(color, 0.3)
    margin = 6 * S
    m = Image.new("L", (w, h), 0)
    inner = draw.rounded_mask((w - 2 * margin, h - 2 * margin), radius * S)
    dy = 2 * S if pressed else 0
    m.paste(inner, (margin, margin + dy))
    face = draw.vertical_gradient((w, h), top, bottom)
    face = draw.multiply_noise(face, seed, amount=0.18, scale=2.0)
    body = draw.shape_fill(m, face)
    body = draw.bevel(body, m, depth=3 * S, light=0.25 if pressed else 0.4)
    d = ImageDraw.Draw(body)
    d.rounded_rectangle([margin, margin + dy, w - margin - 1, h - margin - 1 + dy], radius=radius * S, outline=rim + (255,), width=rim_w * S)
    d.rounded_rectangle([margin + (rim_w + 1) * S, margin + dy + (rim_w + 1) * S, w - margin - 1 - (rim_w + 1) * S, h - margin - 1 + dy - (rim_w + 1) * S],
                        radius=max(2, radius - rim_w - 1) * S, outline=draw.darken(color, 0.6) + (160,), width=S)
    if not pressed:
        body = draw.drop_shadow(body, offset=(0, 3 * S), blur=3 * S, alpha=0.65)
    else:
        body = draw.drop_shadow(body, offset=(0, 1 * S), blur=2 * S, alpha=0.5)
    return draw.down(body, S)


def button(color, state, seed):
    return _plate((240, 96), color, 18, seed, pressed=state == "pressed", disabled=state == "disabled")


def round_button(color, state, seed):
    return _plate((112, 112), color, 50, seed, pressed=state == "pressed", disabled=state == "disabled")


def tab(selected, seed):
    """A tab of the bottom cards panel: a plate whose lower edge is cut flat to sit on the panel."""
    color = (150, 80, 34) if selected else (62, 54, 48)
    img = _plate((160, 128), color, 20, seed, rim=draw.GOLD if selected else draw.GOLD_DARK)
    return img.crop((0, 0, 160, 112))


def panel(size, seed, trim=True, corners=False, base=draw.CHARCOAL_2, radius=22, rim_w=3):
    w, h = size[0] * S, size[1] * S
    margin = 8 * S
    m = Image.new("L", (w, h), 0)
    m.paste(draw.rounded_mask((w - 2 * margin, h - 2 * margin), radius * S), (margin, margin))
    face = draw.vertical_gradient((w, h), draw.lighten(base, 0.08), draw.darken(base, 0.3))
    face = draw.multiply_noise(face, seed, amount=0.25, scale=1.5)
    body = draw.shape_fill(m, face)
    body = draw.bevel(body, m, depth=4 * S, light=0.3)
    d = ImageDraw.Draw(body)
    if trim:
        d.rounded_rectangle([margin, margin, w - margin - 1, h - margin - 1], radius=radius * S, outline=draw.GOLD_DARK + (255,), width=rim_w * S)
        inset = margin + (rim_w + 4) * S
        d.rounded_rectangle([inset, inset, w - inset - 1, h - inset - 1], radius=max(4, radius - rim_w - 4) * S, outline=draw.GOLD + (200,), width=S)
    if corners:
        # Corner studs stay inside the nine-slice corners, so they never stretch.
        k = margin + 20 * S
        for cx, cy in ((k, k), (w - k, k), (k, h - k), (w - k, h - k)):
            d.regular_polygon((cx, cy, 8 * S), 4, rotation=45, fill=draw.GOLD + (255,), outline=draw.GOLD_DARK + (255,))
            d.ellipse([cx - 3 * S, cy - 3 * S, cx + 3 * S, cy + 3 * S], fill=draw.EMBER_LIGHT + (255,))
    body = draw.drop_shadow(body, offset=(0, 3 * S), blur=4 * S, alpha=0.7)
    return draw.down(body, S)


BARS = {
    "health": (200, 40, 36),
    "mana": (46, 110, 226),
    "energy": (226, 196, 40),
    "experience": (120, 200, 90),
    "ultimate": (236, 140, 40),
}


def bar_back(seed):
    w, h = 256 * S, 40 * S
    m = draw.rounded_mask((w, h), 20 * S)
    face = draw.vertical_gradient((w, h), (8, 6, 6), draw.CHARCOAL_2)
    body = draw.shape_fill(m, draw.multiply_noise(face, seed, amount=0.2))
    ImageDraw.Draw(body).rounded_rectangle([0, 0, w - 1, h - 1], radius=20 * S, outline=draw.GOLD_DARK + (255,), width=3 * S)
    return draw.down(body, S)


def bar_fill(color):
    w, h = 256 * S, 40 * S
    inset = 5 * S
    m = Image.new("L", (w, h), 0)
    m.paste(draw.rounded_mask((w - 2 * inset, h - 2 * inset), 15 * S), (inset, inset))
    face = draw.vertical_gradient((w, h), draw.lighten(color, 0.35), draw.darken(color, 0.35))
    body = draw.shape_fill(m, face)
    shine = Image.new("L", (w, h), 0)
    ImageDraw.Draw(shine).rounded_rectangle([inset + 8 * S, inset + 3 * S, w - inset - 8 * S, h // 2 - 2 * S], radius=6 * S, fill=90)
    shine = shine.filter(ImageFilter.GaussianBlur(2 * S))
    body = Image.alpha_composite(body, draw.shape_fill(ImageChops.multiply(shine, m), (255, 255, 255)))
    return draw.down(body, S)


def portrait_frame():
    n = 220 * S
    outer = draw.ellipse_mask((n, n), (6 * S, 6 * S, n - 6 * S, n - 6 * S))
    hole = draw.ellipse_mask((n, n), (26 * S, 26 * S, n - 26 * S, n - 26 * S))
    ring_m = ImageChops.subtract(outer, hole)
    metal = draw.vertical_gradient((n, n), draw.GOLD_LIGHT, draw.GOLD_DARK)
    body = draw.shape_fill(ring_m, draw.multiply_noise(metal, 9, amount=0.2))
    body = draw.bevel(body, ring_m, depth=3 * S)
    d = ImageDraw.Draw(body)
    d.ellipse([16 * S, 16 * S, n - 16 * S, n - 16 * S], outline=draw.darken(draw.GOLD_DARK, 0.4) + (255,), width=2 * S)
    return draw.down(draw.drop_shadow(body, offset=(0, 3 * S), blur=4 * S), S)


def circle(size, color, alpha=255, soft=False):
    n = size * S
    inset = n // 6 if soft else 2 * S
    m = draw.ellipse_mask((n, n), (inset, inset, n - inset, n - inset))
    if soft:
        # Room around the disc lets the blur fade out before the edge of the picture.
        m = m.filter(ImageFilter.GaussianBlur(n // 14))
    img = draw.shape_fill(m.point(lambda v: v * alpha // 255), color)
    return draw.down(img, S)


def notification_dot():
    n = 44 * S
    m = draw.ellipse_mask((n, n), (3 * S, 3 * S, n - 3 * S, n - 3 * S))
    rim = draw.shape_fill(m, draw.BONE)
    inner = draw.ellipse_mask((n, n), (7 * S, 7 * S, n - 7 * S, n - 7 * S))
    face = draw.shape_fill(inner, draw.vertical_gradient((n, n), (255, 96, 64), (170, 30, 20)))
    img = Image.alpha_composite(rim, face)
    return draw.down(draw.drop_shadow(img, offset=(0, S), blur=2 * S), S)


def plus_button(state):
    img = _plate((64, 64), (70, 140, 60), 14, 31, pressed=state == "pressed", disabled=state == "disabled")
    n = 64 * S
    glyph = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(glyph)
    c, a, t = n // 2, 14 * S, 5 * S
    dy = 2 * S if state == "pressed" else 0
    d.rounded_rectangle([c - a, c - t + dy - S * 2, c + a, c + t + dy - S * 2], radius=2 * S, fill=draw.BONE + (255,))
    d.rounded_rectangle([c - t, c - a + dy - S * 2, c + t, c + a + dy - S * 2], radius=2 * S, fill=draw.BONE + (255,))
    glyph = draw.stroke(glyph, (20, 30, 16), 2 * S)
    img.alpha_composite(draw.down(glyph, S))
    return img


def arrow(seed, pressed=False):
    """A room-exit arrow pointing up; the other directions are rotations of it."""
    n = 160 * S
    shape = Image.new("L", (n, n), 0)
    d = ImageDraw.Draw(shape)
    d.polygon([(n / 2, 14 * S), (n - 22 * S, n / 2 + 6 * S), (n / 2 + 24 * S, n / 2 + 6 * S), (n / 2 + 24 * S, n - 18 * S),
               (n / 2 - 24 * S, n - 18 * S), (n / 2 - 24 * S, n / 2 + 6 * S), (22 * S, n / 2 + 6 * S)], fill=255)
    shape = shape.filter(ImageFilter.GaussianBlur(1.2))
    color = draw.EMBER if not pressed else draw.darken(draw.EMBER, 0.25)
    face = draw.vertical_gradient((n, n), draw.lighten(color, 0.4), draw.darken(color, 0.35))
    body = draw.shape_fill(shape, face)
    body = draw.bevel(body, shape, depth=4 * S)
    body = draw.stroke(body, draw.GOLD_DARK, 3 * S)
    body = draw.outer_glow(body, draw.EMBER_LIGHT, blur=10 * S, alpha=0.45, spread=0)
    return draw.down(draw.drop_shadow(body, offset=(0, 4 * S), blur=5 * S), S)


def toggle(on):
    w, h = 128 * S, 64 * S
    m = draw.rounded_mask((w, h), 32 * S)
    track_col = (70, 140, 60) if on else (60, 54, 50)
    track = draw.shape_fill(m, draw.vertical_gradient((w, h), draw.darken(track_col, 0.4), track_col))
    ImageDraw.Draw(track).rounded_rectangle([0, 0, w - 1, h - 1], radius=32 * S, outline=draw.GOLD_DARK + (255,), width=3 * S)
    knob = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    kx = w - h if on else 0
    km = draw.ellipse_mask((h, h), (6 * S, 6 * S, h - 6 * S, h - 6 * S))
    kface = draw.shape_fill(km, draw.vertical_gradient((h, h), draw.GOLD_LIGHT, draw.GOLD_DARK))
    knob.alpha_composite(kface, (kx, 0))
    knob = draw.drop_shadow(knob, offset=(0, 2 * S), blur=2 * S)
    return draw.down(Image.alpha_composite(track, knob), S)


def slot(highlight=False):
    """Empty card place: a dashed rounded outline; the highlighted one glows for a valid drop."""
    w, h = 144 * S, 200 * S
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    col = draw.EMBER_LIGHT if highlight else draw.mix(draw.GOLD_DARK, draw.STONE, 0.4)
    d.rounded_rectangle([8 * S, 8 * S, w - 8 * S - 1, h - 8 * S - 1], radius=16 * S, fill=(0, 0, 0, 90 if not highlight else 60),
                        outline=col + (255,), width=3 * S)
    if highlight:
        img = draw.outer_glow(img, draw.EMBER, blur=8 * S, alpha=0.8, spread=0)
    return draw.down(img, S)


def soft_shadow():
    w, h = 160 * S, 220 * S
    m = Image.new("L", (w, h), 0)
    ImageDraw.Draw(m).rounded_rectangle([24 * S, 24 * S, w - 24 * S, h - 24 * S], radius=20 * S, fill=170)
    m = m.filter(ImageFilter.GaussianBlur(10 * S))
    return draw.down(draw.shape_fill(m, (0, 0, 0)), S)


def ribbon():
    w, h = 512 * S, 112 * S
    shape = Image.new("L", (w, h), 0)
    d = ImageDraw.Draw(shape)
    d.polygon([(0, 18 * S), (60 * S, 18 * S), (60 * S, h - 14 * S), (0, h - 14 * S), (24 * S, h / 2 + 2 * S)], fill=180)
    d.polygon([(w, 18 * S), (w - 60 * S, 18 * S), (w - 60 * S, h - 14 * S), (w, h - 14 * S), (w - 24 * S, h / 2 + 2 * S)], fill=180)
    d.rounded_rectangle([40 * S, 6 * S, w - 40 * S, h - 26 * S], radius=10 * S, fill=255)
    face = draw.vertical_gradient((w, h), (170, 46, 30), (96, 20, 14))
    body = draw.shape_fill(shape, draw.multiply_noise(face, 5, amount=0.2))
    body = draw.bevel(body, shape, depth=3 * S)
    d = ImageDraw.Draw(body)
    d.rounded_rectangle([40 * S, 6 * S, w - 40 * S, h - 26 * S], radius=10 * S, outline=draw.GOLD + (255,), width=3 * S)
    return draw.down(draw.drop_shadow(body, offset=(0, 3 * S), blur=4 * S), S)


def price_badge():
    """Pill behind a price: a currency icon on the left, the number after it."""
    w, h = 160 * S, 56 * S
    m = draw.rounded_mask((w - 4 * S, h - 4 * S), 26 * S)
    mm = Image.new("L", (w, h), 0)
    mm.paste(m, (2 * S, 2 * S))
    face = draw.vertical_gradient((w, h), (44, 36, 30), (14, 11, 10))
    body = draw.shape_fill(mm, face)
    ImageDraw.Draw(body).rounded_rectangle([2 * S, 2 * S, w - 2 * S - 1, h - 2 * S - 1], radius=26 * S, outline=draw.GOLD + (255,), width=3 * S)
    return draw.down(body, S)


def map_cell():
    """A room on the map: a light stone tile the game tints by the room's state."""
    n = 128 * S
    m = Image.new("L", (n, n), 0)
    m.paste(draw.rounded_mask((n - 16 * S, n - 16 * S), 18 * S), (8 * S, 8 * S))
    face = draw.multiply_noise(draw.vertical_gradient((n, n), (250, 250, 250), (200, 200, 200)), 41, amount=0.15, scale=1.5)
    body = draw.bevel(draw.shape_fill(m, face), m, depth=4 * S, light=0.3, shade=0.35)
    ImageDraw.Draw(body).rounded_rectangle([8 * S, 8 * S, n - 8 * S - 1, n - 8 * S - 1], radius=18 * S, outline=(120, 120, 120, 255), width=3 * S)
    return draw.down(draw.drop_shadow(body, offset=(0, 2 * S), blur=3 * S), S)


def map_passage():
    """The opening between two neighbouring rooms on the map (rotated for the other sides)."""
    w, h = 48 * S, 40 * S
    m = Image.new("L", (w, h), 0)
    ImageDraw.Draw(m).rectangle([0, 6 * S, w, h - 6 * S], fill=255)
    face = draw.vertical_gradient((w, h), (235, 235, 235), (200, 200, 200))
    return draw.down(draw.shape_fill(m, face), S)


def map_arrow():
    n = 48 * S
    m = Image.new("L", (n, n), 0)
    ImageDraw.Draw(m).polygon([(n / 2, 4 * S), (n - 6 * S, n - 10 * S), (n / 2, n - 18 * S), (6 * S, n - 10 * S)], fill=255)
    img = draw.shape_fill(m.filter(ImageFilter.GaussianBlur(1)), (255, 255, 255))
    return draw.down(draw.stroke(img, (30, 24, 20), 2 * S), S)


def divider():
    w, h = 512 * S, 24 * S
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.line([(16 * S, h // 2), (w - 16 * S, h // 2)], fill=draw.GOLD + (255,), width=2 * S)
    d.regular_polygon((w // 2, h // 2, 9 * S), 4, rotation=45, fill=draw.GOLD + (255,), outline=draw.GOLD_DARK + (255,))
    fade = draw.radial_mask((w, h), radius=w / 2, power=0.6)
    img.putalpha(ImageChops.multiply(img.getchannel("A"), fade.point(lambda v: min(255, v * 2))))
    return draw.down(img, S)


def flag(code):
    """Simple geometric flags; proportions are eased to one size so a list of them lines up."""
    w, h = 144, 96
    img = Image.new("RGBA", (w * S, h * S), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    W, H = w * S, h * S

    def hstripes(cols, weights=None):
        weights = weights or [1] * len(cols)
        y = 0
        for c, wt in zip(cols, weights):
            y2 = y + H * wt / sum(weights)
            d.rectangle([0, y, W, y2], fill=c)
            y = y2

    def vstripes(cols):
        for i, c in enumerate(cols):
            d.rectangle([W * i / len(cols), 0, W * (i + 1) / len(cols), H], fill=c)

    if code == "en_US":
        for i in range(13):
            d.rectangle([0, H * i / 13, W, H * (i + 1) / 13], fill=(178, 34, 52) if i % 2 == 0 else (245, 245, 245))
        cw, ch = W * 0.42, H * 7 / 13
        d.rectangle([0, 0, cw, ch], fill=(50, 52, 110))
        for r in range(5):
            for c in range(6):
                x = cw * (c + 0.5 + (0.25 if r % 2 else 0)) / 6.4
                y = ch * (r + 0.6) / 5.3
                d.regular_polygon((x, y, 2.6 * S), 5, rotation=0, fill=(245, 245, 245))
    elif code == "uk_UA":
        hstripes([(0, 87, 183), (255, 215, 0)])
    elif code == "fr_FR":
        vstripes([(0, 38, 146), (245, 245, 245), (237, 41, 57)])
    elif code == "es_ES":
        hstripes([(170, 21, 27), (241, 191, 0), (170, 21, 27)], [1, 2, 1])
    elif code == "de_DE":
        hstripes([(20, 20, 20), (221, 0, 0), (255, 206, 0)])
    elif code == "it_IT":
        vstripes([(0, 146, 70), (245, 245, 245), (206, 43, 55)])
    elif code == "ja_JP":
        d.rectangle([0, 0, W, H], fill=(245, 245, 245))
        r = H * 0.3
        d.ellipse([W / 2 - r, H / 2 - r, W / 2 + r, H / 2 + r], fill=(188, 0, 45))
    elif code == "ko_KR":
        d.rectangle([0, 0, W, H], fill=(245, 245, 245))
        cx, cy, r = W / 2, H / 2, H * 0.25
        d.pieslice([cx - r, cy - r, cx + r, cy + r], 180 + 33, 33, fill=(205, 46, 58))
        d.pieslice([cx - r, cy - r, cx + r, cy + r], 33, 180 + 33, fill=(0, 71, 160))
        # The two small discs that make the curve of the yin-yang.
        ox, oy = math.cos(math.radians(33)) * r / 2, math.sin(math.radians(33)) * r / 2
        d.ellipse([cx + ox - r / 2, cy + oy - r / 2, cx + ox + r / 2, cy + oy + r / 2], fill=(0, 71, 160))
        d.ellipse([cx - ox - r / 2, cy - oy - r / 2, cx - ox + r / 2, cy - oy + r / 2], fill=(205, 46, 58))
        # Four trigrams, drawn as groups of three bars, some broken.
        patterns = [(0, 0, 0), (1, 1, 1), (0, 1, 0), (1, 0, 1)]
        spots = [(-1, -1), (1, 1), (1, -1), (-1, 1)]
        for (sx, sy), pat in zip(spots, patterns):
            bx, by = cx + sx * W * 0.3, cy + sy * H * 0.31
            ang = math.atan2(sy * H * 0.31, sx * W * 0.3) + math.pi / 2
            for k, broken in enumerate(pat):
                off = (k - 1) * 5 * S
                px, py = bx + math.cos(ang - math.pi / 2) * off, by + math.sin(ang - math.pi / 2) * off
                half = 10 * S
                dx, dy = math.cos(ang) * half, math.sin(ang) * half
                if broken:
                    g = 0.18
                    d.line([(px - dx, py - dy), (px - dx * g, py - dy * g)], fill=(20, 20, 20), width=3 * S)
                    d.line([(px + dx * g, py + dy * g), (px + dx, py + dy)], fill=(20, 20, 20), width=3 * S)
                else:
                    d.line([(px - dx, py - dy), (px + dx, py + dy)], fill=(20, 20, 20), width=3 * S)
    # Cloth shading and a rounded, gold-trimmed edge tie the flags into the interface.
    shade = draw.vertical_gradient((W, H), (255, 255, 255), (150, 150, 150), mode="RGB")
    rgb = ImageChops.multiply(img.convert("RGB"), shade)
    m = draw.rounded_mask((W, H), 10 * S)
    out = draw.shape_fill(m, rgb.convert("RGBA"))
    ImageDraw.Draw(out).rounded_rectangle([0, 0, W - 1, H - 1], radius=10 * S, outline=draw.GOLD_DARK + (255,), width=3 * S)
    pad = Image.new("RGBA", (W + 16 * S, H + 16 * S), (0, 0, 0, 0))
    pad.alpha_composite(out, (8 * S, 6 * S))
    return draw.down(draw.drop_shadow(pad, offset=(0, 2 * S), blur=3 * S), S)


LANGUAGES = ["en_US", "uk_UA", "fr_FR", "es_ES", "de_DE", "it_IT", "ja_JP", "ko_KR"]


def generate(assets, log):
    sprites = {}

    def put(key, img, rel, border=None):
        draw.save(img, assets / rel)
        sprites[key] = {"file": rel, "border": border} if border else rel

    seed = 10
    for style, color in BUTTON_STYLES.items():
        for state in ("normal", "pressed", "disabled"):
            seed += 1
            put(f"ui_button_{style}_{state}", button(color, state, seed), f"images/ui/buttons/{style}_{state}.png", [32, 32, 32, 32])
    # The round buttons carry an icon and never stretch, so they have no border.
    for state in ("normal", "pressed", "disabled"):
        put(f"ui_button_round_{state}", round_button((92, 82, 74), state, 50), f"images/ui/buttons/round_{state}.png")
        put(f"ui_button_plus_{state}", plus_button(state), f"images/ui/buttons/plus_{state}.png")
    put("ui_tab_normal", tab(False, 55), "images/ui/buttons/tab_normal.png", [32, 32, 32, 8])
    put("ui_tab_selected", tab(True, 56), "images/ui/buttons/tab_selected.png", [32, 32, 32, 8])
    put("ui_panel", panel((192, 192), 60), "images/ui/panels/panel.png", [48, 48, 48, 48])
    put("ui_panel_inner", panel((128, 128), 61, trim=False, base=(24, 20, 18), radius=14), "images/ui/panels/panel_inner.png", [32, 32, 32, 32])
    put("ui_window_frame", panel((256, 256), 62, corners=True, base=(34, 28, 25), radius=26, rim_w=4), "images/ui/panels/window_frame.png", [72, 72, 72, 72])
    put("ui_tooltip", panel((128, 96), 63, trim=True, base=(40, 34, 30), radius=12, rim_w=2), "images/ui/panels/tooltip.png", [28, 28, 28, 28])
    put("ui_hud_strip", panel((256, 192), 64, trim=True, base=(26, 22, 20), radius=18), "images/ui/panels/hud_strip.png", [56, 56, 56, 56])
    put("ui_ribbon", ribbon(), "images/ui/panels/ribbon.png", [96, 24, 96, 40])
    put("ui_divider", divider(), "images/ui/panels/divider.png")
    put("ui_price_badge", price_badge(), "images/ui/badges/price_badge.png", [28, 26, 28, 26])
    put("ui_map_cell", map_cell(), "images/ui/map/cell.png", [32, 32, 32, 32])
    put("ui_map_passage", map_passage(), "images/ui/map/passage.png")
    put("ui_map_arrow", map_arrow(), "images/ui/map/arrow.png")
    put("ui_bar_back", bar_back(70), "images/ui/bars/bar_back.png", [20, 20, 20, 20])
    for name, color in BARS.items():
        put(f"ui_bar_fill_{name}", bar_fill(color), f"images/ui/bars/fill_{name}.png", [18, 18, 18, 18])
    put("ui_portrait_frame", portrait_frame(), "images/ui/hud/portrait_frame.png")
    put("ui_portrait_hit", circle(176, (220, 30, 20), alpha=200, soft=True), "images/ui/hud/portrait_hit.png")
    put("ui_notification_dot", notification_dot(), "images/ui/hud/notification_dot.png")
    for state, pressed in (("normal", False), ("pressed", True)):
        put(f"ui_arrow_{state}", arrow(80, pressed), f"images/ui/hud/arrow_{state}.png")
    put("ui_toggle_on", toggle(True), "images/ui/hud/toggle_on.png")
    put("ui_toggle_off", toggle(False), "images/ui/hud/toggle_off.png")
    put("ui_slider_handle", circle(56, draw.GOLD), "images/ui/hud/slider_handle.png")
    put("ui_slot", slot(False), "images/ui/hud/slot.png", [32, 32, 32, 32])
    put("ui_slot_highlight", slot(True), "images/ui/hud/slot_highlight.png", [32, 32, 32, 32])
    put("ui_card_shadow", soft_shadow(), "images/ui/hud/card_shadow.png", [40, 40, 40, 40])
    # A white square tinted by the game for dimmers, blockers and flat fills.
    put("ui_white", Image.new("RGBA", (8, 8), (255, 255, 255, 255)), "images/ui/white.png", [2, 2, 2, 2])
    for code in LANGUAGES:
        put(f"flag_{code}", flag(code), f"images/flags/{code}.png")
    log(f"ui: {len(sprites)} sprites")
    return {"sprites": sprites}
