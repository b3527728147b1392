"""Id plan shared by the builders, so tables can refer to each other before they are built.

Fixed ids are the ones the scripted tutorials and the shop name; everything else is laid out here.
"""

# Dialogue groups the tutorials, the death flow and the shop tutorial open by number.
PROLOGUE = (0, 1)
FIRST_BATTLE = 2
SECOND_BATTLE = (3, 4, 5, 6)
BOSS_MEET = (7, 8)
BOSS_LONG = (9, 10, 11, 12)
BOSS_SHORT = 13
ONBOARDING = (14, 15, 16, 17, 18, 19, 20, 21)
BOSS_STRIKE = 52
SHOP_TUTORIAL = (53, 54, 55, 56, 57, 58, 59)
SPARE_TUTORIAL = 60
FIRST_DEATH = 61
DEATH = 112


def boss_group(boss_index, slot):
    """Groups of one boss: 0 start, 1-2 return, 3-5 final, 6-8 death, 9-11 trade results."""
    return 200 + 20 * boss_index + slot


def merchant_group(merchant_index, slot):
    """Groups of one merchant (index from 1): 0 first meeting, 1-2 greetings."""
    return 400 + 10 * merchant_index + slot


def room_pass_group(dungeon):
    return 500 + dungeon


# Drop sets.
DEFAULT_DROP = 1
TUTORIAL_ROOM1_DROP = 10
TUTORIAL_ROOM2_DROP = 11
TUTORIAL_BOSS_DROP = 12
TUTORIAL_ROOM5_DROP = 13
SHOP_CHEST_DROP = {1: 901, 2: 902, 3: 903}
MONSTER_DROP, ELITE_DROP, WOODEN_DROP, SILVER_DROP, GOLDEN_DROP, BOSS_DROP = 1, 2, 3, 4, 5, 6


def dungeon_drop(dungeon, kind):
    return 100 * dungeon + kind


def level_reward_drop(level):
    return 5000 + level


def quest_reward_drop(quest):
    return 6000 + quest


# Chests: the shop sells 1, 2 and 3; rooms hold 10 * dungeon + chest type.
SHOP_CHEST_IDS = {1: 1, 2: 2, 3: 3}


def room_chest_id(dungeon, chest_type):
    return 10 * dungeon + chest_type


def npc_id(merchant_index, dungeon):
    return 10 * merchant_index + dungeon


def seller_id(merchant_index, dungeon):
    return 100 * merchant_index + dungeon


# Boss rows: the threshold's Warden is 0 and the last boss is 1 (its defeat ends the story).
BOSS_ROW_IDS = {"ember_warden_threshold": 0, "gravelord": 2, "mire_queen": 3, "hollow_abbot": 4,
                "forgemaster": 5, "plague_choir": 6, "ember_warden": 1}
BOSS_ORDER = ["ember_warden_threshold", "gravelord", "mire_queen", "hollow_abbot", "forgemaster",
              "plague_choir", "ember_warden"]
