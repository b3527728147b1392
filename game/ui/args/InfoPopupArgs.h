#pragma once

#include "game/ui/IUIWindowArgs.h"

#include <string>

namespace Cindervault::UI
{

// Both texts arrive already localised. The description comes first because most callers have no title.
struct InfoPopupArgs : IUIWindowArgs
{
    explicit InfoPopupArgs(std::string descriptionText, std::string titleText = {})
        : TitleText(std::move(titleText)), DescriptionText(std::move(descriptionText))
    {
    }

    std::string TitleText;
    std::string DescriptionText;
};

} // namespace Cindervault::UI
