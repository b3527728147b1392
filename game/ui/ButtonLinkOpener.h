#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

#include <functional>
#include <string>

namespace Cindervault::UI
{

// Opens a web address when its button is clicked. The platform's opener is set once by the app, since the
// game itself cannot reach the operating system.
class ButtonLinkOpener : public Engine::Component
{
public:
    using UrlOpener = std::function<void(const std::string& url)>;

    explicit ButtonLinkOpener(std::string linkToOpen) : _linkToOpen(std::move(linkToOpen)) {}

    static void SetUrlOpener(UrlOpener opener);
    const std::string& Link() const { return _linkToOpen; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Open() const;

    std::string _linkToOpen;
    Engine::Ref<Engine::Button> _button;
    int _listener = 0;
};

} // namespace Cindervault::UI
