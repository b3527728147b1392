"""Effect sprites and particles, and which sprite each visual effect kind starts from."""
import math
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter

import draw
import icons

S = 2


def soft_dot(size=64, color=(255, 255, 255)):
    m = draw.radial_mask((size, size), radius=size / 2, power=2.2)
    return draw.shape_fill(m, color)


def spark(size=64, color=(255, 236, 190)):
    n = size * S
    m = Image.new("L", (n, n), 0)
    d = ImageDraw.Draw(m)
    c = n / 2
    for ang in (0, 90, 45, 135):
        length = c * (0.95 if ang % 90 == 0 else 0.5)
        width = n * (0.07 if ang % 90 == 0 else 0.05)
        a = math.radians(ang)
        dx, dy = math.cos(a) * length, math.sin(a) * length
        px, py = -math.sin(a) * width, math.cos(a) * width
        d.polygon([(c - dx, c - dy), (c + px, c + py), (c + dx, c + dy), (c - px, c - py)], fill=255)
    m = ImageChops.lighter(m.filter(ImageFilter.GaussianBlur(1.5)), draw.radial_mask((n, n), radius=n * 0.22, power=1.5))
    return draw.down(draw.shape_fill(m, color), S)


def slash(w=512, h=128, color=(255, 240, 220), glow_color=draw.EMBER):
    """A crescent sweep: thick in the middle, tapering to points, with a hot core."""
    n_w, n_h = w * S, h * S
    m = Image.new("L", (n_w, n_h), 0)
    d = ImageDraw.Draw(m)
    pts_top, pts_bot = [], []
    for i in range(61):
        t = i / 60
        x = n_w * (0.04 + 0.92 * t)
        bow = math.sin(math.pi * t)
        y = n_h * (0.78 - 0.5 * bow)
        thick = n_h * 0.34 * bow ** 0.8
        pts_top.append((x, y - thick * 0.3))
        pts_bot.append((x, y + thick))
    d.polygon(pts_top + pts_bot[::-1], fill=255)
    m = m.filter(ImageFilter.GaussianBlur(2 * S))
    core = m.filter(ImageFilter.MinFilter(9)).filter(ImageFilter.GaussianBlur(2 * S))
    img = draw.shape_fill(m, draw.mix(color, glow_color, 0.3))
    img = Image.alpha_composite(img, draw.shape_fill(core, (255, 255, 255)))
    img = draw.outer_glow(img, glow_color, blur=8 * S, alpha=0.8, spread=0)
    return draw.down(img, S)


def claw():
    out = Image.new("RGBA", (256, 256), (0, 0, 0, 0))
    mark = slash(256, 64, (255, 200, 190)).rotate(-55, expand=True, resample=Image.BICUBIC)
    for dx in (-50, 0, 50):
        out.alpha_composite(mark.resize((200, 200)), (28 + dx, 28))
    return out


def ring(size=256, color=(255, 220, 160), width=0.08):
    n = size * S
    m = Image.new("L", (n, n), 0)
    ImageDraw.Draw(m).ellipse([n * 0.1, n * 0.1, n * 0.9, n * 0.9], outline=255, width=int(n * width))
    m = m.filter(ImageFilter.GaussianBlur(3 * S))
    img = draw.shape_fill(m, color)
    return draw.down(draw.outer_glow(img, color, blur=6 * S, alpha=0.6, spread=0), S)


def burst(size=256, color=(255, 200, 120), seed=3):
    """An impact star with uneven rays, for hits."""
    rng = random.Random(seed)
    n = size * S
    c = n / 2
    m = Image.new("L", (n, n), 0)
    pts = []
    rays = 14
    for i in range(rays * 2):
        a = 2 * math.pi * i / (rays * 2) + rng.uniform(-0.08, 0.08)
        r = c * (rng.uniform(0.7, 0.95) if i % 2 == 0 else rng.uniform(0.28, 0.38))
        pts.append((c + math.cos(a) * r, c + math.sin(a) * r))
    ImageDraw.Draw(m).polygon(pts, fill=255)
    m = m.filter(ImageFilter.GaussianBlur(2 * S))
    img = draw.shape_fill(m, color)
    core = draw.radial_mask((n, n), radius=c * 0.5, power=1.4)
    img = Image.alpha_composite(img, draw.shape_fill(core, (255, 250, 235)))
    return draw.down(draw.outer_glow(img, color, blur=10 * S, alpha=0.6, spread=0), S)


def smoke(size=128, seed=4):
    n = size
    base = draw.noise((n, n), seed, scale=0.6, blur=3).point(lambda v: min(255, max(0, (v - 70) * 3)))
    m = ImageChops.multiply(base, draw.radial_mask((n, n), radius=n / 2, power=1.1))
    return draw.shape_fill(m.point(lambda v: min(255, v * 3 // 2)), (150, 140, 132))


def bolt(seed=5):
    rng = random.Random(seed)
    w, h = 128 * S, 512 * S
    img = Image.new("L", (w, h), 0)
    d = ImageDraw.Draw(img)
    x, y = w / 2, 0
    pts = [(x, y)]
    while y < h:
        y += rng.randint(20, 46) * S
        x = max(14 * S, min(w - 14 * S, x + rng.randint(-28, 28) * S))
        pts.append((x, min(y, h)))
    d.line(pts, fill=255, width=7 * S, joint="curve")
    core = img.filter(ImageFilter.GaussianBlur(S))
    glow_m = img.filter(ImageFilter.MaxFilter(9)).filter(ImageFilter.GaussianBlur(8 * S))
    out = draw.shape_fill(glow_m, (110, 160, 255))
    out = Image.alpha_composite(out, draw.shape_fill(core, (235, 245, 255)))
    return draw.down(out, S)


def fireball(size=192, seed=6):
    n = size * S
    c = n / 2
    m = draw.radial_mask((n, n), center=(c, c * 1.1), radius=c * 0.7, power=0.9)
    flicker = draw.noise((n, n), seed, scale=0.8, blur=2 * S)
    m = ImageChops.multiply(m, flicker.point(lambda v: min(255, v + 90)))
    outer = draw.shape_fill(m, (230, 80, 20))
    mid = draw.shape_fill(draw.radial_mask((n, n), center=(c, c * 1.1), radius=c * 0.45, power=1.2), (255, 170, 60))
    core = draw.shape_fill(draw.radial_mask((n, n), center=(c, c * 1.1), radius=c * 0.22, power=1.0), (255, 245, 210))
    img = Image.alpha_composite(Image.alpha_composite(outer, mid), core)
    return draw.down(draw.outer_glow(img, draw.EMBER, blur=10 * S, alpha=0.6, spread=0), S)


def flash(size=256, color=(255, 244, 220)):
    return soft_dot(size, color)


def sigil(iset, icon, color):
    img = icons.styled(iset, icon, 256, color, fill=0.8, outline=draw.darken(color, 0.6), shadow=False, glow=color)
    return img


# Which sprite each effect kind is built around; the effect templates add motion and colour.
EFFECT_SPRITES = {
    "UltimateText": "flash", "MovingText": "soft_dot",
    "HitNone": "burst", "HitSword": "slash", "HitBow": "spark", "HitStaff": "ring_magic", "HitHammer": "burst",
    "MonsterDeath": "smoke", "MerchantShopCardBuy": "sparkle_gold",
    "PotionHeal": "ring_heal", "PotionMana": "ring_mana", "PotionEnergy": "ring_energy", "PotionPoison": "ring_poison",
    "SpellFireball": "fireball", "MonsterAttack": "claw", "MonsterDefence": "sigil_shield", "MonsterBuff": "sigil_buff",
    "StoneBreaker": "burst", "DiagonalSlash": "slash", "VerticalSlash": "slash", "HorizontalSlash": "slash",
    "OneTwoInJaw": "burst", "LowBlow": "burst", "ThrowEquipment": "spark", "SandInEyes": "smoke",
    "AnimalFury": "claw", "WeaknessVision": "sigil_eye", "Fireball": "fireball", "WindCutter": "slash",
    "LightFlash": "flash", "FieryTrail": "fireball", "ChainLightning": "bolt",
    "RoarOfDisruption": "ring", "TigersWrath": "claw", "WindStep": "smoke", "ArcaneSlash": "slash_arcane",
    "SpatialCleave": "slash_arcane", "FlameSigil": "sigil_flame", "DarkSigil": "sigil_dark",
    "RestorativePhysical": "ring_heal", "RestorativeFood": "ring_heal", "RestorativeConcentration": "ring_mana",
    "SecondWind": "ring_energy", "ManaCoating": "ring_mana", "FingerFeint": "spark", "LifeSacrifice": "sigil_dark",
    "ShadowLeap": "smoke",
}


def generate(iset, assets, log):
    sprites = {}
    made = {
        "soft_dot": soft_dot(),
        "spark": spark(),
        "sparkle_gold": spark(64, (255, 214, 110)),
        "ember": soft_dot(24, (255, 150, 60)),
        "slash": slash(),
        "slash_arcane": slash(color=(220, 200, 255), glow_color=(150, 90, 255)),
        "claw": claw(),
        "ring": ring(),
        "ring_magic": ring(color=(190, 150, 255)),
        "ring_heal": ring(color=(120, 230, 120)),
        "ring_mana": ring(color=(110, 160, 255)),
        "ring_energy": ring(color=(255, 220, 80)),
        "ring_poison": ring(color=(150, 220, 60)),
        "burst": burst(),
        "smoke": smoke(),
        "bolt": bolt(),
        "fireball": fireball(),
        "flash": flash(),
        "sigil_shield": sigil(iset, "shield-reflect", (120, 170, 240)),
        "sigil_buff": sigil(iset, "muscle-up", (240, 110, 80)),
        "sigil_eye": sigil(iset, "eye-target", (200, 160, 255)),
        "sigil_flame": sigil(iset, "fire", (255, 140, 50)),
        "sigil_dark": sigil(iset, "pentagram-rose", (170, 80, 220)),
    }
    for name, img in made.items():
        rel = f"images/effects/{name}.png"
        draw.save(img, assets / rel)
        sprites[f"effect_sprite_{name}"] = rel
    for kind, name in EFFECT_SPRITES.items():
        sprites[f"effect_{kind}"] = f"images/effects/{name}.png"
    log(f"effects: {len(made)} sprites, {len(EFFECT_SPRITES)} effect kinds mapped")
    return {"sprites": sprites}
