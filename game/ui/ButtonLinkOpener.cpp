#include "game/ui/ButtonLinkOpener.h"

#include "engine/core/Log.h"

namespace Cindervault::UI
{

namespace
{
ButtonLinkOpener::UrlOpener& Opener()
{
    static ButtonLinkOpener::UrlOpener opener;
    return opener;
}

// Only web addresses leave the game: a link from the scene data must never start a program or open a file.
bool IsWebAddress(const std::string& url)
{
    return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}
} // namespace

void ButtonLinkOpener::SetUrlOpener(UrlOpener opener)
{
    Opener() = std::move(opener);
}

void ButtonLinkOpener::Awake()
{
    _button = GetComponent<Engine::Button>();
    if (auto* button = _button.Get())
    {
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
    if (!IsWebAddress(_linkToOpen))
    {
        Engine::Log::Error("[ButtonLinkOpener] \"{}\" is not a web address and is not opened", _linkToOpen);
        return;
    }
    if (Opener())
        Opener()(_linkToOpen);
    else
        Engine::Log::Warning("[ButtonLinkOpener] No link opener is set; \"{}\" is not opened", _linkToOpen);
}

} // namespace Cindervault::UI
