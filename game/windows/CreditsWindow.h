#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/UIWindow.h"

#include <functional>
#include <string>

namespace Cindervault::UI
{

// The credits text and a button that writes to the support mailbox. Opened over the settings window, it
// closes with its own hide so the window manager's active window stays the settings window.
class CreditsWindow : public UIWindow
{
public:
    using UrlOpener = std::function<void(const std::string& url)>;
    static constexpr const char* MailSubject = "Question or Proposal about Cindervault";

    struct Parts
    {
        Engine::Ref<Engine::Button> BtnMail;
        Engine::Ref<Engine::Button> BtnClose;
    };

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }
    void SetSupportMail(std::string mail) { _supportMail = std::move(mail); }
    void SetUrlOpener(UrlOpener opener) { _urlOpener = std::move(opener); }

    // Only web and mail addresses leave the game: a link from the settings must never start a program.
    static bool IsOpenableAddress(const std::string& url);
    // Every byte but the unreserved ones is percent-escaped, so a space reads "%20" and never "+".
    static std::string EscapeDataString(const std::string& text);
    static void OpenUrl(const UrlOpener& opener, const std::string& url);

    std::string MailAddress() const;
    void OnMailClick();
    void OnCloseClick();

private:
    Parts _parts;
    std::string _supportMail;
    UrlOpener _urlOpener;
};

} // namespace Cindervault::UI
