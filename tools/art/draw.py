"""Shared palette and PIL helpers for the art pipeline.

Everything is deterministic: each generator seeds its own random.Random, so a re-run
reproduces the committed PNGs byte for byte (as long as PIL's encoder does).
"""
import math
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter

# One palette for everything: charcoal stone, ember light, gold trim, bone text.
CHARCOAL = (20, 17, 15)
CHARCOAL_2 = (32, 27, 24)
CHARCOAL_3 = (46, 39, 34)
STONE = (72, 64, 58)
EMBER = (232, 112, 42)
EMBER_LIGHT = (255, 170, 80)
BLOOD = (138, 30, 18)
GOLD = (212, 169, 74)
GOLD_LIGHT = (246, 222, 148)
GOLD_DARK = (110, 80, 30)
BONE = (239, 227, 200)

RARITY = {
    "None": (107, 98, 89),
    "Common": (168, 170, 172),
    "Rare": (63, 143, 224),
    "Epic": (170, 90, 232),
    "Legendary": (244, 164, 32),
}

KIND = {
    "Monster": (184, 50, 42),
    "Weapon": (143, 163, 184),
    "Armor": (176, 122, 58),
    "Junk": (125, 114, 100),
    "Potion": (63, 174, 143),
    "Memory": (122, 92, 200),
    "Npc": (95, 158, 74),
    "Boss": (214, 58, 26),
    "Chest": (212, 169, 74),
    "Resource": (224, 184, 74),
    "Spell": (74, 143, 224),
    "Ad": (224, 192, 64),
}


def hex_rgb(text, fallback=(200, 200, 200)):
    text = (text or "").strip().lstrip("#")
    if len(text) == 3:
        text = "".join(c * 2 for c in text)
    try:
        return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))
    except (ValueError, IndexError):
        return fallback


def rgb_hex(c):
    return "#%02x%02x%02x" % tuple(int(max(0, min(255, v))) for v in c[:3])


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def lighten(c, t):
    return mix(c, (255, 255, 255), t)


def darken(c, t):
    return mix(c, (0, 0, 0), t)


def vertical_gradient(size, top, bottom, mode="RGBA"):
    w, h = size
    col = Image.new(mode, (1, h))
    px = col.load()
    for y in range(h):
        c = mix(top, bottom, y / max(1, h - 1))
        px[0, y] = c + (255,) if mode == "RGBA" else c
    return col.resize((w, h), Image.NEAREST)


def radial_mask(size, center=None, radius=None, power=1.6, inner=0.0):
    """L mask that is 255 at the centre and fades to 0 at `radius`."""
    w, h = size
    cx, cy = center if center else (w / 2, h / 2)
    radius = radius or max(w, h) / 2
    # Drawn small and scaled up: a smooth falloff needs no per-pixel work at full size.
    s = 128
    small = Image.new("L", (s, s))
    px = small.load()
    for y in range(s):
        for x in range(s):
            dx = (x + 0.5) / s * w - cx
            dy = (y + 0.5) / s * h - cy
            d = math.hypot(dx, dy) / radius
            v = 0.0 if d >= 1 else (1 - max(0.0, d - inner) / (1 - inner)) ** power
            px[x, y] = int(255 * max(0.0, min(1.0, v)))
    return small.resize((w, h), Image.BICUBIC)


def vignette(img, strength=0.75, power=2.2):
    w, h = img.size
    mask = radial_mask((w, h), radius=math.hypot(w, h) * 0.62, power=1.0)
    # Invert so the corners darken.
    dark = Image.new("RGBA", (w, h), (0, 0, 0, 255))
    inv = ImageChops.invert(mask).point(lambda v: int(255 * strength * (v / 255) ** (1 / power)))
    return Image.composite(dark, img, inv)


def glow(img, center, radius, color, alpha=0.6, power=1.8):
    w, h = img.size
    mask = radial_mask((w, h), center=center, radius=radius, power=power)
    mask = mask.point(lambda v: int(v * alpha))
    layer = Image.new("RGBA", (w, h), color + (255,))
    add = ImageChops.add(img.convert("RGB"), Image.composite(layer, Image.new("RGBA", (w, h), (0, 0, 0, 255)), mask).convert("RGB"))
    out = add.convert("RGBA")
    out.putalpha(img.getchannel("A"))
    return out


def noise(size, seed, scale=1.0, blur=0.0):
    """Grey value noise around 128, built from octaves of upscaled random fields."""
    w, h = size
    rng = random.Random(seed)
    acc = Image.new("L", (w, h), 128)
    octaves = [(8, 0.45), (24, 0.3), (80, 0.18), (w // 2 or 1, 0.12)]
    for cells, weight in octaves:
        cw = max(2, int(cells * scale))
        ch = max(2, int(cells * scale * h / w))
        small = Image.new("L", (cw, ch))
        small.putdata([rng.randint(0, 255) for _ in range(cw * ch)])
        layer = small.resize((w, h), Image.BICUBIC)
        acc = Image.blend(acc, layer, weight)
    if blur:
        acc = acc.filter(ImageFilter.GaussianBlur(blur))
    return acc


def multiply_noise(img, seed, amount=0.35, scale=1.0, blur=0.0):
    n = noise(img.size, seed, scale, blur)
    # Map noise to a multiply factor around 1.0 so the mean brightness stays put.
    lut = [int(max(0, min(255, 255 * (1 - amount / 2 + amount * v / 255)))) for v in range(256)]
    factor = n.point(lut).convert("RGB")
    rgb = ImageChops.multiply(img.convert("RGB"), factor)
    brighten = ImageChops.add(rgb, ImageChops.multiply(rgb, Image.new("RGB", img.size, (30, 30, 30))))
    out = brighten.convert("RGBA")
    out.putalpha(img.getchannel("A"))
    return out


def rounded_mask(size, radius, scale=4):
    """Anti-aliased rounded-rectangle mask (drawn big, scaled down)."""
    w, h = size
    big = Image.new("L", (w * scale, h * scale), 0)
    ImageDraw.Draw(big).rounded_rectangle([0, 0, w * scale - 1, h * scale - 1], radius=radius * scale, fill=255)
    return big.resize((w, h), Image.LANCZOS)


def ellipse_mask(size, box=None, scale=4):
    w, h = size
    big = Image.new("L", (w * scale, h * scale), 0)
    b = box or (0, 0, w, h)
    ImageDraw.Draw(big).ellipse([b[0] * scale, b[1] * scale, b[2] * scale - 1, b[3] * scale - 1], fill=255)
    return big.resize((w, h), Image.LANCZOS)


def shape_fill(mask, fill):
    """An RGBA image of `fill` (colour or image) clipped by `mask`."""
    if isinstance(fill, tuple):
        fill = Image.new("RGBA", mask.size, fill[:3] + (255,))
    out = fill.copy().convert("RGBA")
    a = ImageChops.multiply(out.getchannel("A"), mask)
    out.putalpha(a)
    return out


def bevel(img, mask, depth=3, light=0.35, shade=0.45):
    """Lit-from-above bevel along the mask's edges."""
    blurred = mask.filter(ImageFilter.GaussianBlur(depth))
    up = ImageChops.offset(blurred, 0, depth)
    down = ImageChops.offset(blurred, 0, -depth)
    hi = ImageChops.subtract(blurred, up).point(lambda v: min(255, int(v * 4 * light)))
    lo = ImageChops.subtract(blurred, down).point(lambda v: min(255, int(v * 4 * shade)))
    hi = ImageChops.multiply(hi, mask)
    lo = ImageChops.multiply(lo, mask)
    out = Image.composite(Image.new("RGBA", img.size, (255, 245, 220, 255)), img, hi)
    out = Image.composite(Image.new("RGBA", img.size, (0, 0, 0, 255)), out, lo)
    out.putalpha(img.getchannel("A"))
    return out


def drop_shadow(img, offset=(0, 4), blur=6, alpha=0.7, spread=0):
    """`img` over its own soft shadow; the canvas grows by nothing, so leave margins."""
    a = img.getchannel("A")
    if spread:
        a = a.filter(ImageFilter.MaxFilter(spread * 2 + 1))
    shadow_a = ImageChops.offset(a, *offset).filter(ImageFilter.GaussianBlur(blur)).point(lambda v: int(v * alpha))
    shadow = Image.new("RGBA", img.size, (0, 0, 0, 0))
    shadow.putalpha(shadow_a)
    return Image.alpha_composite(shadow, img)


def outer_glow(img, color, blur=10, alpha=0.8, spread=2):
    a = img.getchannel("A")
    if spread:
        a = a.filter(ImageFilter.MaxFilter(spread * 2 + 1))
    ga = a.filter(ImageFilter.GaussianBlur(blur)).point(lambda v: min(255, int(v * alpha)))
    g = Image.new("RGBA", img.size, color[:3] + (0,))
    g.putalpha(ga)
    return Image.alpha_composite(g, img)


def stroke(img, color, width):
    """Solid outline around the alpha of `img`, behind it."""
    a = img.getchannel("A")
    grown = a
    left = width
    while left > 0:
        step = min(left, 7)
        grown = grown.filter(ImageFilter.MaxFilter(step * 2 + 1))
        left -= step
    grown = grown.filter(ImageFilter.GaussianBlur(0.6))
    base = Image.new("RGBA", img.size, color[:3] + (0,))
    base.putalpha(grown)
    return Image.alpha_composite(base, img)


def down(img, factor=2):
    return img.resize((img.width // factor, img.height // factor), Image.LANCZOS)


def save(img, path, colors=None):
    """Save optimised; `colors` quantises (with dithering) for big textured pictures."""
    path.parent.mkdir(parents=True, exist_ok=True)
    if colors == "jpeg":
        img.convert("RGB").save(path, quality=84, optimize=True, progressive=True, subsampling=2)
    elif colors:
        q = img.convert("RGB").quantize(colors=colors, method=Image.MEDIANCUT, dither=Image.FLOYDSTEINBERG)
        q.save(path, optimize=True)
    else:
        img.save(path, optimize=True)
