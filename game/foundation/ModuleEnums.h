/*
 * Declares the enums that name music, sounds, analytics events, ad pools and purchase products.
 * Each enum is written once as a list macro of name and number pairs, and CV_DEFINE_ENUM then
 * receives that list together with the enum's name. A new value is therefore added as one new X
 * entry in its list. The using-declarations belong to the scheme: argument-dependent lookup
 * searches the namespace of the enum, which is this one, and it finds functions brought in by
 * using-declarations but would ignore a using-directive.
 */
#pragma once

#include "game/foundation/EnumReflection.h"

// Enums of the service modules (sound, analytics, advertisements, purchases). They are never stored, but the
// modules' callers name their values, so they live apart from the modules themselves.

namespace Cindervault::Utils::Modules
{

// So that ToString(AudioTypeSound::Card) finds the name helpers by argument-dependent lookup here too.
using ::Cindervault::GlobalEnums::IsDefined;
using ::Cindervault::GlobalEnums::NameOf;
using ::Cindervault::GlobalEnums::ToInt;
using ::Cindervault::GlobalEnums::ToString;

// The list calls whatever macro is passed as X once per entry: here X(None, 0) and then
// X(BackgroundAmbient, 1), with nothing between them, so X itself must supply any separator.
// Numbers are explicit, so moving an entry does not change its value, but a new entry needs a
// number not yet used in its list. Each line except the last must end in a backslash, and a //
// comment inside the list would swallow the entries after it, because lines are joined before
// comments are removed.
#define CV_ENUM_AUDIO_TYPE_MUSIC(X)                                                                          \
    X(None, 0)                                                                                               \
    X(BackgroundAmbient, 1)
// The list goes in by its bare name: without parentheses after it, the preprocessor leaves a
// function-like macro unexpanded, so it can be applied to an X later. Macros ignore namespaces and
// these lists stay defined after the header ends, so their names must be unique in every source
// that includes it. AnalyticsEvent alone has no None: its numbers run from 1 to 9, so a
// zero-initialised value matches no entry.
CV_DEFINE_ENUM(AudioTypeMusic, CV_ENUM_AUDIO_TYPE_MUSIC)

#define CV_ENUM_AUDIO_TYPE_SOUND(X)                                                                          \
    X(None, 0)                                                                                               \
    X(Card, 1)                                                                                               \
    X(HitSword, 2)                                                                                           \
    X(HitMace, 3)                                                                                            \
    X(HitHammer, 4)                                                                                          \
    X(HitBow, 5)                                                                                             \
    X(HitStaff, 6)                                                                                           \
    X(ChestOpen, 7)                                                                                          \
    X(Equip, 8)                                                                                              \
    X(Explosion, 9)                                                                                          \
    X(LevelUp, 10)                                                                                           \
    X(Sell, 11)                                                                                              \
    X(Heal, 12)                                                                                              \
    X(CardsShuffle, 13)                                                                                      \
    X(CardPick, 14)
CV_DEFINE_ENUM(AudioTypeSound, CV_ENUM_AUDIO_TYPE_SOUND)

#define CV_ENUM_ANALYTICS_EVENT(X)                                                                           \
    X(TutorialStarted, 1)                                                                                    \
    X(LevelStarted, 2)                                                                                       \
    X(LevelPassed, 3)                                                                                        \
    X(GameRestarted, 4)                                                                                      \
    X(SocialButtonPressed, 5)                                                                                \
    X(WindowOpened, 6)                                                                                       \
    X(TutorialComplete, 7)                                                                                   \
    X(MonsterKill, 8)                                                                                        \
    X(BossRootReached, 9)
CV_DEFINE_ENUM(AnalyticsEvent, CV_ENUM_ANALYTICS_EVENT)

#define CV_ENUM_AD_POOL_TYPE(X)                                                                              \
    X(None, 0)                                                                                               \
    X(TransitionAd, 1)                                                                                       \
    X(RewardedAd, 2)
CV_DEFINE_ENUM(AdPoolType, CV_ENUM_AD_POOL_TYPE)

#define CV_ENUM_PURCHASE_PRODUCT_TYPE(X)                                                                     \
    X(None, 0)                                                                                               \
    X(CrystalsExtraSmall, 1)                                                                                 \
    X(CrystalsSmall, 2)                                                                                      \
    X(CrystalsMedium, 3)                                                                                     \
    X(CrystalsMediumLarge, 4)                                                                                \
    X(CrystalsLarge, 5)                                                                                      \
    X(CrystalsExtraLarge, 6)
CV_DEFINE_ENUM(PurchaseProductType, CV_ENUM_PURCHASE_PRODUCT_TYPE)

} // namespace Cindervault::Utils::Modules
