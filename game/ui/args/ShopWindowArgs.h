/*
 * Tells the shop window which section to open on. The choices come from one macro list, so a new
 * section is one more X entry with its own number.
 */
#pragma once

#include "game/foundation/EnumReflection.h"
#include "game/ui/IUIWindowArgs.h"

namespace Cindervault::UI
{

// The part of the shop's list the window opens on.
#define CV_ENUM_SHOP_WINDOW_SCROLL_TARGET(X)                                                                 \
    X(None, 0)                                                                                               \
    X(ChestsSection, 1)                                                                                      \
    X(GoldSection, 2)                                                                                        \
    X(CrystalsSection, 3)
CV_DEFINE_ENUM(ShopWindowScrollTarget, CV_ENUM_SHOP_WINDOW_SCROLL_TARGET)

struct ShopWindowArgs : IUIWindowArgs
{
    explicit ShopWindowArgs(ShopWindowScrollTarget scrollTarget) : ScrollTarget(scrollTarget) {}

    // The only constructor written here takes a target, so a caller with no section in mind passes
    // None explicitly.
    ShopWindowScrollTarget ScrollTarget = ShopWindowScrollTarget::None;
};

} // namespace Cindervault::UI
