/*
 * Writes the localised text for a key into the Text component found in Awake. Updates come from
 * Start, from the language signal and from OnEnable, which compares the language last written with
 * the current one.
 */
#include "game/ui/LocalizedTextLabel.h"

#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/foundation/signals/ServiceSignals.h"

namespace Cindervault::UI
{

void LocalizedTextLabel::Awake()
{
    _text = GetComponent<Engine::Text>();
}

void LocalizedTextLabel::Inject(Engine::Container& container)
{
    _localization = &container.Resolve<Storages::LocalizationConfigStorage>();
    Engine::SignalBus* bus = &container.Resolve<Engine::SignalBus>();
    // Injecting again with the same bus keeps the live subscription instead of making a second
    // one.
    if (bus == _signalBus && _languageSubscription.IsActive())
        return;
    _signalBus = bus;
    _languageSubscription.Reset();
    if (_signalBus)
    {
        Engine::Ref<LocalizedTextLabel> self(this);
        _languageSubscription = _signalBus->SubscribeScoped<GameEvents::LanguageChangedSignal>(
            [self]
            {
                if (self)
                    self->UpdateText();
            });
    }
}

void LocalizedTextLabel::Start()
{
    // Until this is set OnEnable does nothing, which leaves the first text to Start.
    _started = true;
    UpdateText();
}

void LocalizedTextLabel::OnEnable()
{
    if (_started && _localization && _curLanguageId != _localization->CurrentLanguageID())
        UpdateText();
}

void LocalizedTextLabel::UpdateText()
{
    if (!_localization)
        return;
    if (auto* text = _text.Get())
        text->SetText(_localization->GetText(_textKey));
    // Remembered so that OnEnable can skip the update while the language is unchanged.
    _curLanguageId = _localization->CurrentLanguageID();
}

} // namespace Cindervault::UI
