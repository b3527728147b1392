/*
 * Declares a panel that holds its totals as number strings, keyed by attribute, next to the two
 * labels that display them. Signals feed the totals between hand-overs, and the accessors expose
 * the current state without changing it.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "engine/signals/SubscriptionSet.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/foundation/GlobalEnums.h"
#include "game/ui/UIPanel.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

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

class UIManager;

// Gathers the mana and energy that cards grant "for the next move" and hands them to the hero once the
// monster has moved or died. It is the only place those gains are applied, so it must be preloaded.
class NextMovePanel : public UIPanel
{
public:
    static constexpr const char* ManaShortKey = "player_attribute_type_mana_short";
    static constexpr const char* EnergyShortKey = "player_attribute_type_energy_short";
    using GainSink = std::function<void(GlobalEnums::PlayerAttributeType, const std::string&)>;

    void SetView(Engine::Text& mpText, Engine::Text& epText);
    void SetAnimDuration(float seconds) { _animDuration = seconds; }

    void Inject(Engine::Container& container) override;
    Engine::Task<void> Initialize() override;
    void OnDestroy() override;

    // Gains not yet handed over; empty again after each hand-over.
    const std::map<GlobalEnums::PlayerAttributeType, std::string>& Totals() const
    {
        return _attributeChanges;
    }
    bool IsShowed() const { return _isShowed; }
    Engine::Text* ManaText() const { return _mp.Label.Get(); }
    Engine::Text* EnergyText() const { return _ep.Label.Get(); }

private:
    // Pairs a label with the tween that writes to it, so that mana and energy can count
    // independently.
    struct Counter
    {
        Engine::Ref<Engine::Text> Label;
        Engine::TweenHandle Running;
    };

    void OnNextMoveAttributeChanged(GlobalEnums::PlayerAttributeType type, const std::string& value);
    void ResetAndHide();
    void Count(Counter& counter, const std::string& total, const std::string& unit);
    std::string Unit(const char* key) const;

    Counter _mp;
    Counter _ep;
    // Seconds for one count from zero to the total, whatever the total's size.
    float _animDuration = 0.5f;
    // Amounts may carry a suffix, as in "2.5K", so they are added through the balance converter
    // and not as plain numbers.
    std::map<GlobalEnums::PlayerAttributeType, std::string> _attributeChanges;
    // Set by the first gain and cleared by the hand-over, so the panel is shown once per round of
    // gains.
    bool _isShowed = false;

    // Chosen in Inject; stays empty when neither a gains seam nor the vitals are bound.
    GainSink _applyGain;
    const Storages::LocalizationConfigStorage* _localization = nullptr;
    UIManager* _uiManager = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    // Doubles as the mark that Initialize has run, as it is filled only there.
    Engine::SubscriptionSet _subscriptions;
};

} // namespace Cindervault::UI
