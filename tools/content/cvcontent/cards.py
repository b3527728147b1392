"""Card tables: monsters, weapons, armour, junk, potions, spells and battle cards.

Bosses, chests and characters are built with the dialogues and drops they point at (bosses.py,
world.py). Every card's texts are image_key + "_title" / "_desc"; rows of one chain share them.
"""
from . import balance as B
from . import enums as E
from .context import held
from .lore import MONSTERS, TUTORIAL_MONSTERS
from .numbers import big, coins

CLASSES = ["Any", "Base", "Knight", "Archer", "Wizard"]


class IdCounter:
    def __init__(self, start, taken=()):
        self.next = start
        self.taken = set(taken)

    def take(self):
        while self.next in self.taken:
            self.next += 1
        self.taken.add(self.next)
        self.next += 1
        return self.next - 1


def _fixed_or_next(fixed, key, ids):
    return fixed[key] if key in fixed else ids.take()


def _card(row_id, level, chain, image_key):
    return {"id": row_id, "level": level, "chain_id": chain, "image_key": image_key}


# ---------------------------------------------------------------- monsters

def _ability(kind, amount, duration, frequency, chance_pct, level):
    """A debuff a monster may leave on the hero; amounts are sized against a geared hero of its level."""
    u = B.scale(level)
    if kind == "Dizziness":
        value = big(amount * 0.15 * (B.HERO_ATK + B.WEAPON_ATK) * u)
    elif kind == "GutPunch":
        value = big(amount * 0.2 * (B.HERO_DEF + 8 * B.ARMOR_DEF) * u)
    elif kind == "Bleeding":
        value = big(amount * 0.03 * (B.HERO_HP + 8 * B.ARMOR_HP) * u)
    elif kind == "DeceptiveIllusion":
        value = str(int(amount))
    else:
        value = "1"
    return {"debuff_type": getattr(E.DebuffType, kind), "debuff_value": value, "debuff_duration": duration,
            "debuff_frequency": frequency, "debuff_chance": chance_pct}


def monster_stats(level, hp=1.0, atk=1.0, df=1.0, creature=False):
    u = B.scale(level)
    late = B.late_share(level)
    atk_drop = B.LATE_ATK_DROP + (B.LATE_CREATURE_ATK_DROP if creature else 0.0)
    hp_drop = B.LATE_HP_DROP + (B.LATE_CREATURE_HP_DROP if creature else 0.0)
    return {"atk": big(B.MONSTER_ATK * atk * u * (1 - atk_drop * late)),
            "hp": big(B.MONSTER_HP * hp * u * (1 - hp_drop * late)),
            "def": big(B.MONSTER_DEF * df * u)}


MONSTER_TIERS = 3


def monster_tier(span, level):
    """A chain's levels fall into three tiers of (nearly) equal length: 1 for its weakest, 3 for its strongest."""
    lo, hi = span
    return 1 + (level - lo) * MONSTER_TIERS // (hi - lo + 1)


def monster_tier_key(ctx, key, m, level):
    """The chain's picture key at the level's tier: the chain's silhouette, drawn stronger at each tier. Every
    tier's key names the creature as the chain does."""
    tier = monster_tier(m["span"], level)
    if tier == 1:
        return key
    tier_key = f"{key}_{tier}"
    ctx.same_text(tier_key + "_title", key + "_title", "Localization_CardsMonsters")
    ctx.same_text(tier_key + "_desc", key + "_desc", "Localization_CardsMonsters")
    ctx.icon(tier_key, m["icon"], m["color"], tier=tier)
    return tier_key


def build_monsters(ctx):
    ids = IdCounter(1)
    chains = {}
    for chain, (slug, m) in enumerate(MONSTERS.items(), start=1):
        key = f"monster_{slug}"
        chains[slug] = chain
        ctx.text(key + "_title", m["title"], "Localization_CardsMonsters")
        ctx.text(key + "_desc", m["desc"], "Localization_CardsMonsters")
        ctx.icon(key, m["icon"], m["color"])
        lo, hi = m["span"]
        for level in range(lo, hi + 1):
            row = _card(ids.take(), level, chain, monster_tier_key(ctx, key, m, level))
            row.update(monster_stats(level, m["hp"], m["atk"], m["df"], creature=True))
            row["escape_chance"] = m["escape"]
            row["abilities"] = [_ability(*a, level) for a in m["abilities"]]
            ctx.add("Cards_Monsters", row)
    for chain, (slug, m) in enumerate(TUTORIAL_MONSTERS.items(), start=90):
        key = f"monster_{slug}"
        chains[slug] = chain
        ctx.text(key + "_title", m["title"], "Localization_CardsMonsters")
        ctx.text(key + "_desc", m["desc"], "Localization_CardsMonsters")
        ctx.icon(key, m["icon"], m["color"])
        row = _card(ids.take(), m["level"], chain, key)
        row.update({"atk": m["atk"], "hp": m["hp"], "def": m["df"], "escape_chance": m["escape"], "abilities": []})
        ctx.add("Cards_Monsters", row)
    ctx.notes["monster_chains"] = chains
    return chains


def monster_id(ctx, chain, level):
    for row in ctx.rows("Cards_Monsters"):
        if row["chain_id"] == chain and row["level"] == level:
            return row["id"]
    raise KeyError((chain, level))


# ---------------------------------------------------------------- weapons

# (class, subtype, grip, rarity, slug, title, icon, description)
WEAPONS = [
    ("Any", "Sword", "OneHanded", "Common", "rusted_blade", "Rusted Blade", "rusty-sword",
     "Pitted and notched, but it remembers how to cut."),
    ("Any", "Sword", "TwoHanded", "Rare", "grave_greatsword", "Grave Greatsword", "relic-blade",
     "Pulled from a tomb-lord's hands. He did not let go easily."),
    ("Any", "Bow", "TwoHanded", "Common", "bone_bow", "Bone Bow", "bow-arrow",
     "Strung with sinew, nocked with splinters of rib."),
    ("Any", "Staff", "TwoHanded", "Common", "cinder_staff", "Cinder Staff", "wizard-staff",
     "Its tip never quite stops smouldering."),
    ("Any", "Hammer", "TwoHanded", "Common", "mason_maul", "Mason's Maul", "flat-hammer",
     "Built the Vault's walls. Now it breaks what lives inside them."),
    ("Any", "Mace", "OneHanded", "Common", "bone_mace", "Bone Mace", "bone-mace",
     "A femur capped with iron. Crude, honest, final."),
    ("Any", "Axe", "OneHanded", "Common", "hatchet", "Gravedigger's Hatchet", "stone-axe",
     "Meant for roots and coffin lids. Works on ghouls too."),
    ("Any", "Axe", "TwoHanded", "Rare", "headsman_axe", "Headsman's Axe", "battle-axe",
     "Heavy enough to end an argument in one swing."),
    ("Any", "Sword", "OneHanded", "Legendary", "cinderbrand", "Cinderbrand", "shard-sword",
     "A sliver of the Cinder Heart hammered into a blade. It hungers for the Warden."),
    ("Base", "Sword", "OneHanded", "Common", "wanderer_sword", "Wanderer's Sword", "stiletto",
     "Light, plain and yours. Every road starts with one."),
    ("Base", "Bow", "TwoHanded", "Common", "wanderer_bow", "Wanderer's Bow", "pocket-bow",
     "A hunter's bow for a hunter who has not chosen a path."),
    ("Base", "Staff", "TwoHanded", "Common", "wanderer_staff", "Walking Staff", "crescent-staff",
     "A traveller's staff. Strike with it and it answers."),
    ("Base", "Hammer", "TwoHanded", "Common", "wanderer_hammer", "Stonebreaker", "claw-hammer",
     "A quarry tool that learned war."),
    ("Base", "Mace", "OneHanded", "Common", "wanderer_mace", "Cudgel", "spiked-bat",
     "Wood, nails and intent."),
    ("Base", "Axe", "OneHanded", "Common", "wanderer_axe", "Woodsman's Axe", "wood-axe",
     "It has felled trees. It will fell worse."),
    ("Knight", "Sword", "OneHanded", "Rare", "oath_sword", "Oathsworn Blade", "broadsword",
     "Each notch on its edge is a promise kept."),
    ("Knight", "Bow", "TwoHanded", "Rare", "siege_crossbow", "Siege Crossbow", "crossbow",
     "A knight's answer to things that fly."),
    ("Knight", "Staff", "TwoHanded", "Rare", "war_banner", "Warbanner Pole", "flying-flag",
     "The banner is gone. The pole still leads the charge."),
    ("Knight", "Hammer", "TwoHanded", "Epic", "bastion_hammer", "Bastion Warhammer", "warhammer",
     "Made to break gates, and the things that guard them."),
    ("Knight", "Mace", "OneHanded", "Rare", "flanged_mace", "Flanged Mace", "flanged-mace",
     "Armour means nothing to it."),
    ("Knight", "Axe", "OneHanded", "Rare", "bearded_axe", "Bearded Axe", "sharp-axe",
     "Hooks shields, then the arm behind them."),
    ("Archer", "Sword", "OneHanded", "Rare", "hunting_knife", "Stalker's Knife", "bowie-knife",
     "For the kill the arrow started."),
    ("Archer", "Bow", "TwoHanded", "Epic", "nightstring", "Nightstring Longbow", "high-shot",
     "Its arrows leave no sound and no second chance."),
    ("Archer", "Staff", "TwoHanded", "Rare", "quarterstaff", "Ranger's Quarterstaff", "bo",
     "Balanced for running fights in narrow halls."),
    ("Archer", "Hammer", "TwoHanded", "Rare", "trap_mallet", "Trapper's Mallet", "stake-hammer",
     "Drives stakes. Also skulls."),
    ("Archer", "Mace", "OneHanded", "Rare", "sling_club", "Weighted Club", "wood-club",
     "A throwing club, balanced to come back bloody."),
    ("Archer", "Axe", "OneHanded", "Rare", "throwing_axe", "Throwing Axe", "axe-swing",
     "Thrown hard, it comes back red."),
    ("Wizard", "Sword", "OneHanded", "Rare", "rune_blade", "Runeblade", "rune-sword",
     "Letters crawl along the steel when it is drawn."),
    ("Wizard", "Bow", "TwoHanded", "Rare", "starbow", "Starfall Bow", "bow-string",
     "It shoots what the wizard imagines."),
    ("Wizard", "Staff", "TwoHanded", "Epic", "ash_staff", "Ashwood Staff", "skull-staff",
     "Cut from the only tree that grows in the Vault."),
    ("Wizard", "Hammer", "TwoHanded", "Rare", "gravity_maul", "Gravity Maul", "hammer-drop",
     "Light in the hand, heavy on the foe."),
    ("Wizard", "Mace", "OneHanded", "Rare", "sceptre", "Ember Sceptre", "winged-scepter",
     "A sceptre of a fallen court, still warm."),
    ("Wizard", "Axe", "OneHanded", "Rare", "moon_axe", "Moonsickle", "sickle",
     "It cuts spells as easily as flesh."),
]

WEAPON_FIXED_IDS = {("rusted_blade", 1): 0, ("wanderer_sword", 1): 20, ("hatchet", 5): 26}


def weapon_stats(level, grip, rarity):
    factor = B.RARITY_FACTOR[rarity] * (B.TWO_HANDED_FACTOR if grip == E.CardHandType.TwoHanded else 1.0)
    u = B.scale(level)
    return big(B.WEAPON_ATK * factor * u), coins(B.WEAPON_PRICE * factor * u)


def build_weapons(ctx):
    ids = IdCounter(1000, WEAPON_FIXED_IDS.values())
    chains = {}
    for chain, (cls, sub, grip, rarity, slug, title, icon, desc) in enumerate(WEAPONS, start=1):
        key = f"weapon_{slug}"
        chains[slug] = chain
        ctx.text(key + "_title", title, "Localization_CardsWeapons")
        ctx.text(key + "_desc", desc, "Localization_CardsWeapons")
        ctx.icon(key, icon, _RARITY_COLOR[rarity])
        hand, rar = getattr(E.CardHandType, grip), getattr(E.CardRarityType, rarity)
        tiers = [t for t in B.TIERS if rar < 4 or t >= 20]
        for level in tiers:
            atk, price = weapon_stats(level, hand, rar)
            row = _card(_fixed_or_next(WEAPON_FIXED_IDS, (slug, level), ids), level, chain, key)
            row.update({"atk": atk, "subtype": getattr(E.CardWeaponSubtype, sub), "rarity_type": rar,
                        "hand_type": hand, "player_class": getattr(E.PlayerClassType, cls), "price": price})
            ctx.add("Cards_Weapons", row)
    # The veteran's weapons in the prologue.
    for row_id, chain, slug, title, icon, sub, grip, rarity, desc in [
        (200156, 201, "oathkeeper", "Oathkeeper", "dripping-sword", "Sword", "OneHanded", "Epic",
         "The veteran's own sword. It has cut down a hundred of the Warden's hounds."),
        (200157, 202, "veteran_warhammer", "Gatebreaker", "thor-hammer", "Hammer", "TwoHanded", "Rare",
         "Too heavy for anyone but the one who carried it this far."),
    ]:
        key = f"weapon_{slug}"
        ctx.text(key + "_title", title, "Localization_CardsWeapons")
        ctx.text(key + "_desc", desc, "Localization_CardsWeapons")
        ctx.icon(key, icon, _RARITY_COLOR[rarity])
        hand, rar = getattr(E.CardHandType, grip), getattr(E.CardRarityType, rarity)
        atk, price = weapon_stats(99, hand, rar)
        row = _card(row_id, 99, chain, key)
        row.update({"atk": atk, "subtype": getattr(E.CardWeaponSubtype, sub), "rarity_type": rar,
                    "hand_type": hand, "player_class": E.PlayerClassType.Knight, "price": price})
        ctx.add("Cards_Weapons", row)
    ctx.notes["weapon_chains"] = chains
    return chains


_RARITY_COLOR = {"Common": "#b8b8b8", "Rare": "#4a90d9", "Epic": "#a25bd6", "Legendary": "#f0a020"}

# ---------------------------------------------------------------- armour

BODY_ICONS = {"Head": "visored-helm", "Cloak": "cloak", "Chest": "breastplate", "Shoulder": "shoulder-armor",
              "Gloves": "gauntlet", "Vambrace": "bracer", "Pants": "leg-armor", "Boots": "metal-boot"}
LIGHT_BODY_ICONS = {"Head": "hood", "Cloak": "cape", "Chest": "leather-armor", "Shoulder": "shoulder-scales",
                    "Gloves": "gloves", "Vambrace": "bracers", "Pants": "trousers", "Boots": "leather-boot"}
# Pieces of one set share its colour and emblem and differ by their slot's motif.
SET_LOOKS = {"scavenger": ("#a08060", "rat", False), "gravewarden": ("#c8c0b0", "tombstone", True),
             "cinderforged": ("#f07830", "anvil", True), "bastion": ("#7a9ad8", "checked-shield", True),
             "nightstalker": ("#62b48a", "crescent-blade", False), "ashweave": ("#b592e0", "spiral-bloom", False),
             "wanderer": ("#d8b888", "compass", False), "oathbound": ("#d0605a", "laurel-crown", True),
             "last_oath": ("#f0c040", "crown", True)}


def armor_icon(set_slug, part):
    color, emblem, plate = SET_LOOKS[set_slug]
    return (BODY_ICONS if plate else LIGHT_BODY_ICONS)[part], color, emblem

# (set slug, set name, class, rarity, lowest tier, highest tier, per-part names, description)
ARMOR_SETS = [
    ("scavenger", "Scavenger's", "Any", "Common", 1, 100,
     "Patched together from what the dead no longer needed."),
    ("gravewarden", "Gravewarden", "Any", "Rare", 1, 100,
     "Worn by the watchmen who once kept the Ossuary's gates."),
    ("cinderforged", "Cinderforged", "Any", "Epic", 20, 100,
     "Hammered in the Sunken Forge, still glowing at the seams."),
    ("bastion", "Bastion", "Knight", "Rare", 1, 100,
     "Plate for those who stand in front."),
    ("nightstalker", "Nightstalker", "Archer", "Rare", 1, 100,
     "Dark leather that drinks the torchlight."),
    ("ashweave", "Ashweave", "Wizard", "Rare", 1, 100,
     "Cloth spun from ash and warded thread."),
    ("wanderer", "Wanderer's", "Base", "Common", 1, 20,
     "Plain gear for a nameless traveller."),
]

PART_NAMES = {"Head": "Hood", "Cloak": "Cloak", "Chest": "Hauberk", "Shoulder": "Pauldrons",
              "Gloves": "Gloves", "Vambrace": "Vambraces", "Pants": "Greaves", "Boots": "Boots"}
PART_NAMES_PLATE = {"Head": "Helm", "Cloak": "Mantle", "Chest": "Cuirass", "Shoulder": "Pauldrons",
                    "Gloves": "Gauntlets", "Vambrace": "Vambraces", "Pants": "Legplates", "Boots": "Sabatons"}

ARMOR_FIXED_IDS = {("wanderer", "Chest", 1): 2, ("wanderer", "Head", 1): 86}

# The second sentence of every armour description, so no two pieces of a set read the same.
SLOT_LINES = {"Head": "It keeps your skull where it belongs.",
              "Cloak": "It hangs heavy and hides the rest.",
              "Chest": "It stands between your heart and the blade.",
              "Shoulder": "It turns the blows that fall from above.",
              "Gloves": "It keeps your grip when the hilt runs wet.",
              "Vambrace": "It catches the edge meant for your wrists.",
              "Pants": "It keeps your legs under you.",
              "Boots": "It walks quiet on the stone."}


def armor_desc(set_line, part):
    return f"{set_line} {SLOT_LINES[part]}"


VETERAN_SET_LINES = {"oathbound": "Worn by the veteran who reached the Cinder Heart.",
                     "last_oath": "Forged for the one who would end the Warden. It waits for its wearer."}


def armor_stats(level, rarity):
    factor = B.RARITY_FACTOR[rarity]
    u = B.scale(level)
    return big(B.ARMOR_DEF * factor * u), big(B.ARMOR_HP * factor * u), coins(B.ARMOR_PRICE * factor * u)


def build_armor(ctx):
    ids = IdCounter(1000, ARMOR_FIXED_IDS.values())
    chains = {}
    chain = 0
    for set_slug, set_name, cls, rarity, lo, hi, desc in ARMOR_SETS:
        names = PART_NAMES_PLATE if set_slug in ("bastion", "cinderforged", "gravewarden") else PART_NAMES
        rar = getattr(E.CardRarityType, rarity)
        for part, part_icon in BODY_ICONS.items():
            chain += 1
            key = f"armor_{set_slug}_{part.lower()}"
            chains[(set_slug, part)] = chain
            ctx.text(key + "_title", f"{set_name} {names[part]}", "Localization_CardsArmor")
            ctx.text(key + "_desc", armor_desc(desc, part), "Localization_CardsArmor")
            ctx.icon(key, *armor_icon(set_slug, part)[:2], emblem=armor_icon(set_slug, part)[2])
            for level in [t for t in B.TIERS if lo <= t <= hi]:
                df, hp, price = armor_stats(level, rar)
                row = _card(_fixed_or_next(ARMOR_FIXED_IDS, (set_slug, part, level), ids), level, chain, key)
                row.update({"def": df, "hp": hp, "rarity_type": rar, "body_type": getattr(E.CardBodyType, part),
                            "player_class": getattr(E.PlayerClassType, cls), "price": price})
                ctx.add("Cards_Armor", row)
    # The veteran's armour: seven worn pieces, and three more in the backpack for the first lesson.
    veteran = [(200480, "Head", 95, "Epic", "oathbound", "Oathbound Helm"),
               (200481, "Cloak", 95, "Epic", "oathbound", "Oathbound Mantle"),
               (200482, "Chest", 95, "Epic", "oathbound", "Oathbound Cuirass"),
               (200483, "Shoulder", 95, "Epic", "oathbound", "Oathbound Pauldrons"),
               (200484, "Vambrace", 95, "Epic", "oathbound", "Oathbound Vambraces"),
               (200485, "Pants", 95, "Epic", "oathbound", "Oathbound Legplates"),
               (200486, "Boots", 95, "Epic", "oathbound", "Oathbound Sabatons"),
               (200487, "Head", 99, "Legendary", "last_oath", "Crown of the Last Oath"),
               (200488, "Gloves", 99, "Epic", "oathbound", "Oathbound Gauntlets"),
               (200489, "Cloak", 99, "Legendary", "last_oath", "Mantle of the Last Oath")]
    for row_id, part, level, rarity, set_slug, title in veteran:
        key = f"armor_{set_slug}_{part.lower()}"
        chain_id = 300 + [v[0] for v in veteran].index(row_id)
        ctx.text(key + "_title", title, "Localization_CardsArmor")
        ctx.text(key + "_desc", armor_desc(VETERAN_SET_LINES[set_slug], part), "Localization_CardsArmor")
        icon, color, emblem = armor_icon(set_slug, part)
        # The last oath's two pieces are its own: a crown and a winged mantle.
        own = {"head": "crowned-heart", "cloak": "wing-cloak"} if set_slug == "last_oath" else {}
        ctx.icon(key, own.get(part.lower(), icon), color, emblem=emblem)
        rar = getattr(E.CardRarityType, rarity)
        df, hp, price = armor_stats(level, rar)
        row = _card(row_id, level, chain_id, key)
        row.update({"def": df, "hp": hp, "rarity_type": rar, "body_type": getattr(E.CardBodyType, part),
                    "player_class": E.PlayerClassType.Knight, "price": price})
        ctx.add("Cards_Armor", row)
    ctx.notes["armor_chains"] = chains
    return chains


# ---------------------------------------------------------------- junk

JUNK = [
    ("rusty_nail", "Rusty Nail", "nails", "#8a5a3a", "Someone was nailed shut in here. The nail got out."),
    ("bone_charm", "Bone Charm", "primitive-necklace", "#d8d0b8", "A knucklebone on a string. The Gravelord collects them."),
    ("bent_spoon", "Bent Spoon", "spoon", "#a0a0a0", "Bent by a grip that was not human."),
    ("tarnished_ring", "Tarnished Ring", "ring", "#c9b037", "Vhessa's drowned courtiers wore these. She wants them back."),
    ("tattered_banner", "Tattered Banner", "tattered-banner", "#7a2e2e", "The Abbey's colours, stained with old devotions."),
    ("ember_shard", "Ember Shard", "fire-gem", "#ff7a2a", "A splinter of living fire. The Forgemaster hoards them."),
    ("cracked_skull", "Cracked Skull", "broken-skull", "#cfc6b0", "The Choir sings through skulls like this one."),
    ("broken_hilt", "Broken Hilt", "sword-hilt", "#6d6d6d", "All that is left of a blade that failed the Warden."),
]
JUNK_FIXED_IDS = {("rusty_nail", 1): 1, ("bone_charm", 1): 3}


def build_junk(ctx):
    ids = IdCounter(1000, JUNK_FIXED_IDS.values())
    chains = {}
    for chain, (slug, title, icon, color, desc) in enumerate(JUNK, start=1):
        key = f"junk_{slug}"
        chains[slug] = chain
        ctx.text(key + "_title", title, "Localization_CardsOther")
        ctx.text(key + "_desc", desc, "Localization_CardsOther")
        ctx.icon(key, icon, color)
        for level in B.TIERS:
            row = _card(_fixed_or_next(JUNK_FIXED_IDS, (slug, level), ids), level, chain, key)
            row["price"] = coins(B.JUNK_PRICE * (1 + 0.15 * chain) * B.scale(level))
            ctx.add("Cards_Junk", row)
    ctx.notes["junk_chains"] = chains
    return chains


def junk_id(ctx, chain, level):
    for row in ctx.rows("Cards_Junk"):
        if row["chain_id"] == chain and row["level"] == level:
            return row["id"]
    raise KeyError((chain, level))


# ---------------------------------------------------------------- potions

POTIONS = [
    ("heal", "Heal", "Healing Draught", "health-potion", "#d93a3a",
     "Tastes of iron and honey. Closes wounds while you watch."),
    ("mana", "Mana", "Mana Tincture", "magic-potion", "#3a7ad9",
     "Blue as the deep water. Clears the mind for sorcery."),
    ("energy", "Energy", "Ember Tonic", "standing-potion", "#e0c020",
     "Burns going down. Keeps you on your feet."),
    ("poison", "Poison", "Vial of Black Venom", "poison-bottle", "#5aa02c",
     "Throw it at the foe: {0} damage at each of its turns, for {1} turns."),
]


def potion_value(kind, level):
    if kind == "heal":
        return big(B.POTION_HEAL * B.scale(level))
    if kind == "mana":
        return str(4 + level // 8)
    return str(5 + level // 8)


def build_potions(ctx):
    ids = IdCounter(1000, {0, 200046})
    chains = {}
    for chain, (slug, ptype, title, icon, color, desc) in enumerate(POTIONS, start=1):
        key = f"potion_{slug}"
        chains[slug] = chain
        ctx.text(key + "_title", title, "Localization_CardsOther")
        ctx.text(key + "_desc", desc, "Localization_CardsOther")
        ctx.icon(key, icon, color)
        # Drops may ask for the hero's level plus or minus one, so every level from 0 to 101 exists.
        for level in range(0, B.MAX_HERO_LEVEL + 2):
            row_id = 0 if (slug == "heal" and level == 1) else ids.take()
            row = _card(row_id, level, chain, key)
            row["potion_type"] = getattr(E.CardPotionType, ptype)
            if slug == "poison":
                row["potion_info"] = held({"debuff_data": {
                    "debuff_type": E.DebuffType.MonsterPoisoned, "debuff_value": "0", "debuff_duration": 3,
                    "debuff_frequency": 3, "debuff_chance": 100, "damage_modifier": 0.5}})
            else:
                row["potion_info"] = held({"attribute_type": getattr(E.PlayerAttributeType,
                                                                      {"heal": "Health", "mana": "Mana",
                                                                       "energy": "Energy"}[slug]),
                                           "potion_value": potion_value(slug, level)})
            row["price"] = coins(B.POTION_PRICE * B.scale(level) * (1.5 if slug == "poison" else 1.0))
            ctx.add("Cards_Potions", row)
    key = "potion_veteran_draught"
    ctx.text(key + "_title", "Veteran's Draught", "Localization_CardsOther")
    ctx.text(key + "_desc", "The last of the veteran's healing. Drink it when the wounds count.",
             "Localization_CardsOther")
    ctx.icon(key, "heart-bottle", "#ff4040")
    row = _card(200046, 99, 200, key)
    row.update({"potion_type": E.CardPotionType.Heal,
                "potion_info": held({"attribute_type": E.PlayerAttributeType.Health, "potion_value": "2.5M"}),
                "price": coins(B.POTION_PRICE * B.scale(99))})
    ctx.add("Cards_Potions", row)
    ctx.notes["potion_chains"] = chains
    return chains


# ---------------------------------------------------------------- spells

SPELLS = [
    ("firebolt", "Damage", "Firebolt", "fireball", "#ff6a1a", 1.0, [("Mana", 4)],
     "A bolt of cinder-fire hurled at the foe."),
    ("cinder_nova", "Damage", "Cinder Nova", "fire-ring", "#ff3a00", 1.8, [("Mana", 6), ("Energy", 3)],
     "The air itself ignites around the foe."),
    ("mend", "Heal", "Mend Flesh", "healing", "#40c060", 1.0, [("Mana", 4)],
     "Knits torn flesh with a whispered word."),
    ("ashen_rebirth", "Heal", "Ashen Rebirth", "flame-spin", "#ffb040", 1.8, [("Mana", 5), ("Energy", 3)],
     "Rise from your own ashes, a little less broken."),
]


def build_spells(ctx):
    ids = IdCounter(1000, {1, 200008})
    chains = {}
    for chain, (slug, stype, title, icon, color, power, costs, desc) in enumerate(SPELLS, start=1):
        key = f"spell_{slug}"
        chains[slug] = chain
        ctx.text(key + "_title", title, "Localization_CardsOther")
        ctx.text(key + "_desc", desc, "Localization_CardsOther")
        ctx.icon(key, icon, color)
        base = B.SPELL_DAMAGE if stype == "Damage" else B.SPELL_HEAL
        for level in B.TIERS:
            row_id = 1 if (slug == "firebolt" and level == 1) else ids.take()
            row = _card(row_id, level, chain, key)
            row.update({"spell_type": getattr(E.CardSpellType, stype),
                        "spell_value": big(base * power * B.scale(level)),
                        "spell_cost_info": [{"attribute_type": getattr(E.PlayerAttributeType, a),
                                             "attribute_value": str(v + level // 20)} for a, v in costs],
                        "price": coins(B.POTION_PRICE * 1.5 * power * B.scale(level))})
            ctx.add("Cards_Spells", row)
    key = "spell_wrath_of_embers"
    ctx.text(key + "_title", "Wrath of Embers", "Localization_CardsOther")
    ctx.text(key + "_desc", "The veteran's war-spell. The fire remembers every battle.", "Localization_CardsOther")
    ctx.icon(key, "fire-breath", "#ff5010")
    row = _card(200008, 99, 200, key)
    row.update({"spell_type": E.CardSpellType.Damage, "spell_value": "3M",
                "spell_cost_info": [{"attribute_type": E.PlayerAttributeType.Mana, "attribute_value": "5"}],
                "price": coins(B.POTION_PRICE * B.scale(99))})
    ctx.add("Cards_Spells", row)
    ctx.notes["spell_chains"] = chains
    return chains
