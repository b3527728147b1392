#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/signals/ScopedSubscription.h"
#include "engine/ui/Text.h"
#include "game/foundation/injection/ISceneInjectable.h"

#include <optional>
#include <string>

namespace Engine
{
class SignalBus;
}

namespace Cindervault::Storages
{
class LocalizationConfigStorage;
}

namespace Cindervault::UI
{

// A label that shows the text of a key in the current language and follows language changes; one that
// was hidden during a change catches up when it shows again.
class LocalizedTextLabel : public Engine::Component, public Installers::ISceneInjectable
{
public:
    explicit LocalizedTextLabel(std::string textKey) : _textKey(std::move(textKey)) {}

    void Inject(Engine::Container& container) override;
    void UpdateText();

    const std::string& TextKey() const { return _textKey; }
    const std::optional<std::string>& CurrentLanguageId() const { return _curLanguageId; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    std::string _textKey;
    Engine::Ref<Engine::Text> _text;
    std::optional<std::string> _curLanguageId;
    Storages::LocalizationConfigStorage* _localization = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    Engine::ScopedSubscription _languageSubscription;
    bool _started = false;
};

} // namespace Cindervault::UI
