#pragma once

#include "game/foundation/EnumReflection.h"
#include "game/ui/IUIWindowArgs.h"

#include <string>
#include <vector>

namespace Cindervault::UI
{

// The buttons a reward notice can offer; their names are what analytics records for a press.
#define CV_ENUM_REWARDED_INFO_BUTTON_TYPE(X)                                                                 \
    X(None, 0)                                                                                               \
    X(Collect, 1)                                                                                            \
    X(Continue, 2)                                                                                           \
    X(Exit, 3)                                                                                               \
    X(Discord, 4)                                                                                            \
    X(Instagram, 5)
CV_DEFINE_ENUM(RewardedInfoButtonType, CV_ENUM_REWARDED_INFO_BUTTON_TYPE)

// A reward notice: title and text by their text keys, a gift granted as it shows (0 shows no line), the
// buttons to offer and the notice's name in analytics.
class RewardedInfoWindowArgs : public IUIWindowArgs
{
public:
    RewardedInfoWindowArgs(std::string titleKey, std::string descriptionKey, int goldValue, int crystalsValue,
                           std::vector<RewardedInfoButtonType> buttons, std::string analyticsEventName)
        : _titleKey(std::move(titleKey)), _descriptionKey(std::move(descriptionKey)), _goldValue(goldValue),
          _crystalsValue(crystalsValue), _buttons(std::move(buttons)),
          _analyticsEventName(std::move(analyticsEventName))
    {
    }

    const std::string& TitleKey() const { return _titleKey; }
    const std::string& DescriptionKey() const { return _descriptionKey; }
    int GoldValue() const { return _goldValue; }
    int CrystalsValue() const { return _crystalsValue; }
    const std::vector<RewardedInfoButtonType>& Buttons() const { return _buttons; }
    const std::string& AnalyticsEventName() const { return _analyticsEventName; }

private:
    std::string _titleKey;
    std::string _descriptionKey;
    int _goldValue;
    int _crystalsValue;
    std::vector<RewardedInfoButtonType> _buttons;
    std::string _analyticsEventName;
};

} // namespace Cindervault::UI
