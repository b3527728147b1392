"""The tutorial's overlay pictures: the pointing finger, its tap ring, the speech bubble and the arrow."""
from PIL import Image, ImageDraw, ImageFilter

import draw

S = 2  # drawn at twice the size and reduced, for clean edges

SKIN = (244, 222, 196)
SKIN_SHADE = (206, 170, 138)
OUTLINE = (52, 36, 28)


def _outlined(shape, face, outline_w):
    body = draw.shape_fill(shape, face)
    body = draw.bevel(body, shape, depth=3 * S, light=0.3, shade=0.35)
    return draw.stroke(body, OUTLINE, outline_w)


def finger():
    """A hand pointing up; the fingertip sits at 30% across, 4% down (the template's pivot)."""
    w, h = 150 * S, 190 * S
    shape = Image.new("L", (w, h), 0)
    d = ImageDraw.Draw(shape)
    tip_x = int(0.3 * w)
    fw = 34 * S
    # The index finger, from its tip down into the fist.
    d.rounded_rectangle((tip_x - fw // 2, 6 * S, tip_x + fw // 2, 120 * S), radius=fw // 2, fill=255)
    # The fist: three folded fingers and the palm.
    d.rounded_rectangle((tip_x - fw // 2 - 4 * S, 84 * S, w - 12 * S, h - 10 * S), radius=30 * S, fill=255)
    # The thumb across the front.
    d.rounded_rectangle((tip_x - fw // 2 - 14 * S, 112 * S, tip_x + 40 * S, 146 * S), radius=16 * S, fill=255)
    shape = shape.filter(ImageFilter.GaussianBlur(0.8 * S))
    face = draw.vertical_gradient((w, h), draw.lighten(SKIN, 0.15), SKIN_SHADE)
    body = _outlined(shape, face, 3 * S)
    lines = ImageDraw.Draw(body)
    for i in range(3):
        x = tip_x + fw // 2 + 6 * S + i * 24 * S
        lines.line((x, 92 * S, x, 112 * S), fill=OUTLINE + (200,), width=3 * S)
    lines.arc((tip_x - fw // 2 + 6 * S, 14 * S, tip_x + fw // 2 - 6 * S, 40 * S), 200, 340, fill=(255, 255, 255, 150),
              width=2 * S)
    pad = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    pad.alpha_composite(body)
    return draw.down(draw.drop_shadow(pad, offset=(3 * S, 5 * S), blur=4 * S, alpha=0.55), S)


def tap_circle():
    """A bright ring that swells out of the fingertip."""
    n = 150 * S
    ring = Image.new("L", (n, n), 0)
    d = ImageDraw.Draw(ring)
    d.ellipse((10 * S, 10 * S, n - 10 * S, n - 10 * S), outline=255, width=10 * S)
    ring = ring.filter(ImageFilter.GaussianBlur(1.5 * S))
    halo = ring.filter(ImageFilter.GaussianBlur(6 * S))
    body = draw.shape_fill(halo, draw.EMBER_LIGHT)
    body.alpha_composite(draw.shape_fill(ring, draw.GOLD_LIGHT))
    return draw.down(body, S)


def bubble():
    """A dark rounded plate with a gold rim; nine-sliced around the text."""
    w, h = 192 * S, 128 * S
    shape = draw.rounded_mask((w - 8 * S, h - 8 * S), 26 * S)
    pad = Image.new("L", (w, h), 0)
    pad.paste(shape, (4 * S, 4 * S))
    face = draw.vertical_gradient((w, h), (50, 42, 37), (28, 23, 20))
    body = draw.shape_fill(pad, face)
    body = draw.stroke(body, draw.GOLD, 3 * S)
    return draw.down(body, S)


def arrow():
    """An arrow pointing down, its tip at the bottom middle."""
    w, h = 96 * S, 120 * S
    shape = Image.new("L", (w, h), 0)
    d = ImageDraw.Draw(shape)
    d.polygon([(w / 2, h - 6 * S), (6 * S, h / 2), (w / 2 - 20 * S, h / 2), (w / 2 - 20 * S, 6 * S), (w / 2 + 20 * S, 6 * S),
               (w / 2 + 20 * S, h / 2), (w - 6 * S, h / 2)], fill=255)
    shape = shape.filter(ImageFilter.GaussianBlur(1.0 * S))
    face = draw.vertical_gradient((w, h), draw.GOLD_LIGHT, draw.EMBER)
    body = _outlined(shape, face, 3 * S)
    body = draw.outer_glow(body, draw.EMBER_LIGHT, blur=6 * S, alpha=0.5, spread=0)
    return draw.down(body, S)


def generate(assets, log):
    sprites = {}

    def put(key, img, rel, border=None):
        draw.save(img, assets / rel)
        sprites[key] = {"file": rel, "border": border} if border else rel

    put("tutorial_finger", finger(), "images/ui/tutorial/finger.png")
    put("tutorial_tap_circle", tap_circle(), "images/ui/tutorial/tap_circle.png")
    put("tutorial_bubble", bubble(), "images/ui/tutorial/bubble.png", [40, 40, 40, 40])
    put("tutorial_arrow", arrow(), "images/ui/tutorial/arrow.png")
    log(f"tutorial: {len(sprites)} sprites")
    return {"sprites": sprites}


if __name__ == "__main__":
    # Draws only these pictures and their catalog, for a quick look without the whole pipeline.
    import json
    import sys
    from pathlib import Path

    root = Path(__file__).resolve().parents[2] / "assets"
    catalog = generate(root, print)
    catalog = {section: dict(sorted(entries.items())) for section, entries in catalog.items()}
    (root / "catalog" / "tutorial.json").write_text(json.dumps(catalog, indent=2, ensure_ascii=False) + "\n", encoding="utf-8")
    sys.exit(0)
