"""Room backgrounds (procedural stone rooms, several variants per key) and small room pictures."""
import math
import random
import zlib

from PIL import Image, ImageChops, ImageDraw, ImageFilter

import cards
import draw
import jobs

# The stone is laid out at half the phone's size; each room is finished at its native 1080 x 1920: the
# level's own features, grain and the torch light are drawn there, so nothing is scaled up on screen.
BG_W, BG_H = 540, 960
NATIVE = 2
VARIANTS = 3
SMALL = 384


def _bricks(size, rng, base, horizon):
    w, h = size
    rgb = Image.new("RGB", (w, h), draw.darken(base, 0.7))
    mask = Image.new("L", (w, h), 0)
    d = ImageDraw.Draw(rgb)
    dm = ImageDraw.Draw(mask)
    y = -rng.randint(0, 30)
    row = 0
    while y < horizon:
        rh = rng.randint(46, 62)
        x = -rng.randint(10, 90) if row % 2 else -rng.randint(40, 120)
        while x < w:
            bw = rng.randint(82, 150)
            shade = rng.uniform(0.78, 1.12)
            c = tuple(int(min(255, v * shade)) for v in base)
            box = [x + 3, y + 3, x + bw - 3, y + rh - 3]
            d.rounded_rectangle(box, radius=4, fill=c)
            dm.rounded_rectangle(box, radius=4, fill=255)
            x += bw
        y += rh
        row += 1
    return rgb, mask


def _floor(img, rng, base, horizon):
    w, h = img.size
    d = ImageDraw.Draw(img)
    top = draw.darken(base, 0.2)
    bottom = draw.darken(base, 0.6)
    for y in range(horizon, h):
        t = (y - horizon) / (h - horizon)
        d.line([(0, y), (w, y)], fill=draw.mix(top, bottom, t ** 0.7))
    # Flagstone joints in perspective: rows get taller towards the viewer.
    vx, vy = w / 2, horizon - 420
    joint = draw.darken(base, 0.85)
    y, step = horizon, 14
    while y < h:
        d.line([(0, y), (w, y)], fill=joint, width=2)
        y += step
        step = int(step * 1.45) + 2
    for k in range(-9, 10):
        x_bottom = w / 2 + k * 120 + rng.randint(-10, 10)
        # Each joint runs from the horizon towards the vanishing point's ray.
        t = (horizon - vy) / (h - vy)
        x_top = vx + (x_bottom - vx) * t
        d.line([(x_top, horizon), (x_bottom, h)], fill=joint, width=2)


def _arch(img, rng, base, horizon):
    w, h = img.size
    cx, bottom = w // 2, horizon + 6
    half, top = 120, horizon - 380
    m = Image.new("L", (w, h), 0)
    dm = ImageDraw.Draw(m)
    dm.rectangle([cx - half, top + half, cx + half, bottom], fill=255)
    dm.ellipse([cx - half, top, cx + half, top + 2 * half], fill=255)
    ring = m.filter(ImageFilter.MaxFilter(15)).filter(ImageFilter.MaxFilter(15)).filter(ImageFilter.MaxFilter(11))
    ring = ImageChops.subtract(ring, m)
    stone = draw.shape_fill(ring, draw.lighten(base, 0.12))
    ds = ImageDraw.Draw(stone)
    # Voussoir joints radiate from the arch's centre.
    for a in range(0, 181, 15):
        r1, r2 = half, half + 22
        ang = math.radians(180 + a)
        ds.line([(cx + math.cos(ang) * r1, top + half + math.sin(ang) * r1), (cx + math.cos(ang) * r2, top + half + math.sin(ang) * r2)], fill=draw.darken(base, 0.7) + (255,), width=3)
    stone = draw.bevel(stone, ring, depth=3)
    img.alpha_composite(stone)
    dark = draw.shape_fill(m, draw.vertical_gradient((w, h), (6, 5, 5), (18, 14, 12)))
    img.alpha_composite(dark)
    return img


def _pillars(img, rng, base, horizon):
    w, h = img.size
    for x0 in (18, w - 18 - 86):
        m = Image.new("L", (w, h), 0)
        ImageDraw.Draw(m).rectangle([x0, 0, x0 + 86, horizon + 30], fill=255)
        face = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        grad = Image.new("RGBA", (86, 1))
        for i in range(86):
            t = math.sin(math.pi * i / 85)
            grad.putpixel((i, 0), draw.mix(draw.darken(base, 0.6), draw.lighten(base, 0.1), t) + (255,))
        face.paste(grad.resize((86, horizon + 31)), (x0, 0))
        pil = draw.shape_fill(m, face)
        dp = ImageDraw.Draw(pil)
        for y in range(40, horizon, 130):
            dp.line([(x0, y), (x0 + 86, y)], fill=draw.darken(base, 0.75) + (255,), width=3)
        img.alpha_composite(draw.drop_shadow(pil, offset=(8 if x0 < w / 2 else -8, 0), blur=10, alpha=0.8))
    return img


def _torch_bracket(img, x, y):
    d = ImageDraw.Draw(img)
    d.polygon([(x - 8, y), (x + 8, y), (x + 4, y + 70), (x - 4, y + 70)], fill=(34, 24, 18, 255))
    d.rectangle([x - 13, y + 40, x + 13, y + 47], fill=(58, 44, 34, 255))
    d.ellipse([x - 11, y - 6, x + 11, y + 6], fill=(44, 32, 24, 255))
    return img


def _torch_light(img, x, y, color, s=1):
    """Drawn last, over the tint and the vignette: a light source must not be darkened by them."""
    w, h = img.size
    img = draw.glow(img, (x, y - 10 * s), 330 * s, draw.darken(draw.mix(draw.EMBER, color, 0.2), 0.35), alpha=0.8, power=2.4)
    img = draw.glow(img, (x, y - 22 * s), 70 * s, draw.EMBER, alpha=0.45, power=1.4)
    flame = Image.new("L", (w, h), 0)
    df = ImageDraw.Draw(flame)
    pts = []
    for i in range(41):
        t = i / 40
        # A teardrop: round at the base, a flickering point at the tip.
        half = 13 * s * math.sin(math.pi * t) ** 0.8 * (1 - 0.55 * t)
        pts.append((x + half, y + 2 * s - t * 62 * s))
    pts += [(2 * x - px, py) for px, py in reversed(pts)]
    df.polygon(pts, fill=255)
    flame = flame.filter(ImageFilter.GaussianBlur(2.2 * s))
    core = Image.new("L", (w, h), 0)
    ImageDraw.Draw(core).ellipse([x - 6 * s, y - 26 * s, x + 6 * s, y - 2 * s], fill=255)
    core = core.filter(ImageFilter.GaussianBlur(3 * s))
    img = Image.composite(Image.new("RGBA", (w, h), draw.EMBER + (255,)), img, flame)
    inner = flame.filter(ImageFilter.MinFilter(7 * s - 1 if s > 1 else 7)).filter(ImageFilter.GaussianBlur(2 * s))
    img = Image.composite(Image.new("RGBA", (w, h), draw.EMBER_LIGHT + (255,)), img, inner)
    return Image.composite(Image.new("RGBA", (w, h), (255, 244, 210, 255)), img, core)


def _banners(img, rng, color, horizon, xs):
    w, h = img.size
    for x in xs:
        bw, top, bottom = 78, int(horizon * 0.08), int(horizon * rng.uniform(0.55, 0.7))
        m = Image.new("L", (w, h), 0)
        ImageDraw.Draw(m).polygon([(x - bw / 2, top), (x + bw / 2, top), (x + bw / 2, bottom), (x, bottom - 34), (x - bw / 2, bottom)], fill=255)
        # Cloth folds: a few vertical bands of light and shade across the width.
        folds = Image.new("RGBA", (bw, 1))
        for i in range(bw):
            t = 0.75 + 0.25 * math.sin(i / bw * math.pi * 5)
            folds.putpixel((i, 0), draw.mix((0, 0, 0), draw.darken(color, 0.15), t) + (255,))
        layer = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        layer.paste(folds.resize((bw, h)), (int(x - bw / 2), 0))
        cloth = draw.multiply_noise(draw.shape_fill(m, layer), int(x) + 5, amount=0.3, scale=2.0)
        d = ImageDraw.Draw(cloth)
        d.line([(x - bw / 2, top + 10), (x + bw / 2, top + 10)], fill=draw.GOLD_DARK + (255,), width=4)
        d.regular_polygon((x, (top + bottom) / 2 - 20, 14), 4, rotation=45, fill=draw.GOLD_DARK + (255,))
        d.rectangle([x - bw / 2 - 8, top - 6, x + bw / 2 + 8, top + 2], fill=(40, 30, 22, 255))
        img = Image.alpha_composite(img, draw.drop_shadow(cloth, offset=(6, 6), blur=8, alpha=0.7))
    return img


def _chains(img, rng, horizon):
    d = ImageDraw.Draw(img)
    for _ in range(rng.randint(1, 2)):
        x = rng.uniform(0.2, 0.8) * img.width
        length = rng.uniform(0.15, 0.35) * horizon
        y = -4
        k = 0
        while y < length:
            if k % 2 == 0:
                d.ellipse([x - 5, y, x + 5, y + 16], outline=(20, 17, 15, 255), width=3)
            else:
                d.line([(x, y), (x, y + 16)], fill=(26, 22, 19, 255), width=4)
            y += 12
            k += 1
    return img


def _cobweb(img, corner, size):
    w, h = img.size
    layer = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    cx, cy = (0, 0) if corner == "left" else (w, 0)
    sign = 1 if corner == "left" else -1
    col = (200, 195, 185, 70)
    for k in range(6):
        a = math.radians(k * 18)
        d.line([(cx, cy), (cx + sign * math.cos(a) * size, cy + math.sin(a) * size)], fill=col, width=1)
    for r in range(size // 5, size, size // 5):
        pts = [(cx + sign * math.cos(math.radians(a)) * r, cy + math.sin(math.radians(a)) * r) for a in range(0, 91, 18)]
        d.line(pts, fill=col, width=1)
    return Image.alpha_composite(img, layer)


def _rune_circle(img, color, horizon):
    """The summoning circle on a boss room's floor, drawn in perspective."""
    w, h = img.size
    cx, cy = w / 2, horizon + (h - horizon) * 0.42
    rx = w * 0.44
    ry = rx * 0.3
    m = Image.new("L", (w, h), 0)
    d = ImageDraw.Draw(m)
    d.ellipse([cx - rx, cy - ry, cx + rx, cy + ry], outline=255, width=5)
    d.ellipse([cx - rx * 0.82, cy - ry * 0.82, cx + rx * 0.82, cy + ry * 0.82], outline=200, width=3)
    pts = [(cx + math.cos(math.radians(-90 + i * 144)) * rx * 0.82, cy + math.sin(math.radians(-90 + i * 144)) * ry * 0.82) for i in range(6)]
    d.line(pts, fill=170, width=3)
    for i in range(24):
        a = math.radians(i * 15)
        x, y = cx + math.cos(a) * rx * 0.91, cy + math.sin(a) * ry * 0.91
        d.line([(x - 3, y - 4), (x + 3, y + 4)], fill=220, width=3)
    m = m.filter(ImageFilter.GaussianBlur(1.2))
    hot = draw.lighten(color, 0.35)
    glow_m = m.filter(ImageFilter.GaussianBlur(10)).point(lambda v: min(255, v * 2))
    img = Image.composite(Image.new("RGBA", (w, h), color + (255,)), img, glow_m.point(lambda v: v * 3 // 4))
    return Image.composite(Image.new("RGBA", (w, h), hot + (255,)), img, m)


def _layer(size):
    return Image.new("RGBA", size, (0, 0, 0, 0))


def _water(img, rng, horizon, color):
    """The Drowned Catacombs: black water over the floor, mirroring the wall, with ripples."""
    w, h = img.size
    surface = horizon + int((h - horizon) * 0.12)
    wall = img.crop((0, max(0, 2 * surface - h), w, surface)).transpose(Image.FLIP_TOP_BOTTOM)
    wall = wall.resize((w, h - surface)).filter(ImageFilter.GaussianBlur(6))
    # Ripples: bands of rows shifted sideways a little, more towards the viewer.
    rows = Image.new("RGBA", wall.size)
    for y in range(0, wall.height, 4):
        t = y / wall.height
        shift = int(math.sin(y * 0.045) * (3 + 10 * t))
        rows.paste(wall.crop((0, y, w, y + 4)), (shift, y))
    deep = draw.vertical_gradient(rows.size, draw.darken(draw.mix(color, (40, 90, 80), 0.5), 0.6), (3, 9, 10))
    water = Image.blend(rows.convert("RGBA"), deep, 0.7)
    img.alpha_composite(water, (0, surface))
    d = ImageDraw.Draw(img)
    ripples = _layer(img.size)
    dr = ImageDraw.Draw(ripples)
    for _ in range(26):
        y = rng.uniform(surface + 30, h)
        t = (y - surface) / (h - surface)
        x, rx = rng.uniform(0, w), rng.uniform(40, 120) * (0.5 + t)
        dr.ellipse([x - rx, y - rx * 0.18, x + rx, y + rx * 0.18], outline=(140, 190, 180, int(30 + 50 * (1 - t))),
                   width=max(2, int(2 + 2 * t)))
    img.alpha_composite(ripples.filter(ImageFilter.GaussianBlur(1.5)))
    d.line([(0, surface), (w, surface)], fill=(120, 170, 160, 120), width=3)
    # Drips from the vault keep the water moving.
    for _ in range(9):
        x = rng.uniform(0.1, 0.9) * w
        y = rng.uniform(0.02, 0.5) * horizon
        d.line([(x, y), (x, y + rng.uniform(18, 40))], fill=(150, 200, 190, 90), width=3)
    return img


def _niches(iset, img, rng, horizon, base):
    """The Weeping Ossuary: skulls stacked in wall niches, bones heaped on the floor."""
    w, h = img.size
    glyph_size = 92
    skull = iset.raster("skull-crossed-bones", glyph_size, draw.lighten(base, 0.55))
    for row_y in (int(horizon * 0.18), int(horizon * 0.52)):
        for k in range(7):
            x = int(w * (0.07 + k * 0.14)) + rng.randint(-8, 8)
            niche = Image.new("L", img.size, 0)
            ImageDraw.Draw(niche).rounded_rectangle([x - 62, row_y - 70, x + 62, row_y + 70], radius=50, fill=235)
            img = Image.composite(Image.new("RGBA", img.size, (10, 8, 7, 255)), img, niche)
            s = skull.copy()
            s.putalpha(s.getchannel("A").point(lambda v: v * 190 // 255))
            img.alpha_composite(s, (x - glyph_size // 2, row_y - glyph_size // 2 + 10))
    bones = iset.raster("bone-gnawer", 220, draw.lighten(base, 0.35))
    for x in (int(w * 0.02), int(w * 0.78)):
        img.alpha_composite(draw.drop_shadow(bones, offset=(0, 8), blur=10, alpha=0.8), (x, horizon + 40))
    return img


def _stained_glass(img, rng, horizon, color):
    """The Hollow Abbey: a tall pointed window of coloured panes, and candles on the floor."""
    w, h = img.size
    cx, top, bottom, half = w // 2, int(horizon * 0.1), int(horizon * 0.8), 150
    win = Image.new("L", img.size, 0)
    dw = ImageDraw.Draw(win)
    # A lancet: two arcs of radius 2 * half meet in a point above the springing line.
    spring = top + int(1.75 * half)
    arc = [(cx + half + 2 * half * math.cos(math.radians(a)), spring - 2 * half * math.sin(math.radians(a)))
           for a in range(180, 119, -3)]
    outline = arc + [(2 * cx - x, y) for x, y in reversed(arc)]
    dw.polygon(outline + [(cx + half, bottom), (cx - half, bottom)], fill=255)
    panes = _layer(img.size)
    dp = ImageDraw.Draw(panes)
    colours = [(110, 36, 44), (36, 54, 110), (120, 96, 40), (44, 84, 62), (80, 48, 100)]
    for y in range(top, bottom, 46):
        for x in range(cx - half, cx + half, 50):
            dp.rectangle([x, y, x + 50, y + 46], fill=rng.choice(colours) + (255,))
    panes = panes.filter(ImageFilter.GaussianBlur(1))
    lit = draw.shape_fill(win, panes)
    leads = _layer(img.size)
    dl = ImageDraw.Draw(leads)
    for y in range(top, bottom, 46):
        dl.line([(cx - half, y), (cx + half, y)], fill=(14, 12, 12, 255), width=5)
    for x in range(cx - half, cx + half + 1, 50):
        dl.line([(x, top), (x, bottom)], fill=(14, 12, 12, 255), width=5)
    lit = Image.alpha_composite(lit, draw.shape_fill(win, leads))
    lit = draw.multiply_noise(lit, rng.randint(0, 9999), amount=0.35, scale=2.0)
    img = draw.glow(img, (cx, (top + bottom) / 2), 520, (90, 70, 120), alpha=0.55)
    img.alpha_composite(draw.outer_glow(lit, (200, 170, 220), blur=24, alpha=0.6, spread=2))
    # Light from the window falls on the floor below it.
    img = draw.glow(img, (cx, horizon + (h - horizon) * 0.3), 420, (80, 60, 110), alpha=0.45)
    return img


def _candles(iset, img, horizon):
    w, h = img.size
    candles = iset.raster("candles", 160, (220, 200, 160))
    for x in (int(w * 0.06), int(w * 0.79)):
        img.alpha_composite(draw.drop_shadow(candles, offset=(0, 6), blur=8, alpha=0.8), (x, horizon + 30))
        img = draw.glow(img, (x + 80, horizon + 40), 150, draw.EMBER, alpha=0.5)
    return img


def _furnace(iset, img, rng, horizon):
    """The Sunken Forge: a furnace mouth roaring in the back wall, an anvil, sparks and a molten channel."""
    w, h = img.size
    cx, half, top, bottom = w // 2, 150, int(horizon * 0.5), horizon + 10
    mouth = Image.new("L", img.size, 0)
    dm = ImageDraw.Draw(mouth)
    dm.rectangle([cx - half, top + half, cx + half, bottom], fill=255)
    dm.ellipse([cx - half, top, cx + half, top + 2 * half], fill=255)
    fire = Image.new("RGBA", img.size, (120, 30, 6, 255))
    fire = draw.glow(fire, (cx, bottom - half * 0.5), half * 1.6, (255, 200, 90), alpha=1.0, power=1.3)
    fire = draw.multiply_noise(fire, rng.randint(0, 9999), amount=0.45, scale=1.5, blur=4)
    img = draw.glow(img, (cx, top + half * 1.4), 800, (170, 60, 15), alpha=0.6)
    rim = mouth.filter(ImageFilter.MaxFilter(31))
    img = Image.composite(Image.new("RGBA", img.size, (26, 20, 18, 255)), img, rim)
    img = Image.composite(fire, img, mouth.filter(ImageFilter.GaussianBlur(3)))
    # A channel of molten metal runs from the furnace across the floor.
    chan = Image.new("L", img.size, 0)
    dc = ImageDraw.Draw(chan)
    dc.polygon([(cx - 22, bottom), (cx + 22, bottom), (cx + 90, h), (cx - 90, h)], fill=255)
    molten = draw.vertical_gradient(img.size, (255, 170, 60), (150, 40, 8))
    molten = draw.multiply_noise(molten, rng.randint(0, 9999), amount=0.5, scale=2.5)
    img = Image.composite(molten, img, chan.filter(ImageFilter.GaussianBlur(4)))
    img = draw.glow(img, (cx, h * 0.85), 380, (200, 70, 15), alpha=0.35)
    anvil = iset.raster("anvil", 300, (40, 36, 34))
    img.alpha_composite(draw.outer_glow(anvil, (255, 140, 40), blur=14, alpha=0.7, spread=1), (int(w * 0.03), horizon + 120))
    d = ImageDraw.Draw(img)
    for _ in range(80):
        x, y = rng.gauss(cx, 160), rng.uniform(top, horizon + 200)
        r = rng.uniform(1.5, 4.5)
        d.ellipse([x - r, y - r, x + r, y + r], fill=(255, rng.randint(150, 230), 80, rng.randint(120, 255)))
    return img


def _plague_fog(iset, img, rng, horizon, seed):
    """The Pesthouse Deeps: sickly fog in the air, hanging cages."""
    w, h = img.size
    cage = iset.raster("bird-cage", 200, (70, 76, 50))
    d = ImageDraw.Draw(img)
    for x in (int(w * 0.22), int(w * 0.68)):
        y = int(horizon * rng.uniform(0.18, 0.32))
        d.line([(x + 100, 0), (x + 100, y + 20)], fill=(24, 22, 18, 255), width=5)
        img.alpha_composite(draw.drop_shadow(cage, offset=(6, 8), blur=8, alpha=0.8), (x, y))
    fog = draw.noise(img.size, seed + 5, scale=0.6, blur=18)
    fog = fog.point(lambda v: max(0, v - 90) * 2)
    green = Image.new("RGBA", img.size, (120, 150, 50, 255))
    band = draw.vertical_gradient(img.size, (0, 0, 0), (255, 255, 255), mode="RGB").convert("L")
    mask = ImageChops.multiply(fog, band).point(lambda v: v * 150 // 255)
    return Image.composite(green, img, mask)


def _lava_veins(img, rng, horizon):
    """The Cinder Heart: the floor split by glowing veins, embers drifting up."""
    w, h = img.size
    veins = Image.new("L", img.size, 0)
    dv = ImageDraw.Draw(veins)
    for _ in range(7):
        x, y = rng.uniform(0, w), rng.uniform(horizon + 20, h)
        a = rng.uniform(0, math.pi)
        for _ in range(40):
            nx, ny = x + math.cos(a) * 34, y + math.sin(a) * 12
            dv.line([(x, y), (nx, ny)], fill=255, width=rng.randint(3, 7))
            x, y, a = nx, ny, a + rng.uniform(-0.6, 0.6)
    glow_m = veins.filter(ImageFilter.GaussianBlur(14)).point(lambda v: min(255, v * 3))
    img = Image.composite(Image.new("RGBA", img.size, (200, 50, 10, 255)), img, glow_m.point(lambda v: v * 2 // 3))
    img = Image.composite(Image.new("RGBA", img.size, (255, 190, 80, 255)), img, veins.filter(ImageFilter.GaussianBlur(1.5)))
    d = ImageDraw.Draw(img)
    for _ in range(110):
        x, y = rng.uniform(0, w), rng.uniform(0, h)
        r = rng.uniform(1.5, 5)
        d.ellipse([x - r, y - r, x + r, y + r], fill=(255, rng.randint(120, 210), 60, rng.randint(90, 230)))
    return img


def _theme(key):
    """The level a room key belongs to: room_back_<level>[_boss|_rest]."""
    parts = (key or "").split("_")
    for level in ("ossuary", "mire", "abbey", "forge", "pesthouse", "heart", "threshold"):
        if level in parts:
            return level
    return ""


def finish(img, iset, theme, color, base, horizon, seed, variant, torches, torch_y):
    """The room at its native size: the level's features, fine grain, and the torch light last."""
    s = NATIVE
    img = img.resize((img.width * s, img.height * s), Image.BICUBIC)
    horizon *= s
    rng = random.Random(seed * 17 + variant)
    if theme == "mire":
        img = _water(img, rng, horizon, color)
    elif theme == "ossuary":
        img = _niches(iset, img, rng, horizon, base)
    elif theme == "abbey":
        img = _candles(iset, _stained_glass(img, rng, horizon, color), horizon)
    elif theme == "forge":
        img = _furnace(iset, img, rng, horizon)
    elif theme == "pesthouse":
        img = _plague_fog(iset, img, rng, horizon, seed)
    elif theme == "heart":
        img = _lava_veins(img, rng, horizon)
    img = draw.multiply_noise(img, seed + 300 + variant, amount=0.18, scale=6.0)
    for tx in torches:
        img = _torch_light(img, tx * s, torch_y * s, color, s)
    return img


def background(iset, icon, color, seed, variant, mood="", key=""):
    rng = random.Random(seed * 31 + variant)
    w, h = BG_W, BG_H
    horizon = int(h * rng.uniform(0.6, 0.66))
    base = draw.mix(draw.STONE, color, 0.28)
    rgb, mask = _bricks((w, h), rng, base, horizon)
    img = rgb.convert("RGBA")
    img = draw.bevel(img, mask, depth=3, light=0.22, shade=0.5)
    img = draw.multiply_noise(img, seed + variant, amount=0.5, scale=3.0)
    # Soot from the torches darkens the upper wall.
    soot = draw.vertical_gradient((w, h), (120, 120, 120), (255, 255, 255), mode="RGB")
    img = ImageChops.multiply(img.convert("RGB"), soot).convert("RGBA")
    # Large soft stains break the regularity of the bricks.
    img = draw.multiply_noise(img, seed + 99 + variant, amount=0.4, scale=0.5, blur=6)
    floor = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    _floor(floor, rng, base, horizon)
    fm = Image.new("L", (w, h), 0)
    ImageDraw.Draw(fm).rectangle([0, horizon, w, h], fill=255)
    floor = draw.multiply_noise(floor, seed + 7 + variant, amount=0.45, scale=2.0)
    img = Image.composite(floor, img, fm)
    # Where the wall meets the floor, a band of shadow.
    band = Image.new("L", (w, h), 0)
    ImageDraw.Draw(band).rectangle([0, horizon - 8, w, horizon + 26], fill=200)
    band = band.filter(ImageFilter.GaussianBlur(12))
    img = Image.composite(Image.new("RGBA", (w, h), (0, 0, 0, 255)), img, band)

    kind = variant % 3
    if kind == 0 and mood != "rest":
        img = _arch(img, rng, base, horizon)
    elif kind == 2:
        img = _pillars(img, rng, base, horizon)
    if mood == "rest" or (kind == 1 and rng.random() < 0.5):
        img = _banners(img, rng, color, horizon, [w / 2 - 120, w / 2 + 120] if kind != 2 else [w / 2])
    if rng.random() < 0.6:
        img = _chains(img, rng, horizon)
    for corner in ("left", "right"):
        if rng.random() < 0.45:
            img = _cobweb(img, corner, rng.randint(70, 130))
    if icon and kind != 0 and mood != "rest":
        # The room's sigil, carved faintly into the wall above where the cards lie.
        sz = 230
        glyph = iset.raster(icon, sz, draw.lighten(base, 0.2))
        glyph = draw.bevel(glyph, glyph.getchannel("A"), depth=2, light=0.4, shade=0.6)
        glyph.putalpha(glyph.getchannel("A").point(lambda v: v * 48 // 255))
        img.alpha_composite(glyph, ((w - sz) // 2, int(horizon * 0.3)))
    torch_y = int(horizon * rng.uniform(0.34, 0.42))
    torches = [70, w - 70] if kind != 2 else [w // 2 - 150, w // 2 + 150]
    for tx in torches:
        img = _torch_bracket(img, tx, torch_y)
    tint = Image.new("RGBA", (w, h), draw.darken(color, 0.2) + (255,))
    img = Image.blend(img, ImageChops.multiply(img, tint.convert("RGBA")), 0.4)
    if mood == "boss":
        img = _rune_circle(img, draw.mix(color, (200, 40, 30), 0.5), horizon)
    img = draw.glow(img, (w / 2, h * 1.02), w * 0.9, draw.darken(draw.EMBER, 0.55), alpha=0.45)
    # A pool of warm light where the cards are laid keeps the middle of the room readable.
    img = draw.glow(img, (w / 2, horizon + (h - horizon) * 0.35), w * 0.6, draw.darken(draw.EMBER, 0.6), alpha=0.5)
    img = draw.vignette(img, strength=0.85, power=1.6)
    # Everything is kept a shade dark so the cards on top keep the contrast.
    img = ImageChops.multiply(img, Image.new("RGBA", (w, h), (210, 205, 200, 255)))
    return finish(img, iset, _theme(key), color, base, horizon, seed, variant, torches, torch_y)


def small_picture(iset, icon, color, seed, back_color=None):
    art = cards.card_art(iset, icon, color, seed, size=(SMALL, SMALL), scale=0.72, center_y=0.48, back_color=back_color)
    m = draw.rounded_mask((SMALL, SMALL), 28)
    out = draw.shape_fill(m, art)
    d = ImageDraw.Draw(out)
    d.rounded_rectangle([2, 2, SMALL - 3, SMALL - 3], radius=26, outline=draw.GOLD + (255,), width=4)
    d.rounded_rectangle([9, 9, SMALL - 10, SMALL - 10], radius=20, outline=draw.GOLD_DARK + (200,), width=2)
    return out


def generate(iset, assets, recipes, log):
    sprites = {}
    work = []
    backs = {k: r for k, r in recipes.items() if r.get("kind") == "room_back"}
    smalls = {k: r for k, r in recipes.items() if r.get("kind") == "room_small"}
    # The default room stands in wherever a level names no background of its own.
    backs.setdefault("default", {"icon": "", "color": draw.rgb_hex(draw.EMBER)})
    for key, r in sorted(backs.items()):
        color = draw.hex_rgb(r.get("color"))
        # Seeded by name, so a new room key leaves the others' pictures as they were.
        seed = zlib.crc32(key.encode()) % 100000
        for v in range(VARIANTS):
            # JPEG in full colour: a 256-colour palette bands the torch glows, and PNG would cost several
            # times the bytes at this size.
            rel = f"images/rooms/{key}_{v + 1}.jpg"
            # Boss and resting rooms are told apart by their keys' endings, as the content tables name them.
            mood = "boss" if key.endswith("boss") else "rest" if key.endswith("rest") else ""
            work.append(("rooms", "background", (r.get("icon"), color, seed, v, mood, key), str(assets / rel), "jpeg"))
            sprites[f"room_back_{key}_{v + 1}"] = rel
    for key, r in sorted(smalls.items()):
        rel = f"images/rooms/small/{key}.png"
        # A small picture whose key ends like a room background's (campfire_small_mire, room_back_mire)
        # takes that room's colour for its backdrop, so each level's campfire looks its own.
        back = next((b for k, b in sorted(backs.items()) if k != "default" and key.rsplit("_", 1)[-1] == k.rsplit("_", 1)[-1]), None)
        back_color = draw.hex_rgb(back.get("color")) if back else None
        work.append(("rooms", "small_picture", (r["icon"], draw.hex_rgb(r.get("color")), zlib.crc32(key.encode()), back_color), str(assets / rel), None))
        sprites[f"room_small_{key}"] = rel
    jobs.run(iset, work)
    log(f"rooms: {len(backs)} backgrounds x {VARIANTS} variants, {len(smalls)} small pictures")
    return {"sprites": sprites}, sorted(backs)
