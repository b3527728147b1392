"""Interface texts ("Localization"): labels, buttons, messages, and the names of enum values."""
from . import enums as E

UI = {
    # Buttons and short labels
    "btn_confirm": "Confirm", "btn_cancel": "Cancel", "btn_later": "Later", "btn_update": "Update",
    "btn_ok": "OK", "btn_close": "Close", "btn_leave": "Leave", "btn_buy": "Buy", "btn_sell": "Sell",
    "btn_take": "Take", "btn_skip": "Skip", "btn_choose": "Choose", "btn_end_turn": "End Turn",
    "btn_escape": "Flee", "btn_retry": "Retry", "btn_revive": "Revive", "btn_claim": "Claim",
    # Reward notice, privacy notice and level-up screen
    "btn_collect": "Collect",
    "btn_continue": "Continue",
    "btn_exit": "Exit",
    "btn_community_chat": "Chat",
    "btn_community_pictures": "Pictures",
    "btn_privacy_policy": "Privacy policy",
    "label_privacy_policy_title": "Your privacy",
    "label_privacy_policy_desc": "The game records how it is played and shows ads to stay free. Tap OK to agree; the policy says what is kept and why.",
    "label_level_up_title": "LEVEL UP",
    "label_level_short": "Lv", "label_damage_short": "DMG", "label_loading": "Loading...",
    "label_tap_anywhere": "Tap anywhere to continue", "label_coming_soon": "Coming soon",
    # The level map
    "label_map_title": "Map", "btn_back": "Back",
    "label_trigger_chance": "{0}%", "label_turns_count": "{0} turns", "label_attribute_full": "Full",
    "crit_label": "Critical!", "miss_label": "Miss", "dodge_label": "Dodged",
    # Words over a weapon's hit and the ratings of an ultimate's score
    "sword_hit_text_1": "Slash!", "sword_hit_text_2": "Cut!", "sword_hit_text_3": "Cleave!", "sword_hit_text_4": "Rend!", "sword_hit_text_5": "Carve!",
    "bow_hit_text_1": "Pierce!", "bow_hit_text_2": "Thwip!", "bow_hit_text_3": "Bullseye!", "bow_hit_text_4": "Shot!", "bow_hit_text_5": "Pinned!",
    "hammer_hit_text_1": "Crush!", "hammer_hit_text_2": "Bash!", "hammer_hit_text_3": "Smash!", "hammer_hit_text_4": "Thud!", "hammer_hit_text_5": "Crack!",
    "ultimate_value_low": "Good", "ultimate_value_mid": "Great!", "ultimate_value_high": "Perfect!",
    # Update and reward notices on the loading screen
    "label_update_available": "A new version is available",
    "label_update_available_desc": "Update the game to keep your journey going with the latest fixes.",
    "label_welcome_back_title": "Welcome back",
    "label_welcome_back_desc": "The Vault has changed since you last descended. Take these gifts for the road.",
    "label_tcg_update_title": "The Vault has been rebuilt",
    "label_tcg_update_desc": "Your old journey has ended. Take these crystals as thanks for walking it.",
    "label_progress_not_saved_title": "Progress will not be saved",
    "label_progress_not_saved_desc": "The game cannot write to its storage, so this journey will be lost when you close it. Free some space, then start the game again.",
    # Settings, language and credits windows; the ultimate panel
    "label_settings_title": "Settings", "label_language_title": "Language", "label_credits_title": "Credits",
    "btn_rate_game": "Rate the game", "btn_credits": "Credits", "btn_more_games": "More games",
    "btn_fundraising": "Support a good cause", "btn_help_translate": "Help translate",
    "btn_write_to_us": "Write to us",
    "label_credits_text": "<b>Cindervault</b>\n\nDesign and code\n<color=#E8C27A>The Cindervault team</color>\n\n"
                          "Art, music and sounds\n<color=#E8C27A>free-licensed works, listed with the game</color>\n\n"
                          "Thank you for playing!",
    "label_ultimate_ready": "READY",
    "label_gold_purchase_title": "Not enough gold",
    "label_perks_window_title": "Perks",
    "label_perks_window_hint": "A slot opens at the level on its card. Tap + to choose a perk for it.",
    "label_card_choose_title": "Choose a card",
    "label_card_choose_replaces": "Replaces {0} (level {1}) in your deck",
    "btn_card_info": "Info",
    "label_pile_empty": "No cards here yet",
    # Rooms, piles and containers
    "label_boss_room_title": "A terrible presence",
    "label_boss_room_desc": "The lord of this level waits beyond. Rooms remain unexplored. Tap again to enter anyway.",
    "label_collection_title": "Your Deck", "label_collection_tip": "The battle cards you fight with.",
    "label_draw_pile_title": "Draw Pile", "label_draw_pile_tip": "Cards still to come this battle.",
    "label_discard_pile_title": "Discard Pile", "label_discard_pile_tip": "Cards played or discarded this battle.",
    "label_backpack": "Backpack", "label_pouch": "Pouch", "label_memory": "Memories",
    # Tab titles of the inventory strip: the container's name, then its "(cards/capacity)"
    "label_backpack_tab": "Backpack {0}", "label_pouch_tab": "Pouch {0}", "label_memory_tab": "Memories {0}",
    "label_enemy_turn": "Enemy's turn",
    "label_reward_container_cards": "+{0} slots",
    "label_cant_unequip": "Cannot take this off.",
    "label_drop_zone_full": "No room left here.", "label_drop_zone_not_supported": "This card does not go here.",
    "label_hand_scroll_hint": "Hold here to scroll", "label_hand_tab_hint": "Hold here to open",
    # Merchant, shop, altar, campfire
    "confirm_window_desc": "Buy {0} for {1}?",
    "label_merchant_shop_cards_not_taken_title": "Leave your purchases?",
    "label_merchant_shop_cards_not_taken_desc": "You have bought cards you have not taken. Take them before you leave.",
    "label_gold_purchase_window_info": "You need {0} more gold.",
    "label_altar_btn_ad": "Watch: {0}", "label_altar_btn_soft": "{0} gold: {1}", "label_altar_btn_hard": "{0} crystals: {1}",
    "campfire_desc_default": "A small fire in the dark. Rest, and let your strength return.",
    # Perks, stats and names
    "label_not_enough_level_points": "Not enough level points.",
    "label_perks_window_subtitle_active_perks": "Your perks",
    "label_perks_window_subtitle_choose_perk": "Choose a perk",
    "label_player_name_info": "What is your name, ember?",
    "label_player_name_empty": "A name cannot be empty.",
    "label_boss_gratitude": "{0} accepts your offering.",
    # The trade window names every boss with this one key, so it names none of them.
    "boss_1_direct_name": "Your foe",
    "share_text": "I walked out of the Cindervault alive. Can you?",
    # Floating messages
    "floating_message_not_enough": "Not enough {0}",
    "floating_message_card_apply_failed": "It failed!",
    "floating_message_item_missing": "You have nothing to throw.",
    "floating_message_backpack_full": "Your backpack is full.",
    "floating_message_card_level_not_valid": "Your level is too low.",
    "floating_message_card_class_not_valid": "Your class cannot use this.",
    "floating_message_monster_escape_failed": "You could not get away!",
    "floating_message_something_went_wrong": "Something went wrong. Try again.",
    "floating_message_shop_chest_drop_processing": "Take your spoils first.",
    "floating_message_id_copied": "Id copied.",
    "floating_message_boss_positive": "The boss softens.",
    "floating_message_boss_enraged": "The boss is enraged, and careless.",
    "floating_message_boss_guard_lowered": "The boss lowers its guard.",
    # Tutorial pointer texts
    "tutorial_message_tap": "Tap", "tutorial_message_drag": "Drag", "tutorial_message_drop": "Drop",
    "tutorial_message_tap_anywhere": "Tap anywhere!",
    # Resource cards
    "gold_card_title": "Gold {0}", "gold_card_desc": "Tap to pocket it.",
    "crystals_card_title": "Crystals {0}", "crystals_card_desc": "Rare shards of frozen fire. Tap to take them.",
    "exp_card_title": "Experience {0}", "exp_card_desc": "Lessons from the fallen. Tap to learn.",
}

# Enum display names. Only members a player can meet get a real name; the rest still get a key.
ENUM_NAMES = {
    "CardType": {"Monster": "Monster", "Weapon": "Weapon", "Armor": "Armour", "Junk": "Junk", "Potion": "Potion",
                 "Memory": "Battle Card", "Npc": "Stranger", "Boss": "Boss", "Chest": "Chest",
                 "Resource": "Resource", "Spell": "Spell", "Ad": "Hidden Card"},
    "CardRarityType": {"Common": "Common", "Rare": "Rare", "Epic": "Epic", "Legendary": "Legendary"},
    "CardBodyType": {"Head": "Head", "Cloak": "Cloak", "Chest": "Chest", "Shoulder": "Shoulders", "Gloves": "Hands",
                     "Vambrace": "Forearms", "Pants": "Legs", "Boots": "Feet"},
    "CardHandType": {"OneHanded": "One-handed", "TwoHanded": "Two-handed"},
    "CardMemorySubtype": {"Attack": "Attack", "Defence": "Defence", "Buff": "Buff", "Debuff": "Curse",
                          "Restorative": "Restore"},
    "CardPotionType": {"Heal": "Healing", "Mana": "Mana", "Energy": "Energy", "Poison": "Poison"},
    "CardSpellType": {"Damage": "Destruction", "Heal": "Restoration"},
    "CardWeaponSubtype": {"Sword": "Sword", "Bow": "Bow", "Staff": "Staff", "Hammer": "Hammer", "Mace": "Mace",
                          "Axe": "Axe"},
    "CardChestType": {"WoodenChest": "Wooden Chest", "SilverChest": "Silver Chest", "GoldenChest": "Golden Chest"},
    "DropZoneType": {"Table": "Table", "Backpack": "Backpack", "Pouch": "Pouch", "Memory": "Memories",
                     "Player": "Hero", "Remove": "Discard", "Drop": "Spoils", "MerchantShopBuy": "Buy",
                     "MerchantShopSell": "Sell", "Monster": "Foe", "BattleCards": "Hand", "BossTrade": "Offering",
                     "HandScroll": "Hand", "HandTabSelector": "Hand Tabs"},
    "PlayerAttributeType": {"Health": "Health", "Mana": "Mana", "Energy": "Energy"},
    "PlayerClassType": {"Any": "Any class", "Base": "Wanderer", "Knight": "Knight", "Archer": "Archer",
                        "Wizard": "Wizard"},
    "PlayerPerkType": {"DivineBlessing": "Divine Blessing", "HeavyWeight": "Heavyweight", "Stocktaking": "Stocktaking",
                       "Genius": "Genius", "Explorer": "Explorer", "Pyromaniac": "Pyromaniac",
                       "DiamondSkeleton": "Diamond Skeleton", "Junkie": "Junkie", "KissOfDeath": "Kiss of Death",
                       "Miser": "Miser"},
    "PlayerStatType": {"Health": "Vitality", "Dexterity": "Dexterity", "Accuracy": "Accuracy", "Stamina": "Stamina",
                       "Intelligence": "Intellect", "Stealth": "Stealth", "OneHanded": "One-handed",
                       "TwoHanded": "Two-handed", "Archery": "Archery", "MagicWeapon": "Arcane Arms"},
    "GeneralStatType": {"Health": "Health", "Attack": "Attack", "Defence": "Defence"},
    "ResourceType": {"Gold": "Gold", "Crystals": "Crystals", "Exp": "Experience"},
    "DebuffType": {"Dizziness": "Dizziness", "GutPunch": "Gut Punch", "DeceptiveIllusion": "Illusion",
                   "Bleeding": "Bleeding", "Unconscious": "Unconscious", "Defence": "Guard", "Buff": "Might",
                   "MonsterTakeDamage": "Wounded", "MonsterAtkDecrease": "Weakened", "MonsterDefDecrease": "Sundered",
                   "MonsterBurning": "Burning", "MonsterPoisoned": "Poisoned", "MonsterStunned": "Dazed",
                   "MonsterDefence": "Hardened", "MonsterBuff": "Enraged"},
    "ComboType": {"Default": "Combo", "Good": "Good!", "Excellent": "Excellent!", "Impressive": "Impressive!"},
    "RoomType": {"Random": "Unknown", "Card": "Encounter", "Altar": "Altar", "Campfire": "Campfire"},
    "RoomCardType": {"RandomMonster": "Monster", "RandomChest": "Chest", "RandomNpc": "Stranger", "Boss": "Boss"},
    "RoomAltarType": {"Random": "Altar of Chance", "Health": "Altar of Blood", "Mana": "Altar of Stars",
                      "Energy": "Altar of Embers"},
    "MonsterNextTurnType": {"Attack": "Attack", "Defence": "Defend", "Buff": "Rage", "Pause": "Rest"},
    "PanelType": {"UltimatePanel": "Fury", "DebuffPanel": "Afflictions", "ComboPanel": "Combo",
                  "NextMovePanel": "Next Move", "BottomCardsPanel": "Inventory", "TopPlayerPanel": "Hero",
                  "TopResourcesPanel": "Resources", "BattleCardsPanel": "Battle Cards"},
}

SUFFIXED = {
    ("PlayerAttributeType", "_short"): {"Health": "HP", "Mana": "MP", "Energy": "EP"},
    ("PlayerStatType", "_short"): {"Health": "VIT", "Dexterity": "DEX", "Accuracy": "ACC", "Stamina": "STA",
                                   "Intelligence": "INT", "Stealth": "STL", "OneHanded": "1H", "TwoHanded": "2H",
                                   "Archery": "ARC", "MagicWeapon": "ARM"},
    ("PlayerStatType", "_info"): {
        "Health": "Raises your maximum health.", "Dexterity": "Raises your chance to dodge, and the energy restoring cards give.",
        "Accuracy": "Raises the chance that your battle cards take effect, and lowers your chance to miss.",
        "Stamina": "Raises your maximum energy.", "Intelligence": "Raises your maximum mana.",
        "Stealth": "Raises your chance to flee, and the mana restoring cards give.",
        "OneHanded": "Adds attack while you wield a one-handed weapon.",
        "TwoHanded": "Adds attack while you wield a two-handed weapon.",
        "Archery": "Adds attack while you wield an archer's weapon.",
        "MagicWeapon": "Adds attack while you wield a wizard's weapon."},
    ("PlayerPerkType", "_info"): {
        "DivineBlessing": "Campfires restore you {0}% faster.", "HeavyWeight": "Your backpack holds {0} more cards.",
        "Stocktaking": "Your pouch holds {0} more cards.",
        "Genius": "You keep {0} more memories, and battle cards cost {0}% less mana.",
        "Explorer": "Experience cards give {0}% more.", "Pyromaniac": "Spells deal {0}% more damage.",
        "DiamondSkeleton": "Damage from monster attacks: {0}%.", "Junkie": "Potions restore {0}% more.",
        "KissOfDeath": "Once per journey, a killing blow leaves you at {0}% health.",
        "Miser": "Merchants sell to you for {0}% less."},
    ("PlayerClassType", "_ultimate_tip"): {
        "Any": "Stop the marker in the bright zone.", "Base": "Stop the slider in the bright zone for the strongest blow.",
        "Knight": "Swipe along the arrows as fast as you can.", "Archer": "Tap the targets before they vanish.",
        "Wizard": "Trace the rune without lifting your finger."},
    ("DebuffType", "_title"): None,
    ("DebuffType", "_desc"): {
        "Dizziness": "Your attack is lowered by {0} for {1} turns.",
        "GutPunch": "Your defence is lowered by {0} for {1} turns.",
        "DeceptiveIllusion": "Your cards are {0}% less likely to work for {1} turns.",
        "Bleeding": "You lose {0} health each turn for {1} turns.",
        "Unconscious": "You cannot deal damage for {1} turns.",
        "Defence": "Your defence is raised by {0}% for {1} turns.",
        "Buff": "Your attack is raised by {0}% for {1} turns.",
        "MonsterTakeDamage": "Takes {0} damage for {1} turns.",
        "MonsterAtkDecrease": "Attack lowered by {0}% for {1} turns.",
        "MonsterDefDecrease": "Defence lowered by {0}% for {1} turns.",
        "MonsterBurning": "Burns for {0} damage each turn, {1} turns left.",
        "MonsterPoisoned": "Poison deals {0} damage each turn, {1} turns left.",
        "MonsterStunned": "Reeling: {0} damage each turn, {1} turns left.",
        "MonsterDefence": "Defence raised by {0}% for {1} turns.",
        "MonsterBuff": "Attack raised by {0}% for {1} turns."},
    ("RoomAltarType", "_title"): None,
    ("RoomAltarType", "_desc"): {
        "Random": "An altar to a forgotten god. It grants what it pleases.",
        "Health": "Blood on the stone. Offer, and your body grows stronger.",
        "Mana": "Stars carved in the stone. Offer, and your mind grows deeper.",
        "Energy": "Embers in the stone. Offer, and your stamina grows.",
        "None": "A cold altar."},
    ("MonsterNextTurnType", "_title"): None,
    ("MonsterNextTurnType", "_desc"): {
        "Attack": "The foe will strike you when your turn ends.",
        "Defence": "The foe will raise its guard when your turn ends.",
        "Buff": "The foe will work itself into a rage when your turn ends.",
        "Pause": "The foe is catching its breath. Strike now.",
        "None": "The foe waits."},
    ("PanelType", "_title"): None,
    ("PanelType", "_desc"): {"UltimatePanel": "Attack to fill your fury. When it is full, tap it to unleash it.",
                             "DebuffPanel": "What ails you, and for how many turns."},
}


def build_texts(ctx):
    for key, text in UI.items():
        ctx.text(key, text)
    for enum_name, names in ENUM_NAMES.items():
        for member in E.ENUMS[enum_name]:
            text = names.get(member, member if member != "None" else "-")
            ctx.text(E.enum_key(enum_name, member), text)
    for (enum_name, suffix), names in SUFFIXED.items():
        for member in E.ENUMS[enum_name]:
            base = ENUM_NAMES[enum_name].get(member, member)
            text = base if names is None else names.get(member)
            if text is None:
                continue
            ctx.text(E.enum_key(enum_name, member) + suffix, text)
