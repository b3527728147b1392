#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/UIWindow.h"

#include <string>

namespace Cindervault::UI
{

// The credits text and a button that writes to the support mailbox. Opened over the settings window, it
// closes with its own hide so the window manager's active window stays the settings window.
class LinkOpener;

class CreditsWindow : public UIWindow
{
public:
    static constexpr const char* MailSubject = "Question or Proposal about Cindervault";

    struct Parts
    {
        Engine::Ref<Engine::Button> BtnMail;
        Engine::Ref<Engine::Button> BtnClose;
    };

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }
    void SetSupportMail(std::string mail) { _supportMail = std::move(mail); }

    void Inject(Engine::Container& container) override;
    std::string MailAddress() const;
    void OnMailClick();
    void OnCloseClick();

private:
    Parts _parts;
    std::string _supportMail;
    const LinkOpener* _linkOpener = nullptr;
};

} // namespace Cindervault::UI
