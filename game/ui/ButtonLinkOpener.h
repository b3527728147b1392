#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/foundation/injection/ISceneInjectable.h"

#include <string>

namespace Cindervault::UI
{

class LinkOpener;

// Opens an outside address when its button is clicked, through the game's link opener, so it obeys the
// same link rules as every other way out of the game.
class ButtonLinkOpener : public Engine::Component, public Installers::ISceneInjectable
{
public:
    explicit ButtonLinkOpener(std::string linkToOpen) : _linkToOpen(std::move(linkToOpen)) {}

    void Inject(Engine::Container& container) override;
    const std::string& Link() const { return _linkToOpen; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Open() const;

    std::string _linkToOpen;
    Engine::Ref<Engine::Button> _button;
    const LinkOpener* _linkOpener = nullptr;
    int _listener = 0;
};

} // namespace Cindervault::UI
