/*
 * Defines the tutorial tags from a single list in which each entry pairs a name with a fixed
 * number. A TutorialTarget carries one tag in TargetType, starting at None, and
 * TutorialTargetsManager finds targets by comparing that field for equality. Tags need not be
 * unique: when several targets share one, the single look-ups return the first match in
 * registration order, while the list look-up returns them all. None gets no special treatment
 * there, so a target left untagged is registered like the others and a search for None finds it.
 */
#pragma once

#include "game/foundation/EnumReflection.h"

namespace Cindervault::Tutorial
{

// The tags tutorial steps look interface elements up by. Scene data names them: never renumber.
#define CV_ENUM_TUTORIAL_TARGET_TYPE(X)                                                                      \
    X(None, 0)                                                                                               \
    X(Table, 1)                                                                                              \
    X(SwipeToBotPanelPos, 2)                                                                                 \
    X(PlayerIcon, 3)                                                                                         \
    X(RoomArrowForward, 4)                                                                                   \
    X(RoomArrowForwardLeft, 5)                                                                               \
    X(RoomArrowForwardRight, 6)                                                                              \
    X(RoomArrowLeft, 7)                                                                                      \
    X(RoomArrowRight, 8)                                                                                     \
    X(Backpack, 9)                                                                                           \
    X(Pouch, 10)                                                                                             \
    X(Memory, 11)                                                                                            \
    X(HpBar, 12)                                                                                             \
    X(MpBar, 13)                                                                                             \
    X(EpBar, 14)                                                                                             \
    X(CampfireLeaveBtn, 15)                                                                                  \
    X(DebuffItem, 16)                                                                                        \
    X(MemoryCardTurns, 17)                                                                                   \
    X(PlayerStats, 18)                                                                                       \
    X(PlayerStatItem, 19)                                                                                    \
    X(PlayerStatClose, 20)                                                                                   \
    X(PlayerEquipmentWeapon, 21)                                                                             \
    X(PlayerEquipmentPopupUnequip, 22)                                                                       \
    X(PlayerEquipmentArmorTab, 23)                                                                           \
    X(PlayerWindowClose, 24)                                                                                 \
    X(PlayerPerks, 25)                                                                                       \
    X(PlayerEquipmentWeaponTab, 26)                                                                          \
    X(MerchantShopSellTab, 27)                                                                               \
    X(MerchantShopScrollHandle, 28)                                                                          \
    X(MerchantShopSellContent, 29)                                                                           \
    X(ConfirmationWindowCancel, 30)                                                                          \
    X(PlayerEquipmentArmor, 31)                                                                              \
    X(BottomCardsHandleStartPos, 32)                                                                         \
    X(BottomCardsHandle, 33)                                                                                 \
    X(UltimatePanel, 34)                                                                                     \
    X(UltimateBaseButton, 35)                                                                                \
    X(BottomCardsHideButton, 36)                                                                             \
    X(EndTurnButton, 37)                                                                                     \
    X(MemoryInfoWindowCloseButton, 38)
// The list is expanded here, so X(Pouch, 10) becomes TutorialTargetType::Pouch with the value 10.
// The numbers run from 0 to 38 without a gap or a repeat, which leaves 39 for the next tag, added
// at the end. The list is one macro held together by the backslash closing each line but the last;
// a new last entry therefore needs a backslash put on the line before it, or the macro ends too
// early. A double-slash comment beside an entry would swallow the entries after it, because lines
// are joined before comments are removed.
CV_DEFINE_ENUM(TutorialTargetType, CV_ENUM_TUTORIAL_TARGET_TYPE)

} // namespace Cindervault::Tutorial
