"""Card pictures, frames by kind and rarity, card backs, stat badges, class and speaker portraits."""
import random
import zlib

from PIL import Image, ImageChops, ImageDraw, ImageFilter

import draw
import icons
import jobs

ART_W, ART_H = 256, 360
# The frame is larger than the art so its trim never covers the picture's edges;
# the art shows through a window at WINDOW.
FRAME_W, FRAME_H = 288, 400
WINDOW = (16, 20, ART_W, ART_H)

CARD_TYPES = ["Monster", "Weapon", "Armor", "Junk", "Potion", "Memory", "Npc", "Boss", "Chest", "Resource", "Spell", "Ad"]
RARITIES = ["None", "Common", "Rare", "Epic", "Legendary"]
CHESTS = [("WoodenChest", (160, 110, 62)), ("SilverChest", (190, 200, 212)), ("GoldenChest", (236, 190, 70))]
PORTRAIT_W, PORTRAIT_H = 512, 680


def painted_back(size, color, seed, glow_at=0.42):
    """The dark, ember-lit backdrop every picture stands on, tinted by its motif colour."""
    w, h = size
    top = draw.mix(draw.CHARCOAL_3, draw.darken(color, 0.55), 0.55)
    img = draw.vertical_gradient(size, top, draw.CHARCOAL)
    img = draw.glow(img, (w / 2, h * glow_at), max(w, h) * 0.55, draw.darken(color, 0.2), alpha=0.55)
    img = draw.glow(img, (w / 2, h * 1.05), w * 0.8, draw.darken(draw.EMBER, 0.4), alpha=0.35)
    img = draw.multiply_noise(img, seed, amount=0.28, scale=1.4)
    # A few drifting embers give the dark backdrop some life without competing with the motif.
    rng = random.Random(seed)
    motes = Image.new("RGBA", size, (0, 0, 0, 0))
    dm = ImageDraw.Draw(motes)
    for _ in range(14):
        x, y = rng.uniform(0.05, 0.95) * w, rng.uniform(0.05, 0.9) * h
        r = rng.uniform(0.004, 0.011) * w
        dm.ellipse([x - r, y - r, x + r, y + r], fill=draw.EMBER_LIGHT + (rng.randint(70, 170),))
    motes = draw.outer_glow(motes.filter(ImageFilter.GaussianBlur(w * 0.003)), draw.EMBER, blur=max(2, int(w * 0.012)), alpha=0.8, spread=0)
    img = Image.alpha_composite(img, motes)
    return draw.vignette(img, strength=0.8)


# A motif is lifted to at least this luminance, so dark creatures still read on the dark ground.
MIN_MOTIF_LUMA = 120


def luma(c):
    return 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2]


def readable(color, floor=MIN_MOTIF_LUMA):
    """The colour, lightened step by step until its luminance reaches `floor`; its hue is kept."""
    c = tuple(color)
    for _ in range(20):
        if luma(c) >= floor:
            break
        c = draw.lighten(c, 0.12)
    return c


def motif(iset, icon, color, size, seed):
    color = readable(color)
    glyph = iset.raster(icon, size, color)
    canvas = Image.new("RGBA", (size + size // 3, size + size // 3), (0, 0, 0, 0))
    m = size // 6
    canvas.alpha_composite(glyph, (m, m))
    canvas = draw.stroke(canvas, (12, 9, 8), max(3, size // 70))
    # A light rim behind every motif parts it from the ground at phone size, whatever its colour.
    rim = readable(draw.lighten(color, 0.45), 175)
    canvas = draw.outer_glow(canvas, rim, blur=size // 28, alpha=0.9, spread=max(2, size // 90))
    canvas = draw.outer_glow(canvas, draw.lighten(color, 0.25), blur=size // 12, alpha=0.5, spread=1)
    return draw.drop_shadow(canvas, offset=(0, size // 40), blur=size // 30, alpha=0.8)


def emblem_badge(iset, emblem, color, size):
    """A set's sign: a small dark disc with a gold ring and the emblem in the set's colour."""
    disc = draw.shape_fill(draw.ellipse_mask((size, size)),
                           draw.vertical_gradient((size, size), draw.CHARCOAL_3, draw.CHARCOAL))
    ImageDraw.Draw(disc).ellipse([size * 0.04, size * 0.04, size * 0.96, size * 0.96], outline=draw.GOLD + (255,),
                                 width=max(2, size // 22))
    glyph = iset.raster(emblem, int(size * 0.62), readable(color, 150))
    disc.alpha_composite(glyph, ((size - glyph.width) // 2, (size - glyph.height) // 2))
    return draw.drop_shadow(disc, offset=(0, size // 30), blur=size // 20, alpha=0.8)


# A monster chain's higher level tiers keep its silhouette: the motif grows, its colour runs hotter (tier 2)
# or paler and gilded (tier 3), an aura rises behind it and rank chevrons mark the corner.
TIER_LOOK = {2: (draw.EMBER, 0.35, 0.06, (255, 120, 40)), 3: ((236, 220, 255), 0.45, 0.1, (255, 214, 120))}


def rank_marks(tier, size):
    """`tier` gold chevrons stacked in a small dark plate: a creature's rank at a glance."""
    w, h = int(size * 0.7), int(size * (0.3 + 0.26 * tier))
    plate = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(plate)
    d.rounded_rectangle([0, 0, w - 1, h - 1], radius=w // 5, fill=draw.CHARCOAL + (220,), outline=draw.GOLD + (255,),
                        width=max(2, size // 24))
    for k in range(tier):
        y = h * 0.16 + k * size * 0.26
        d.line([(w * 0.2, y), (w * 0.5, y + size * 0.16), (w * 0.8, y)], fill=draw.GOLD_LIGHT + (255,),
               width=max(3, size // 9), joint="curve")
    return draw.drop_shadow(plate, offset=(0, size // 30), blur=size // 20, alpha=0.8)


def card_art(iset, icon, color, seed, size=(ART_W, ART_H), scale=0.8, center_y=0.44, back_color=None, emblem=None,
             tier=1):
    w, h = size[0] * 2, size[1] * 2
    aura = None
    if tier in TIER_LOOK:
        toward, amount, grow, aura = TIER_LOOK[tier]
        color = draw.mix(color, toward, amount)
        scale += grow
    img = painted_back((w, h), back_color or color, seed)
    if aura:
        img = draw.glow(img, (w / 2, h * center_y), w * (0.3 + 0.06 * tier), aura, alpha=0.5 + 0.1 * tier)
    # A floor shadow grounds the figure so it does not float in the frame.
    shadow = Image.new("L", (w, h), 0)
    ImageDraw.Draw(shadow).ellipse([w * 0.2, h * 0.7, w * 0.8, h * 0.8], fill=150)
    shadow = shadow.filter(ImageFilter.GaussianBlur(w * 0.04))
    img = Image.composite(Image.new("RGBA", (w, h), (0, 0, 0, 255)), img, shadow)
    g = int(w * scale)
    fig = motif(iset, icon, color, g, seed)
    img.alpha_composite(fig, ((w - fig.width) // 2, int(h * center_y - fig.height / 2)))
    if emblem:
        badge_img = emblem_badge(iset, emblem, color, int(w * 0.26))
        img.alpha_composite(badge_img, (int(w * 0.70), int(h * 0.045)))
    if tier > 1:
        img.alpha_composite(rank_marks(tier, int(w * 0.16)), (int(w * 0.05), int(h * 0.045)))
    return draw.down(img)


def _metal(size, seed, base=draw.CHARCOAL_3):
    img = draw.vertical_gradient(size, draw.lighten(base, 0.12), draw.darken(base, 0.35))
    return draw.multiply_noise(img, seed, amount=0.3, scale=2.0)


def card_frame(kind_color, seed):
    s = 2
    w, h = FRAME_W * s, FRAME_H * s
    wx, wy, ww, wh = [v * s for v in WINDOW]
    outer = draw.rounded_mask((w, h), 26 * s // 2)
    window = Image.new("L", (w, h), 0)
    window.paste(draw.rounded_mask((ww, wh), 10 * s), (wx, wy))
    body = draw.shape_fill(outer, _metal((w, h), seed, base=draw.mix(draw.CHARCOAL_3, kind_color, 0.28)))
    body = draw.bevel(body, outer, depth=4 * s)
    d = ImageDraw.Draw(body)
    # Gold trims: one hugging the outer edge, one framing the window.
    d.rounded_rectangle([5 * s, 5 * s, w - 5 * s - 1, h - 5 * s - 1], radius=10 * s, outline=draw.GOLD_DARK + (255,), width=2 * s)
    d.rounded_rectangle([wx - 3 * s, wy - 3 * s, wx + ww + 3 * s - 1, wy + wh + 3 * s - 1], radius=12 * s, outline=draw.GOLD + (255,), width=2 * s)
    d.rounded_rectangle([wx - 1 * s, wy - 1 * s, wx + ww + 1 * s - 1, wy + wh + 1 * s - 1], radius=11 * s, outline=draw.darken(kind_color, 0.2) + (255,), width=1 * s)
    a = body.getchannel("A")
    a.paste(0, mask=window)
    body.putalpha(a)
    # Name plate: a dark band across the bottom of the window keeps the card's name readable
    # over any picture.
    plate_h = 62 * s
    plate = Image.new("RGBA", (ww, plate_h), (0, 0, 0, 0))
    grad = draw.vertical_gradient((ww, plate_h), draw.CHARCOAL_2, draw.CHARCOAL)
    pm = Image.new("L", (ww, plate_h), 0)
    ImageDraw.Draw(pm).rectangle([0, 8 * s, ww, plate_h], fill=225)
    fade = draw.vertical_gradient((ww, 8 * s), (0, 0, 0), (225, 225, 225), mode="RGB").convert("L")
    pm.paste(fade, (0, 0))
    plate = draw.shape_fill(pm, grad)
    ImageDraw.Draw(plate).line([(10 * s, 8 * s), (ww - 10 * s, 8 * s)], fill=draw.GOLD + (255,), width=s * 2)
    plate_layer = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    plate_layer.paste(plate, (wx, wy + wh - plate_h))
    clip = window.point(lambda v: v)
    pa = plate_layer.getchannel("A")
    plate_layer.putalpha(ImageChops.multiply(pa, clip))
    body = Image.alpha_composite(plate_layer, body)
    # The kind gem sits on the top edge where the eye lands first.
    gem_r = 18 * s
    gx, gy = w // 2, wy - 2 * s
    body = _gem(body, (gx, gy), gem_r, kind_color)
    return draw.down(draw.drop_shadow(body, offset=(0, 2 * s), blur=3 * s, alpha=0.5), s)


def _gem(img, center, r, color):
    cx, cy = center
    size = (r * 2 + 8, r * 2 + 8)
    m = draw.ellipse_mask(size, (4, 4, size[0] - 4, size[1] - 4))
    rim = draw.shape_fill(m, draw.vertical_gradient(size, draw.GOLD_LIGHT, draw.GOLD_DARK))
    inner = draw.ellipse_mask(size, (4 + r // 4, 4 + r // 4, size[0] - 4 - r // 4, size[1] - 4 - r // 4))
    stone = draw.shape_fill(inner, draw.vertical_gradient(size, draw.lighten(color, 0.45), draw.darken(color, 0.45)))
    hl = draw.ellipse_mask(size, (r * 0.7, r * 0.55, r * 1.15, r * 0.95))
    stone = Image.alpha_composite(stone, draw.shape_fill(hl.point(lambda v: v * 3 // 4), (255, 255, 255)))
    gem = Image.alpha_composite(rim, stone)
    img.alpha_composite(gem, (cx - size[0] // 2, cy - size[1] // 2))
    return img


def rarity_frame(color, rarity, seed):
    """An overlay over the kind frame: a coloured ring and corner gems that say the rarity."""
    s = 2
    w, h = FRAME_W * s, FRAME_H * s
    wx, wy, ww, wh = [v * s for v in WINDOW]
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    if rarity == "None":
        return draw.down(img, s)
    ring = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(ring)
    d.rounded_rectangle([wx - 6 * s, wy - 6 * s, wx + ww + 6 * s - 1, wy + wh + 6 * s - 1], radius=14 * s, outline=color + (255,), width=3 * s)
    d.rounded_rectangle([3 * s, 3 * s, w - 3 * s - 1, h - 3 * s - 1], radius=13 * s, outline=draw.darken(color, 0.15) + (255,), width=2 * s)
    level = RARITIES.index(rarity)
    ring = draw.outer_glow(ring, draw.lighten(color, 0.2), blur=4 * s + 2 * level * s, alpha=0.35 + 0.12 * level, spread=0)
    img.alpha_composite(ring)
    # One gem per rarity step in the bottom corners, so rarity reads without colour too.
    for i in range(level):
        gx = w // 2 + (i - (level - 1) / 2) * 22 * s
        img = _gem(img, (int(gx), h - 14 * s), 8 * s, color)
    return draw.down(img, s)


def card_back(iset, icon, color, seed):
    s = 2
    w, h = FRAME_W * s, FRAME_H * s
    outer = draw.rounded_mask((w, h), 13 * s)
    base = draw.vertical_gradient((w, h), draw.mix(draw.CHARCOAL_3, draw.darken(color, 0.5), 0.6), draw.CHARCOAL)
    base = draw.glow(base, (w / 2, h / 2), w * 0.55, draw.darken(color, 0.35), alpha=0.5)
    # A lattice of faint diamonds reads as tooled leather at card size.
    lattice = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(lattice)
    step = 36 * s
    for k in range(-h // step - 2, w // step + h // step + 2):
        d.line([(k * step, 0), (k * step + h, h)], fill=draw.GOLD + (28,), width=s)
        d.line([(k * step, h), (k * step + h, 0)], fill=draw.GOLD + (28,), width=s)
    base = Image.alpha_composite(base, lattice)
    base = draw.multiply_noise(base, seed, amount=0.3, scale=2.0)
    base = draw.vignette(base, strength=0.6)
    body = draw.shape_fill(outer, base)
    body = draw.bevel(body, outer, depth=4 * s)
    d = ImageDraw.Draw(body)
    for inset, col, wd in ((6, draw.GOLD_DARK, 2), (14, draw.GOLD, 2), (20, draw.GOLD_DARK, 1)):
        d.rounded_rectangle([inset * s, inset * s, w - inset * s - 1, h - inset * s - 1], radius=max(4, 13 - inset // 2) * s, outline=col + (255,), width=wd * s)
    # Corner flourishes.
    for cx, cy in ((28, 28), (FRAME_W - 28, 28), (28, FRAME_H - 28), (FRAME_W - 28, FRAME_H - 28)):
        d.regular_polygon((cx * s, cy * s, 7 * s), 4, rotation=45, fill=draw.GOLD + (255,), outline=draw.GOLD_DARK + (255,))
    emblem = icons.styled(iset, icon, 160 * s // 2 * 2, draw.mix(color, draw.GOLD, 0.5), fill=0.8, glow=draw.darken(color, 0.1))
    circle = draw.ellipse_mask((170 * s, 170 * s))
    disc = draw.shape_fill(circle, draw.vertical_gradient(circle.size, draw.CHARCOAL_2, draw.CHARCOAL))
    ImageDraw.Draw(disc).ellipse([2 * s, 2 * s, 168 * s - 1, 168 * s - 1], outline=draw.GOLD + (255,), width=3 * s)
    body.alpha_composite(disc, ((w - disc.width) // 2, (h - disc.height) // 2))
    body.alpha_composite(emblem, ((w - emblem.width) // 2, (h - emblem.height) // 2))
    return draw.down(draw.drop_shadow(body, offset=(0, 2 * s), blur=3 * s, alpha=0.5), s)


def badge(color, size=80):
    s = 2
    n = size * s
    m = draw.ellipse_mask((n, n), (4 * s, 4 * s, n - 4 * s, n - 4 * s))
    rim = draw.shape_fill(m, draw.vertical_gradient((n, n), draw.GOLD_LIGHT, draw.GOLD_DARK))
    inner = draw.ellipse_mask((n, n), (10 * s, 10 * s, n - 10 * s, n - 10 * s))
    face = draw.shape_fill(inner, draw.vertical_gradient((n, n), draw.lighten(color, 0.15), draw.darken(color, 0.55)))
    hl = draw.ellipse_mask((n, n), (18 * s, 13 * s, n - 18 * s, n // 2))
    face = Image.alpha_composite(face, draw.shape_fill(hl.point(lambda v: v // 5), (255, 255, 255)))
    img = Image.alpha_composite(rim, face)
    return draw.down(draw.drop_shadow(img, offset=(0, 2 * s), blur=3 * s, alpha=0.7), s)


BADGES = [
    ("attack", (196, 48, 38)),
    ("defence", (70, 120, 184)),
    ("health", (200, 40, 60)),
    ("mana", (50, 110, 220)),
    ("energy", (220, 180, 40)),
    ("level", (150, 110, 40)),
    ("count", (70, 62, 56)),
]


def bust(iset, icon, color, seed, size=(PORTRAIT_W, PORTRAIT_H)):
    """A speaker: dark shoulders under a head, rim-lit in the speaker's colour, on the painted ground."""
    w, h = size[0] * 2, size[1] * 2
    img = painted_back((w, h), color, seed, glow_at=0.36)
    rim = readable(color, 150)
    body = Image.new("L", (w, h), 0)
    d = ImageDraw.Draw(body)
    # Shoulders: a wide cloak falling off the frame's bottom, and a neck joining the head.
    d.ellipse([w * 0.02, h * 0.6, w * 0.98, h * 1.3], fill=255)
    d.polygon([(w * 0.34, h * 0.66), (w * 0.66, h * 0.66), (w * 0.6, h * 0.5), (w * 0.4, h * 0.5)], fill=255)
    body = body.filter(ImageFilter.GaussianBlur(w * 0.004))
    cloak = draw.shape_fill(body, draw.vertical_gradient((w, h), draw.mix(draw.CHARCOAL_3, draw.darken(color, 0.2), 0.6),
                                                          draw.darken(color, 0.8)))
    cloak = draw.multiply_noise(cloak, seed + 1, amount=0.25, scale=1.6)
    cloak = draw.outer_glow(cloak, rim, blur=w // 60, alpha=0.75, spread=1)
    img.alpha_composite(cloak)
    head = motif(iset, icon, color, int(w * 0.62), seed)
    img.alpha_composite(head, ((w - head.width) // 2, int(h * 0.36 - head.height / 2)))
    return draw.vignette(img, strength=0.5).resize(size, Image.LANCZOS)


def portrait(iset, icon, color, seed, crop=False):
    if crop:
        # The cropped portrait zooms on the head: the icon is drawn larger and its upper part kept.
        big = card_art(iset, icon, color, seed, size=(256, 256), scale=1.2, center_y=0.64)
        return big
    return card_art(iset, icon, color, seed, size=(PORTRAIT_W // 2, PORTRAIT_H // 2), scale=0.8, center_y=0.48).resize((PORTRAIT_W, PORTRAIT_H), Image.LANCZOS)


def generate(iset, assets, recipes, log):
    sprites = {}
    work = []

    def job(func, args, rel, key):
        # Opaque pictures are stored with a dithered 256-colour palette: half the bytes, no visible loss.
        colors = None if func == "card_back" else 256
        work.append(("cards", func, args, str(assets / rel), colors))
        sprites[key] = rel

    for name, r in sorted(recipes.items()):
        key = r.get("key", name)
        kind = r.get("kind", "card")
        color = draw.hex_rgb(r.get("color"))
        # Seeded by name, so adding one recipe leaves every other picture byte for byte as it was.
        seed = zlib.crc32(name.encode())
        if kind == "card":
            args = (r["icon"], color, seed, (ART_W, ART_H), 0.8, 0.44, None, r.get("emblem"))
            job("card_art", args + ((r["tier"],) if r.get("tier", 1) > 1 else ()),
                f"images/cards/{key}.png", "card_" + key)
        elif kind == "card_back":
            job("card_back", (r["icon"], color, seed), f"images/cards/backs/{key}.png", "card_back_" + key)
        elif kind in ("speaker", "npc_full"):
            job("bust", (r["icon"], color, seed), f"images/portraits/speakers/{key}.png", "npc_full_" + key)
    n_recipe = len(sprites)
    job("card_back", ("dungeon-gate", draw.EMBER, 77), "images/cards/backs/default.png", "card_back_default")
    for i, (chest, color) in enumerate(CHESTS):
        job("card_art", ("open-treasure-chest", color, 400 + i), f"images/cards/chest_opened_{chest}.png", "card_chest_opened_" + chest)
    for i, (res, icon, color) in enumerate(icons.RESOURCES):
        job("card_art", (icon, color, 500 + i), f"images/cards/resource_{res}.png", "card_resource_" + res)
    for i, (cls, icon, color) in enumerate(icons.CLASSES):
        if cls == "Any":
            continue
        job("portrait", (icon, color, 600 + i), f"images/portraits/class_full_{cls}.png", "class_full_" + cls)
        job("portrait", (icon, color, 600 + i, True), f"images/portraits/class_cropped_{cls}.png", "class_cropped_" + cls)
    jobs.run(iset, work)

    for i, kind in enumerate(CARD_TYPES):
        rel = f"images/cards/frames/frame_{kind}.png"
        draw.save(card_frame(draw.KIND[kind], 200 + i), assets / rel)
        sprites["card_frame_" + kind] = rel
    for rarity in RARITIES:
        rel = f"images/cards/frames/rarity_{rarity}.png"
        draw.save(rarity_frame(draw.RARITY[rarity], rarity, 300), assets / rel)
        sprites["rarity_frame_" + rarity] = rel
    for name, color in BADGES:
        rel = f"images/ui/badges/badge_{name}.png"
        draw.save(badge(color), assets / rel)
        sprites["ui_badge_" + name] = rel
    log(f"cards: {n_recipe} from recipes, {len(sprites) - n_recipe} frames, backs, badges and portraits")
    return {"sprites": sprites}
