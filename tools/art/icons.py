"""Icons the game reads by enum value, plus the small utility icons of the interface."""
from PIL import Image

import draw

ICON_SIZE = 128

# (catalog key suffix, game-icons name, colour); the enum member names are the ones the
# game's IconsLibrary maps are keyed by, so the catalog keys can be built from them.
STATS = [
    ("Health", "heart-plus", (206, 52, 44)),
    ("Dexterity", "running-ninja", (112, 186, 92)),
    ("Accuracy", "bullseye", (232, 120, 60)),
    ("Stamina", "sprint", (226, 196, 64)),
    ("Intelligence", "brain", (96, 150, 230)),
    ("Stealth", "ninja-mask", (150, 120, 196)),
    ("OneHanded", "broadsword", (170, 186, 204)),
    ("TwoHanded", "two-handed-sword", (190, 170, 150)),
    ("Archery", "bow-arrow", (176, 136, 86)),
    ("MagicWeapon", "wizard-staff", (150, 110, 232)),
]

PERKS = [
    ("DivineBlessing", "angel-wings", (246, 214, 120)),
    ("HeavyWeight", "weight", (160, 150, 140)),
    ("Stocktaking", "pouch-with-beads", (196, 150, 90)),
    ("Genius", "brain", (120, 160, 240)),
    ("Explorer", "compass", (110, 190, 170)),
    ("Pyromaniac", "fire", (250, 120, 40)),
    ("DiamondSkeleton", "skeleton", (150, 220, 240)),
    ("Junkie", "recycle", (140, 180, 90)),
    ("KissOfDeath", "lips", (200, 40, 70)),
    ("Miser", "coins", (236, 190, 70)),
]

DEBUFFS = [
    ("Dizziness", "spiral-arrow", (180, 140, 230)),
    ("GutPunch", "punch-blast", (230, 130, 70)),
    ("DeceptiveIllusion", "dread", (130, 110, 210)),
    ("Bleeding", "bleeding-wound", (210, 40, 40)),
    ("Unconscious", "knockout", (220, 200, 110)),
    ("Defence", "shield", (120, 170, 220)),
    ("Buff", "upgrade", (120, 210, 110)),
    ("MonsterTakeDamage", "sword-wound", (220, 70, 60)),
    ("MonsterAtkDecrease", "crossed-swords", (200, 150, 80)),
    ("MonsterDefDecrease", "cracked-shield", (150, 170, 200)),
    ("MonsterBurning", "burning-embers", (250, 130, 40)),
    ("MonsterPoisoned", "poison-bottle", (120, 200, 70)),
    ("MonsterStunned", "knocked-out-stars", (240, 210, 90)),
    ("MonsterDefence", "shield-reflect", (110, 160, 230)),
    ("MonsterBuff", "muscle-up", (230, 90, 70)),
]

RESOURCES = [
    ("Gold", "two-coins", (240, 190, 60)),
    ("Crystals", "crystal-cluster", (120, 200, 250)),
    ("Exp", "stars-stack", (140, 220, 120)),
]

CLASSES = [
    ("Any", "person", (180, 170, 150)),
    ("Base", "hooded-figure", (176, 150, 110)),
    ("Knight", "black-knight-helm", (170, 180, 196)),
    ("Archer", "bowman", (120, 176, 96)),
    ("Wizard", "wizard-face", (130, 120, 230)),
]

# The inventory and play zones that show a tab or a marker sprite.
ZONES = [
    ("Table", "card-random", (190, 160, 120)),
    ("Backpack", "knapsack", (176, 122, 58)),
    ("Pouch", "pouch-with-beads", (196, 150, 90)),
    ("Memory", "spell-book", (140, 110, 220)),
    ("Player", "person", (200, 180, 140)),
    ("Remove", "trash-can", (190, 80, 60)),
    ("Drop", "card-pickup", (170, 160, 150)),
    ("MerchantShopBuy", "shop", (230, 190, 80)),
    ("MerchantShopSell", "coins-pile", (230, 190, 80)),
    ("Monster", "skull-crossed-bones", (200, 60, 50)),
    ("BattleCards", "spell-book", (140, 110, 220)),
    ("HandScroll", "card-draw", (190, 160, 120)),
    ("HandTabSelector", "swap-bag", (176, 122, 58)),
    ("BossTrade", "trade", (230, 190, 80)),
]

# Interface glyphs used on buttons and in the HUD.
UTILITY = [
    ("close", "cross-mark", (230, 210, 190)),
    ("settings", "cog", (220, 200, 170)),
    ("shop", "shop", (240, 200, 90)),
    ("diary", "open-book", (220, 190, 140)),
    ("map", "treasure-map", (210, 180, 120)),
    ("info", "info", (190, 210, 240)),
    ("sound_on", "speaker", (230, 215, 190)),
    ("sound_off", "speaker-off", (150, 140, 130)),
    ("music", "musical-notes", (230, 215, 190)),
    ("lock", "padlock", (200, 190, 170)),
    ("check", "check-mark", (130, 210, 110)),
    ("time", "hourglass", (220, 190, 130)),
    ("quest", "trophy", (240, 200, 90)),
    ("death", "death-skull", (220, 210, 200)),
    ("language", "globe", (130, 190, 230)),
    ("chest", "locked-chest", (212, 169, 74)),
    ("level", "round-star", (246, 214, 120)),
    ("attack", "crossed-swords", (220, 200, 180)),
    ("trade", "trade", (230, 190, 80)),
    ("campfire", "campfire", (250, 140, 50)),
    ("altar", "sword-altar", (200, 190, 240)),
    ("ultimate", "sparkles", (255, 200, 90)),
    ("combo", "lightning-trio", (255, 220, 90)),
    ("health", "heart-plus", (206, 52, 44)),
    ("mana", "water-drop", (70, 140, 240)),
    ("energy", "energise", (240, 210, 60)),
    ("merchant", "shop", (230, 190, 80)),
    ("boss", "crowned-skull", (220, 70, 50)),
    ("exit", "exit-door", (200, 180, 150)),
    ("back", "return-arrow", (230, 215, 190)),
]


def styled(iset, name, size, color, fill=0.8, outline=(14, 11, 10), shadow=True, glow=None):
    """A game-icons glyph with a dark outline and soft shadow, rendered at 2x and reduced."""
    s = size * 2
    inner = int(s * fill)
    glyph = iset.raster(name, inner, color)
    canvas = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    off = (s - inner) // 2
    canvas.alpha_composite(glyph, (off, off))
    canvas = draw.stroke(canvas, outline, max(2, s // 42))
    if glow:
        canvas = draw.outer_glow(canvas, glow, blur=s // 18, alpha=0.7, spread=2)
    if shadow:
        canvas = draw.drop_shadow(canvas, offset=(0, s // 48), blur=s // 36, alpha=0.75)
    return draw.down(canvas)


def generate(iset, assets, log):
    sprites = {}
    groups = [
        ("icon_stat_", "images/icons/stats/", STATS),
        ("icon_perk_", "images/icons/perks/", PERKS),
        ("icon_debuff_", "images/icons/debuffs/", DEBUFFS),
        ("icon_resource_", "images/icons/resources/", RESOURCES),
        ("icon_class_", "images/icons/classes/", CLASSES),
        ("icon_zone_", "images/icons/zones/", ZONES),
        ("icon_ui_", "images/icons/ui/", UTILITY),
    ]
    for prefix, folder, table in groups:
        for name, icon, color in table:
            rel = f"{folder}{name}.png"
            draw.save(styled(iset, icon, ICON_SIZE, color), assets / rel)
            sprites[prefix + name] = rel
    # Price badges show the currency smaller beside a number, and flying particles want a
    # glow that reads on any background: both are separate pictures of the same motif.
    for name, icon, color in RESOURCES:
        rel = f"images/icons/resources/price_{name}.png"
        draw.save(styled(iset, icon, 64, color, fill=0.86), assets / rel)
        sprites["icon_price_" + name] = rel
        rel = f"images/icons/resources/particle_{name}.png"
        draw.save(styled(iset, icon, 64, color, fill=0.7, glow=draw.lighten(color, 0.3)), assets / rel)
        sprites["particle_resource_" + name] = rel
    log(f"icons: {len(sprites)} sprites")
    return {"sprites": sprites}


def generate_utility_from_recipes(iset, assets, recipes, log):
    """Icons named by the content tables (dialogue reply icons and the like)."""
    sprites = {}
    for key, r in sorted(recipes.items()):
        rel = f"images/icons/utility/{key}.png"
        draw.save(styled(iset, r["icon"], ICON_SIZE, draw.hex_rgb(r.get("color"))), assets / rel)
        sprites["icon_" + key] = rel
    if sprites:
        log(f"utility icons from recipes: {len(sprites)}")
    return {"sprites": sprites}
