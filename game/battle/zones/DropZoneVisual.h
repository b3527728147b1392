/*
 * Declares a highlight that is driven in pairs: ShowSelection with HideSelection, and
 * ShowNotSupportedSelection with HideNotSupportedSelection. The parts to animate come in through
 * Settings, and each method skips those that are null, so one class serves zones that have only
 * some of them. Only the selection pair is virtual, so a derived visual can change how the
 * selection shows while the refusal hint behaves the same.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/foundation/GlobalEnums.h"
#include "game/foundation/injection/ISceneInjectable.h"

#include <map>
#include <string>
#include <vector>

namespace Engine
{
class CanvasGroup;
class Graphic;
class Text;
} // namespace Engine

namespace Cindervault::Storages
{
class LocalizationConfigStorage;
}

namespace Cindervault::GameLogic
{

// A zone's highlight while a card is dragged: a pulsing glow and underlay where the card may go, and a hint
// where it may not (not accepted, or full).
class DropZoneVisual : public Engine::Component, public Installers::ISceneInjectable
{
public:
    // The pointers are not owned: the visual never deletes these parts, and they must outlive it
    // and its running tweens.
    struct Settings
    {
        std::vector<Engine::Graphic*> GlowImages;
        std::vector<Engine::CanvasGroup*> GlowCanvasGroups;
        Engine::CanvasGroup* SelectionUnderlay = nullptr;
        Engine::Text* SelectionText = nullptr;
        std::map<GlobalEnums::CardType, std::string> SelectionTextKeys;
        Engine::CanvasGroup* NotSupportedContainer = nullptr;
        Engine::Text* NotSupportedText = nullptr;
        std::string NotSupportedTextKey = "label_drop_zone_not_supported";
        std::string FullZoneTextKey = "label_drop_zone_full";
        float ShowDuration = 0.2f;
        float HideDuration = 0.2f;
    };

    explicit DropZoneVisual(Settings settings) : _settings(std::move(settings)) {}

    void Inject(Engine::Container& container) override;
    // Replaces whatever Inject resolved; the later of the two calls wins.
    void SetLocalization(const Storages::LocalizationConfigStorage* localization)
    {
        _localization = localization;
    }

    virtual void ShowSelection(GlobalEnums::CardType cardType);
    virtual void HideSelection();
    void ShowNotSupportedSelection(bool isFullZone);
    void HideNotSupportedSelection();
    Engine::Sequence PlayGlowAnimation(float endValue, float duration, float startValue);

    // Both selection methods test this before acting, so an override that does not call the base
    // has to keep it up to date itself.
    bool IsSelectionShowed = false;

protected:
    void Start() override;
    void OnDisable() override;
    std::string Localized(const std::string& key) const;
    void SetGlowActive(bool active);
    void StopGlow();

    Settings _settings;

private:
    // Kept so that the next show or hide can stop the pulse, which has no end of its own.
    Engine::Sequence _glowAnim;
    Engine::Tween _underlayTween;
    Engine::Tween _notSupportedTween;
    const Storages::LocalizationConfigStorage* _localization = nullptr;
};

} // namespace Cindervault::GameLogic
