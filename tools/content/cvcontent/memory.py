"""Battle (memory) cards: chains with a row in every level band, plus the veteran's four cards.

The card-choice window offers cards of the hero's level and the one below, or else of the nearest
band below, so every band holds every chain and the offer never runs dry.
"""
from . import balance as B
from . import enums as E
from .context import held
from .numbers import big

BANDS = [1] + list(range(5, 96, 5))

# Starting-deck cards need their fixed ids in the first band; the rest take the free ids below 40.
FIRST_BAND_IDS = {"rending_strike": 1, "twin_fangs": 2, "skull_splitter": 3, "cinder_lash": 4, "flurry": 5,
                  "bone_ward": 6, "blood_frenzy": 7, "shatter_armour": 8, "ember_brand": 9, "black_venom": 10,
                  "iron_guard": 11, "battle_hymn": 12, "skull_rattle": 13, "hurl_junk": 14, "blood_pact": 15,
                  "meditation": 16, "sap_strength": 26, "catch_breath": 33}

ATTACK = "Attack"


def _attack(count, modifier):
    return lambda band: {"attacks_count": count, "damage_modifier": round(modifier * (1 + 0.01 * BANDS.index(band)), 3)}


def _fixed(count, factor):
    # Fixed damage follows the attack a hero of the band's level would have with a common weapon.
    return lambda band: {"attacks_count": count,
                         "damage_value": big(factor * (B.HERO_ATK + B.WEAPON_ATK) * B.scale(band))}


def _player_buff(kind, percent, turns):
    return lambda band: {"player_buff_data": {"debuff_type": getattr(E.DebuffType, kind),
                                              "debuff_value": str(percent + 2 * (BANDS.index(band) // 4)),
                                              "debuff_duration": turns, "debuff_frequency": 1,
                                              "debuff_chance": 100}}


def _monster_debuff(kind, percent, turns, modifier=None):
    def info(band):
        data = {"debuff_type": getattr(E.DebuffType, kind), "debuff_value": str(percent),
                "debuff_duration": turns, "debuff_frequency": 1, "debuff_chance": 100}
        if modifier is not None:
            data["debuff_value"] = "0"
            data["damage_modifier"] = round(modifier * (1 + 0.01 * BANDS.index(band)), 3)
        return {"debuff_data": data}
    return info


def _junk_throw(factor):
    return lambda band: {"equipment_type": E.CardType.Junk, "amount": 1, "chain_id": -1,
                         "debuff_data": {"debuff_type": E.DebuffType.MonsterTakeDamage,
                                         "debuff_value": big(factor * (B.HERO_ATK + B.WEAPON_ATK) * B.scale(band)),
                                         "debuff_duration": 1, "debuff_frequency": 1, "debuff_chance": 100}}


def _restore(targeted):
    return lambda band: {"player_targeted": targeted}


def _hp_cost(share):
    return lambda band: big(share * B.HERO_HP * B.scale(band))


# slug: (title, subtype, info, costs [(attribute, amount or callable)], chance, effect, consumable,
#        icon, description)
CHAINS = {
    "rending_strike": ("Rending Strike", ATTACK, _attack(1, 1.0), [("Energy", 4)], 95, "VerticalSlash", False,
                       "sword-wound", "Strike for {1} damage."),
    "twin_fangs": ("Twin Fangs", ATTACK, _attack(2, 0.6), [("Energy", 6)], 90, "DiagonalSlash", False,
                   "fangs", "Strike {0} times for {1} damage each."),
    "skull_splitter": ("Skull Splitter", ATTACK, _attack(1, 1.7), [("Energy", 7)], 80, "StoneBreaker", False,
                       "hammer-break", "A crushing blow for {1} damage."),
    "cinder_lash": ("Cinder Lash", ATTACK, _fixed(1, 1.2), [("Mana", 6)], 90, "FlameSigil", False,
                    "whip", "Lash the foe with fire for {1} damage."),
    "flurry": ("Flurry of Ash", ATTACK, _attack(3, 0.45), [("Energy", 7)], 85, "OneTwoInJaw", False,
               "sword-spin", "Strike {0} times for {1} damage each."),
    "iron_guard": ("Iron Guard", "Defence", _player_buff("Defence", 40, 2), [("Energy", 4)], 100, "WindStep", False,
                   "shield", "Raise your defence by {0}% for {1} turns."),
    "bone_ward": ("Bone Ward", "Defence", _player_buff("Defence", 70, 3), [("Mana", 6)], 90, "DarkSigil", False,
                  "ribcage", "Raise your defence by {0}% for {1} turns."),
    "battle_hymn": ("Battle Hymn", "Buff", _player_buff("Buff", 30, 3), [("Mana", 4)], 100, "RoarOfDisruption", False,
                    "music-spell", "Raise your attack by {0}% for {1} turns."),
    "blood_frenzy": ("Blood Frenzy", "Buff", _player_buff("Buff", 60, 2), [("Health", _hp_cost(0.08))], 90,
                     "TigersWrath", False, "bleeding-eye", "Pay in blood: your attack rises by {0}% for {1} turns."),
    "sap_strength": ("Sap Strength", "Debuff", _monster_debuff("MonsterAtkDecrease", 25, 3), [("Mana", 4)], 95,
                     "WeaknessVision", False, "broken-shield", "Cut the foe's attack by {0}% for {1} turns."),
    "shatter_armour": ("Shatter Armour", "Debuff", _monster_debuff("MonsterDefDecrease", 40, 3), [("Energy", 6)], 90,
                       "ArcaneSlash", False, "cracked-shield", "Cut the foe's defence by {0}% for {1} turns."),
    "ember_brand": ("Ember Brand", "Debuff", _monster_debuff("MonsterBurning", 0, 3, 0.4), [("Mana", 6)], 90,
                    "Fireball", False, "burning-embers", "Set the foe ablaze: {0} damage for {1} turns."),
    "black_venom": ("Black Venom", "Debuff", _monster_debuff("MonsterPoisoned", 0, 4, 0.3), [("Mana", 4), ("Energy", 2)],
                    90, "LightFlash", False, "poison-gas", "Poison the foe: {0} damage for {1} turns."),
    "skull_rattle": ("Skull Rattle", "Debuff", _monster_debuff("MonsterStunned", 0, 3, 0.5), [("Energy", 6)], 85,
                     "LowBlow", False, "knockout",
                     "A ringing blow for {0} damage<cond>, and again for {1} more turns<cond>."),
    "hurl_junk": ("Hurl Junk", "Debuff", _junk_throw(2.0), [], 100, "ThrowEquipment", True,
                  "thrown-spear", "Hurl {1} {0} at the foe for {2} damage."),
    "catch_breath": ("Catch Breath", "Restorative", _restore(True), [("Mana", -4), ("Energy", 8)], 100, "SecondWind",
                     False, "lungs", "Catch your breath: a little mana spent, and energy returns as the foe moves."),
    "blood_pact": ("Blood Pact", "Restorative", _restore(True), [("Health", _hp_cost(-0.06)), ("Mana", 10)], 95,
                   "LifeSacrifice", False, "bleeding-heart", "Trade blood for power: mana returns as the foe moves."),
    "meditation": ("Ember Meditation", "Restorative", _restore(True), [("Energy", -4), ("Mana", 9)], 90,
                   "RestorativeConcentration", False, "meditation", "Still your mind; the embers answer."),
}

# The veteran's deck: every card must fell the first tutorial monster in one play.
VETERAN = [
    (200007, "veterans_cleave", "Veteran's Cleave", {"attacks_count": 1, "damage_modifier": 1.0}, 2,
     "HorizontalSlash", "sword-slice", "Strike for {1} damage."),
    (200008, "twin_oath", "Twin Oath", {"attacks_count": 2, "damage_modifier": 0.75}, 3, "DiagonalSlash",
     "crossed-swords", "Strike {0} times for {1} damage each."),
    (200009, "ember_judgement", "Ember Judgement", {"attacks_count": 1, "damage_value": "3M"}, 3, "FlameSigil",
     "fire-silhouette", "Call down the embers for {1} damage."),
    (200010, "relentless", "Relentless", {"attacks_count": 3, "damage_modifier": 0.6}, 4, "VerticalSlash",
     "spinning-sword", "Strike {0} times for {1} damage each."),
]

SUBTYPE_COLOR = {"Attack": "#c8402c", "Defence": "#4a78c8", "Buff": "#d8a030", "Debuff": "#7a4ab0",
                 "Restorative": "#40a060"}


COST_GROWTH = 1.7


def pool_factor(band):
    """How much larger the mana and energy pools of a hero of the band's level are than a new hero's."""
    return (B.hero_mp(band) + B.hero_ep(band)) / (B.hero_mp(1) + B.hero_ep(1)) * B.altar_pool_factor(band)


def _cost_value(amount, band):
    if callable(amount):
        return amount(band)
    # Costs grow with the pools of the band's hero, so a turn pays for as many cards late as early: the
    # refill at each turn start is a share of what is missing, and a pool twice as large with the same
    # costs plays twice the cards. They grow faster than the pools: a late deck still holds cheaper cards
    # of earlier bands, and the restoratives' gains grow with it.
    cost = max(1, round(abs(amount) * pool_factor(band) ** COST_GROWTH))
    return str(cost) if amount > 0 else str(-cost)


def build_memory(ctx):
    next_id = 1000
    for slug, (title, subtype, info, costs, chance, effect, consumable, icon, desc) in CHAINS.items():
        chain = FIRST_BAND_IDS[slug]
        key = f"memory_{slug}"
        ctx.text(key + "_title", title, "Localization_CardsOther")
        ctx.text(key + "_desc", desc, "Localization_CardsOther")
        ctx.icon(key, icon, SUBTYPE_COLOR[subtype])
        for band in BANDS:
            if band == BANDS[0]:
                row_id = FIRST_BAND_IDS[slug]
            else:
                row_id = next_id
                next_id += 1
            ctx.add("Cards_Memory", {
                "id": row_id, "level": band, "chain_id": chain, "image_key": key,
                "memory_subtype": getattr(E.CardMemorySubtype, subtype), "consumable": consumable,
                "trigger_chance": chance, "memory_info": held(info(band)),
                "cost_info": [{"attribute_type": getattr(E.PlayerAttributeType, a), "attribute_value": _cost_value(v, band)}
                              for a, v in costs],
                "effect_type": getattr(E.EffectType, effect)})
    for row_id, slug, title, info, energy, effect, icon, desc in VETERAN:
        key = f"memory_{slug}"
        ctx.text(key + "_title", title, "Localization_CardsOther")
        ctx.text(key + "_desc", desc, "Localization_CardsOther")
        ctx.icon(key, icon, SUBTYPE_COLOR["Attack"])
        ctx.add("Cards_Memory", {
            "id": row_id, "level": 99, "chain_id": row_id, "image_key": key,
            "memory_subtype": E.CardMemorySubtype.Attack, "consumable": False, "trigger_chance": 100,
            "memory_info": held(info),
            # Each play drains both pools, so a few plays spend the turn and the lesson can point at its end.
            "cost_info": [{"attribute_type": E.PlayerAttributeType.Mana, "attribute_value": "5"},
                          {"attribute_type": E.PlayerAttributeType.Energy, "attribute_value": str(energy + 3)}],
            "effect_type": getattr(E.EffectType, effect)})
