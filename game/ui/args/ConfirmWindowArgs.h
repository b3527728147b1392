#pragma once

#include "game/ui/IUIWindowArgs.h"

#include <functional>
#include <string>

namespace Cindervault::UI
{

// A question for the confirmation window. Texts arrive already localised; an empty button text means the
// window's own default, and either action may be left out.
class ConfirmWindowArgs : public IUIWindowArgs
{
public:
    using Action = std::function<void()>;

    ConfirmWindowArgs(std::string titleText, std::string descriptionText, Action confirmAction = {},
                      Action cancelAction = {}, std::string btnConfirmText = {},
                      std::string btnCancelText = {})
        : _titleText(std::move(titleText)), _descriptionText(std::move(descriptionText)),
          _confirmAction(std::move(confirmAction)), _cancelAction(std::move(cancelAction)),
          _btnConfirmText(std::move(btnConfirmText)), _btnCancelText(std::move(btnCancelText))
    {
    }

    const std::string& TitleText() const { return _titleText; }
    const std::string& DescriptionText() const { return _descriptionText; }
    const Action& ConfirmAction() const { return _confirmAction; }
    const Action& CancelAction() const { return _cancelAction; }
    const std::string& BtnConfirmText() const { return _btnConfirmText; }
    const std::string& BtnCancelText() const { return _btnCancelText; }

private:
    std::string _titleText;
    std::string _descriptionText;
    Action _confirmAction;
    Action _cancelAction;
    std::string _btnConfirmText;
    std::string _btnCancelText;
};

} // namespace Cindervault::UI
