/*
 * Declares the integer-backed enums together with their run-time name tables by passing each
 * X-macro list to CV_DEFINE_ENUM. One row supplies both the enumerator and its table entry, and
 * the templates of EnumReflection.h then find the table from the enum type alone to print, parse
 * and build localisation keys. Member and type names are therefore data as well: renaming one
 * changes the text that ToString returns, the text TryParse accepts and the localisation key. Zero
 * does not mean None everywhere: it is Any in PlayerClassType, Top in PositionAlign, and no member
 * at all in CardChestType, RoomCardType and UIOrderPriority.
 */
#pragma once

#include "game/foundation/EnumReflection.h"

// The game's shared enums. Configuration tables and save records hold these integers, so the values are
// part of the file formats: never renumber them. A value outside a list (written by a newer table) is kept
// as it is.

namespace Cindervault::GlobalEnums
{

// X is a parameter, so the list can be expanded once per purpose; each purpose's macro adds its
// own comma, which is why rows have none. Every row but the last ends in a backslash, so a row
// appended at the end needs one added to the row before it. A line comment inside the list would
// swallow the rows after it, since lines are joined before comments are removed. Values must also
// stay distinct within a list: NameOf returns the first entry that matches, so a second name for
// the same number would never be printed.
#define CV_ENUM_CARD_TYPE(X)                                                                                 \
    X(None, 0)                                                                                               \
    X(Monster, 1)                                                                                            \
    X(Weapon, 2)                                                                                             \
    X(Armor, 3)                                                                                              \
    X(Junk, 4)                                                                                               \
    X(Potion, 5)                                                                                             \
    X(Memory, 6)                                                                                             \
    X(Npc, 7)                                                                                                \
    X(Boss, 8)                                                                                               \
    X(Chest, 9)                                                                                              \
    X(Resource, 10)                                                                                          \
    X(Spell, 11)                                                                                             \
    X(Ad, 12)
// Expands to the enum, a struct CardTypeEnumTable_ and a function CvEnumTableOf(CardType), which
// argument-dependent lookup finds because it sits in the enum's own namespace. CardType::Spell
// then prints as "Spell" and has the key "card_type_spell". The value 13 is no member: IsDefined
// is false, ToString gives "13", TryParse turns "13" back into the same value, and the key is
// "card_type13", without an underscore because a digit is not an upper-case letter. The fixed
// 32-bit underlying type is what lets such a value be held at all without undefined behaviour.
CV_DEFINE_ENUM(CardType, CV_ENUM_CARD_TYPE)

#define CV_ENUM_CARD_RARITY_TYPE(X)                                                                          \
    X(None, 0)                                                                                               \
    X(Common, 1)                                                                                             \
    X(Rare, 2)                                                                                               \
    X(Epic, 3)                                                                                               \
    X(Legendary, 4)
CV_DEFINE_ENUM(CardRarityType, CV_ENUM_CARD_RARITY_TYPE)

#define CV_ENUM_CARD_BODY_TYPE(X)                                                                            \
    X(None, 0)                                                                                               \
    X(Head, 1)                                                                                               \
    X(Cloak, 2)                                                                                              \
    X(Chest, 3)                                                                                              \
    X(Shoulder, 4)                                                                                           \
    X(Gloves, 5)                                                                                             \
    X(Vambrace, 6)                                                                                           \
    X(Pants, 7)                                                                                              \
    X(Boots, 8)
CV_DEFINE_ENUM(CardBodyType, CV_ENUM_CARD_BODY_TYPE)

// Grip of a weapon; a two-handed weapon occupies both hands.
#define CV_ENUM_CARD_HAND_TYPE(X)                                                                            \
    X(None, 0)                                                                                               \
    X(OneHanded, 1)                                                                                          \
    X(TwoHanded, 2)
CV_DEFINE_ENUM(CardHandType, CV_ENUM_CARD_HAND_TYPE)

// Kind of battle (memory) card.
#define CV_ENUM_CARD_MEMORY_SUBTYPE(X)                                                                       \
    X(None, 0)                                                                                               \
    X(Attack, 1)                                                                                             \
    X(Defence, 2)                                                                                            \
    X(Buff, 3)                                                                                               \
    X(Debuff, 4)                                                                                             \
    X(Restorative, 5)
CV_DEFINE_ENUM(CardMemorySubtype, CV_ENUM_CARD_MEMORY_SUBTYPE)

#define CV_ENUM_CARD_POTION_TYPE(X)                                                                          \
    X(None, 0)                                                                                               \
    X(Heal, 1)                                                                                               \
    X(Mana, 2)                                                                                               \
    X(Energy, 3)                                                                                             \
    X(Poison, 4)
CV_DEFINE_ENUM(CardPotionType, CV_ENUM_CARD_POTION_TYPE)

#define CV_ENUM_CARD_SPELL_TYPE(X)                                                                           \
    X(None, 0)                                                                                               \
    X(Damage, 1)                                                                                             \
    X(Heal, 2)
CV_DEFINE_ENUM(CardSpellType, CV_ENUM_CARD_SPELL_TYPE)

#define CV_ENUM_CARD_WEAPON_SUBTYPE(X)                                                                       \
    X(None, 0)                                                                                               \
    X(Sword, 1)                                                                                              \
    X(Bow, 2)                                                                                                \
    X(Staff, 3)                                                                                              \
    X(Hammer, 4)                                                                                             \
    X(Mace, 5)                                                                                               \
    X(Axe, 6)
CV_DEFINE_ENUM(CardWeaponSubtype, CV_ENUM_CARD_WEAPON_SUBTYPE)

// Chest grade; 0 is not a valid grade.
#define CV_ENUM_CARD_CHEST_TYPE(X)                                                                           \
    X(WoodenChest, 1)                                                                                        \
    X(SilverChest, 2)                                                                                        \
    X(GoldenChest, 3)
CV_DEFINE_ENUM(CardChestType, CV_ENUM_CARD_CHEST_TYPE)

// Card zone; Backpack, Pouch and Memory are the inventory containers.
#define CV_ENUM_DROP_ZONE_TYPE(X)                                                                            \
    X(None, 0)                                                                                               \
    X(Table, 1)                                                                                              \
    X(Backpack, 2)                                                                                           \
    X(Pouch, 3)                                                                                              \
    X(Memory, 4)                                                                                             \
    X(Player, 5)                                                                                             \
    X(Remove, 6)                                                                                             \
    X(Drop, 7)                                                                                               \
    X(MerchantShopBuy, 8)                                                                                    \
    X(MerchantShopSell, 9)                                                                                   \
    X(Monster, 10)                                                                                           \
    X(HandScroll, 11)                                                                                        \
    X(HandTabSelector, 12)                                                                                   \
    X(BossTrade, 13)                                                                                         \
    X(BattleCards, 14)
CV_DEFINE_ENUM(DropZoneType, CV_ENUM_DROP_ZONE_TYPE)

#define CV_ENUM_PLAYER_ATTRIBUTE_TYPE(X)                                                                     \
    X(None, 0)                                                                                               \
    X(Health, 1)                                                                                             \
    X(Mana, 2)                                                                                               \
    X(Energy, 3)
CV_DEFINE_ENUM(PlayerAttributeType, CV_ENUM_PLAYER_ATTRIBUTE_TYPE)

// Hero class; Any means usable by every class.
#define CV_ENUM_PLAYER_CLASS_TYPE(X)                                                                         \
    X(Any, 0)                                                                                                \
    X(Base, 1)                                                                                               \
    X(Knight, 2)                                                                                             \
    X(Archer, 3)                                                                                             \
    X(Wizard, 4)
CV_DEFINE_ENUM(PlayerClassType, CV_ENUM_PLAYER_CLASS_TYPE)

#define CV_ENUM_PLAYER_PERK_TYPE(X)                                                                          \
    X(None, 0)                                                                                               \
    X(DivineBlessing, 1)                                                                                     \
    X(HeavyWeight, 2)                                                                                        \
    X(Stocktaking, 3)                                                                                        \
    X(Genius, 4)                                                                                             \
    X(Explorer, 5)                                                                                           \
    X(Pyromaniac, 6)                                                                                         \
    X(DiamondSkeleton, 7)                                                                                    \
    X(Junkie, 8)                                                                                             \
    X(KissOfDeath, 9)                                                                                        \
    X(Miser, 10)
CV_DEFINE_ENUM(PlayerPerkType, CV_ENUM_PLAYER_PERK_TYPE)

#define CV_ENUM_PLAYER_STAT_TYPE(X)                                                                          \
    X(None, 0)                                                                                               \
    X(Health, 1)                                                                                             \
    X(Dexterity, 2)                                                                                          \
    X(Accuracy, 3)                                                                                           \
    X(Stamina, 4)                                                                                            \
    X(Intelligence, 5)                                                                                       \
    X(Stealth, 6)                                                                                            \
    X(OneHanded, 7)                                                                                          \
    X(TwoHanded, 8)                                                                                          \
    X(Archery, 9)                                                                                            \
    X(MagicWeapon, 10)
CV_DEFINE_ENUM(PlayerStatType, CV_ENUM_PLAYER_STAT_TYPE)

// General value changed by a boss dialogue.
#define CV_ENUM_GENERAL_STAT_TYPE(X)                                                                         \
    X(None, 0)                                                                                               \
    X(Health, 1)                                                                                             \
    X(Attack, 2)                                                                                             \
    X(Defence, 3)
CV_DEFINE_ENUM(GeneralStatType, CV_ENUM_GENERAL_STAT_TYPE)

#define CV_ENUM_RESOURCE_TYPE(X)                                                                             \
    X(None, 0)                                                                                               \
    X(Gold, 1)                                                                                               \
    X(Crystals, 2)                                                                                           \
    X(Exp, 3)
CV_DEFINE_ENUM(ResourceType, CV_ENUM_RESOURCE_TYPE)

// Effects on the player (1 to 7) and on the monster (10001 to 10008).
#define CV_ENUM_DEBUFF_TYPE(X)                                                                               \
    X(None, 0)                                                                                               \
    X(Dizziness, 1)                                                                                          \
    X(GutPunch, 2)                                                                                           \
    X(DeceptiveIllusion, 3)                                                                                  \
    X(Bleeding, 4)                                                                                           \
    X(Unconscious, 5)                                                                                        \
    X(Defence, 6)                                                                                            \
    X(Buff, 7)                                                                                               \
    X(MonsterTakeDamage, 10001)                                                                              \
    X(MonsterAtkDecrease, 10002)                                                                             \
    X(MonsterDefDecrease, 10003)                                                                             \
    X(MonsterBurning, 10004)                                                                                 \
    X(MonsterPoisoned, 10005)                                                                                \
    X(MonsterStunned, 10006)                                                                                 \
    X(MonsterDefence, 10007)                                                                                 \
    X(MonsterBuff, 10008)
CV_DEFINE_ENUM(DebuffType, CV_ENUM_DEBUFF_TYPE)

// Visual effect kind; from 101 on, the effects of individual battle cards, grouped by hundreds.
#define CV_ENUM_EFFECT_TYPE(X)                                                                               \
    X(None, 0)                                                                                               \
    X(UltimateText, 1)                                                                                       \
    X(MovingText, 2)                                                                                         \
    X(HitNone, 3)                                                                                            \
    X(HitSword, 4)                                                                                           \
    X(HitBow, 5)                                                                                             \
    X(HitStaff, 6)                                                                                           \
    X(HitHammer, 7)                                                                                          \
    X(MonsterDeath, 8)                                                                                       \
    X(MerchantShopCardBuy, 9)                                                                                \
    X(PotionHeal, 10)                                                                                        \
    X(PotionMana, 11)                                                                                        \
    X(PotionEnergy, 12)                                                                                      \
    X(PotionPoison, 13)                                                                                      \
    X(SpellFireball, 14)                                                                                     \
    X(MonsterAttack, 15)                                                                                     \
    X(MonsterDefence, 16)                                                                                    \
    X(MonsterBuff, 17)                                                                                       \
    X(StoneBreaker, 101)                                                                                     \
    X(DiagonalSlash, 102)                                                                                    \
    X(VerticalSlash, 103)                                                                                    \
    X(HorizontalSlash, 104)                                                                                  \
    X(OneTwoInJaw, 105)                                                                                      \
    X(LowBlow, 106)                                                                                          \
    X(ThrowEquipment, 107)                                                                                   \
    X(SandInEyes, 108)                                                                                       \
    X(AnimalFury, 201)                                                                                       \
    X(WeaknessVision, 202)                                                                                   \
    X(Fireball, 203)                                                                                         \
    X(WindCutter, 204)                                                                                       \
    X(LightFlash, 205)                                                                                       \
    X(FieryTrail, 206)                                                                                       \
    X(ChainLightning, 207)                                                                                   \
    X(RoarOfDisruption, 301)                                                                                 \
    X(TigersWrath, 302)                                                                                      \
    X(WindStep, 303)                                                                                         \
    X(ArcaneSlash, 304)                                                                                      \
    X(SpatialCleave, 305)                                                                                    \
    X(FlameSigil, 306)                                                                                       \
    X(DarkSigil, 307)                                                                                        \
    X(RestorativePhysical, 401)                                                                              \
    X(RestorativeFood, 402)                                                                                  \
    X(RestorativeConcentration, 403)                                                                         \
    X(SecondWind, 404)                                                                                       \
    X(ManaCoating, 405)                                                                                      \
    X(FingerFeint, 406)                                                                                      \
    X(LifeSacrifice, 407)                                                                                    \
    X(ShadowLeap, 408)
CV_DEFINE_ENUM(EffectType, CV_ENUM_EFFECT_TYPE)

#define CV_ENUM_COMBO_TYPE(X)                                                                                \
    X(Default, 0)                                                                                            \
    X(Good, 1)                                                                                               \
    X(Excellent, 2)                                                                                          \
    X(Impressive, 3)
CV_DEFINE_ENUM(ComboType, CV_ENUM_COMBO_TYPE)

// Direction of a room arrow; Right and Left also name the hand holding a weapon.
#define CV_ENUM_DIRECTION_TYPE(X)                                                                            \
    X(None, 0)                                                                                               \
    X(Forward, 1)                                                                                            \
    X(Back, 2)                                                                                               \
    X(Right, 3)                                                                                              \
    X(Left, 4)                                                                                               \
    X(ForwardRight, 5)                                                                                       \
    X(ForwardLeft, 6)                                                                                        \
    X(BackRight, 7)                                                                                          \
    X(BackLeft, 8)                                                                                           \
    X(Top, 9)                                                                                                \
    X(Bottom, 10)                                                                                            \
    X(Up, 11)                                                                                                \
    X(Down, 12)
CV_DEFINE_ENUM(DirectionType, CV_ENUM_DIRECTION_TYPE)

#define CV_ENUM_ROOM_TYPE(X)                                                                                 \
    X(None, 0)                                                                                               \
    X(Random, 1)                                                                                             \
    X(Card, 2)                                                                                               \
    X(Altar, 3)                                                                                              \
    X(Campfire, 4)
CV_DEFINE_ENUM(RoomType, CV_ENUM_ROOM_TYPE)

// Content of a card room; 0 is not a valid value.
#define CV_ENUM_ROOM_CARD_TYPE(X)                                                                            \
    X(RandomMonster, 1)                                                                                      \
    X(RandomChest, 2)                                                                                        \
    X(RandomNpc, 3)                                                                                          \
    X(Boss, 4)
CV_DEFINE_ENUM(RoomCardType, CV_ENUM_ROOM_CARD_TYPE)

#define CV_ENUM_ROOM_ALTAR_TYPE(X)                                                                           \
    X(None, 0)                                                                                               \
    X(Random, 1)                                                                                             \
    X(Health, 2)                                                                                             \
    X(Mana, 3)                                                                                               \
    X(Energy, 4)
CV_DEFINE_ENUM(RoomAltarType, CV_ENUM_ROOM_ALTAR_TYPE)

#define CV_ENUM_POSITION_ALIGN(X)                                                                            \
    X(Top, 0)                                                                                                \
    X(Center, 1)                                                                                             \
    X(Bottom, 2)                                                                                             \
    X(Left, 3)                                                                                               \
    X(Right, 4)
CV_DEFINE_ENUM(PositionAlign, CV_ENUM_POSITION_ALIGN)

#define CV_ENUM_WINDOW_TYPE(X)                                                                               \
    X(DiaryWindow, 0)                                                                                        \
    X(ShopWindow, 1)                                                                                         \
    X(SettingsWindow, 2)                                                                                     \
    X(PlayerWindow, 3)                                                                                       \
    X(EquipmentReplaceWindow, 4)                                                                             \
    X(PlayerStatsWindow, 5)                                                                                  \
    X(PlayerPerksWindow, 6)                                                                                  \
    X(InfoPopup, 7)                                                                                          \
    X(UltimateWindow, 8)                                                                                     \
    X(LevelUpWindow, 9)                                                                                      \
    X(DialogueWindow, 10)                                                                                    \
    X(ConfirmationWindow, 11)                                                                                \
    X(NpcMerchantShopWindow, 12)                                                                             \
    X(AltarWindow, 13)                                                                                       \
    X(CampfireWindow, 14)                                                                                    \
    X(DeathWindow, 15)                                                                                       \
    X(LanguageSelectWindow, 16)                                                                              \
    X(CreditsWindow, 17)                                                                                     \
    X(GoldPurchaseWindow, 18)                                                                                \
    X(PlayerNamePopup, 19)                                                                                   \
    X(PrivacyPolicyWindow, 20)                                                                               \
    X(RewardedInfoWindow, 21)                                                                                \
    X(CongratulationsWindow, 22)                                                                             \
    X(MapWindow, 23)                                                                                         \
    X(BossTradeWindow, 24)                                                                                   \
    X(QuestWindow, 25)                                                                                       \
    X(PileCardsWindow, 26)                                                                                   \
    X(CardChooseWindow, 27)                                                                                  \
    X(MonsterDebuffsWindow, 28)                                                                              \
    X(MemoryCardInfoWindow, 29)
CV_DEFINE_ENUM(WindowType, CV_ENUM_WINDOW_TYPE)

#define CV_ENUM_PANEL_TYPE(X)                                                                                \
    X(BottomCardsPanel, 0)                                                                                   \
    X(TopPlayerPanel, 1)                                                                                     \
    X(TopResourcesPanel, 2)                                                                                  \
    X(ComboPanel, 3)                                                                                         \
    X(DebuffPanel, 4)                                                                                        \
    X(UltimatePanel, 5)                                                                                      \
    X(BattleCardsPanel, 6)                                                                                   \
    X(NextMovePanel, 7)
CV_DEFINE_ENUM(PanelType, CV_ENUM_PANEL_TYPE)

// Drawing order class of windows.
#define CV_ENUM_UIORDER_PRIORITY(X)                                                                          \
    X(PriorityVeryLow, 1)                                                                                    \
    X(PriorityLow, 2)                                                                                        \
    X(Default, 3)                                                                                            \
    X(PriorityHigh, 4)
CV_DEFINE_ENUM(UIOrderPriority, CV_ENUM_UIORDER_PRIORITY)

} // namespace Cindervault::GlobalEnums
