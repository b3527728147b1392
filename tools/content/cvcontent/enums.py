"""Integer values of the game's enums as the tables store them, and their text keys."""
import re

ENUMS = {
    "CardType": {"None": 0, "Monster": 1, "Weapon": 2, "Armor": 3, "Junk": 4, "Potion": 5, "Memory": 6,
                 "Npc": 7, "Boss": 8, "Chest": 9, "Resource": 10, "Spell": 11, "Ad": 12},
    "CardRarityType": {"None": 0, "Common": 1, "Rare": 2, "Epic": 3, "Legendary": 4},
    "CardBodyType": {"None": 0, "Head": 1, "Cloak": 2, "Chest": 3, "Shoulder": 4, "Gloves": 5, "Vambrace": 6,
                     "Pants": 7, "Boots": 8},
    "CardHandType": {"None": 0, "OneHanded": 1, "TwoHanded": 2},
    "CardMemorySubtype": {"None": 0, "Attack": 1, "Defence": 2, "Buff": 3, "Debuff": 4, "Restorative": 5},
    "CardPotionType": {"None": 0, "Heal": 1, "Mana": 2, "Energy": 3, "Poison": 4},
    "CardSpellType": {"None": 0, "Damage": 1, "Heal": 2},
    "CardWeaponSubtype": {"None": 0, "Sword": 1, "Bow": 2, "Staff": 3, "Hammer": 4, "Mace": 5, "Axe": 6},
    "CardChestType": {"WoodenChest": 1, "SilverChest": 2, "GoldenChest": 3},
    "DropZoneType": {"None": 0, "Table": 1, "Backpack": 2, "Pouch": 3, "Memory": 4, "Player": 5, "Remove": 6,
                     "Drop": 7, "MerchantShopBuy": 8, "MerchantShopSell": 9, "Monster": 10, "HandScroll": 11,
                     "HandTabSelector": 12, "BossTrade": 13, "BattleCards": 14},
    "PlayerAttributeType": {"None": 0, "Health": 1, "Mana": 2, "Energy": 3},
    "PlayerClassType": {"Any": 0, "Base": 1, "Knight": 2, "Archer": 3, "Wizard": 4},
    "PlayerPerkType": {"None": 0, "DivineBlessing": 1, "HeavyWeight": 2, "Stocktaking": 3, "Genius": 4,
                       "Explorer": 5, "Pyromaniac": 6, "DiamondSkeleton": 7, "Junkie": 8, "KissOfDeath": 9,
                       "Miser": 10},
    "PlayerStatType": {"None": 0, "Health": 1, "Dexterity": 2, "Accuracy": 3, "Stamina": 4, "Intelligence": 5,
                       "Stealth": 6, "OneHanded": 7, "TwoHanded": 8, "Archery": 9, "MagicWeapon": 10},
    "GeneralStatType": {"None": 0, "Health": 1, "Attack": 2, "Defence": 3},
    "ResourceType": {"None": 0, "Gold": 1, "Crystals": 2, "Exp": 3},
    "DebuffType": {"None": 0, "Dizziness": 1, "GutPunch": 2, "DeceptiveIllusion": 3, "Bleeding": 4,
                   "Unconscious": 5, "Defence": 6, "Buff": 7, "MonsterTakeDamage": 10001,
                   "MonsterAtkDecrease": 10002, "MonsterDefDecrease": 10003, "MonsterBurning": 10004,
                   "MonsterPoisoned": 10005, "MonsterStunned": 10006, "MonsterDefence": 10007, "MonsterBuff": 10008},
    "ComboType": {"Default": 0, "Good": 1, "Excellent": 2, "Impressive": 3},
    "DirectionType": {"None": 0, "Forward": 1, "Back": 2, "Right": 3, "Left": 4, "ForwardRight": 5,
                      "ForwardLeft": 6, "BackRight": 7, "BackLeft": 8, "Top": 9, "Bottom": 10, "Up": 11, "Down": 12},
    "RoomType": {"None": 0, "Random": 1, "Card": 2, "Altar": 3, "Campfire": 4},
    "RoomCardType": {"RandomMonster": 1, "RandomChest": 2, "RandomNpc": 3, "Boss": 4},
    "RoomAltarType": {"None": 0, "Random": 1, "Health": 2, "Mana": 3, "Energy": 4},
    "PositionAlign": {"Top": 0, "Center": 1, "Bottom": 2, "Left": 3, "Right": 4},
    "MonsterNextTurnType": {"None": 0, "Attack": 1, "Defence": 2, "Buff": 3, "Pause": 4},
    "PanelType": {"BottomCardsPanel": 0, "TopPlayerPanel": 1, "TopResourcesPanel": 2, "ComboPanel": 3,
                  "DebuffPanel": 4, "UltimatePanel": 5, "BattleCardsPanel": 6, "NextMovePanel": 7},
    "EffectType": {"None": 0, "StoneBreaker": 101, "DiagonalSlash": 102, "VerticalSlash": 103,
                   "HorizontalSlash": 104, "OneTwoInJaw": 105, "LowBlow": 106, "ThrowEquipment": 107,
                   "SandInEyes": 108, "AnimalFury": 201, "WeaknessVision": 202, "Fireball": 203,
                   "WindCutter": 204, "LightFlash": 205, "FieryTrail": 206, "ChainLightning": 207,
                   "RoarOfDisruption": 301, "TigersWrath": 302, "WindStep": 303, "ArcaneSlash": 304,
                   "SpatialCleave": 305, "FlameSigil": 306, "DarkSigil": 307, "RestorativePhysical": 401,
                   "RestorativeFood": 402, "RestorativeConcentration": 403, "SecondWind": 404,
                   "ManaCoating": 405, "FingerFeint": 406, "LifeSacrifice": 407, "ShadowLeap": 408},
}


class _Enum:
    def __init__(self, name, members):
        self._name = name
        self._members = members

    def __getattr__(self, member):
        try:
            return self._members[member]
        except KeyError:
            raise AttributeError(f"{self._name} has no member {member}") from None


for _name, _members in ENUMS.items():
    globals()[_name] = _Enum(_name, _members)


def enum_key(enum_name, member):
    """The text key the game forms for an enum value: type and member joined, snake-cased."""
    return re.sub(r"([a-z])([A-Z])", r"\1_\2", enum_name + member).lower()


# Opposite directions: every arrow in the dungeon has a twin leading back.
OPPOSITE = {"Forward": "Back", "Back": "Forward", "Right": "Left", "Left": "Right",
            "ForwardRight": "BackLeft", "BackLeft": "ForwardRight", "ForwardLeft": "BackRight",
            "BackRight": "ForwardLeft"}

# How the level map moves one cell per arrow direction.
STEP = {"Forward": (0, 1), "Back": (0, -1), "Right": (1, 0), "Left": (-1, 0), "ForwardRight": (1, 1),
        "ForwardLeft": (-1, 1), "BackRight": (1, -1), "BackLeft": (-1, -1)}
DIRECTION_OF_STEP = {v: k for k, v in STEP.items()}
