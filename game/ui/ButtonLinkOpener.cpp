/*
 * Connects a button on the same object to the link opener. Inject supplies the opener, Awake
 * attaches the click listener, and OnDestroy detaches it; a click that comes before injection logs
 * a warning and opens nothing.
 */
#include "game/ui/ButtonLinkOpener.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/ui/LinkOpener.h"

namespace Cindervault::UI
{

void ButtonLinkOpener::Inject(Engine::Container& container)
{
    _linkOpener = &container.Resolve<LinkOpener>();
}

void ButtonLinkOpener::Awake()
{
    _button = GetComponent<Engine::Button>();
    if (auto* button = _button.Get())
    {
        // The listener holds a reference it can test, so a click after this component is gone does
        // nothing.
        Engine::Ref<ButtonLinkOpener> self(this);
        _listener = button->OnClick.AddListener(
            [self]
            {
                if (self)
                    self->Open();
            });
    }
}

void ButtonLinkOpener::OnDestroy()
{
    if (auto* button = _button.Get())
        button->OnClick.RemoveListener(_listener);
}

void ButtonLinkOpener::Open() const
{
    if (_linkOpener)
        _linkOpener->Open(_linkToOpen);
    else
        Engine::Log::Warning("[ButtonLinkOpener] Not injected; \"{}\" is not opened", _linkToOpen);
}

} // namespace Cindervault::UI
