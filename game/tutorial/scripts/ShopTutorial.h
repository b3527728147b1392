#pragma once

#include "game/tutorial/ITutorial.h"
#include "game/tutorial/scripts/TutorialScriptKit.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine
{
class Container;
}

namespace Cindervault::Storages
{
class CardsConfigStorage;
class LocalizationConfigStorage;
} // namespace Cindervault::Storages

namespace Cindervault::Tutorial
{

class TutorialObjectArrowPointer;
class TutorialObjectBlocker;
class TutorialObjectFingerPointer;
class TutorialObjectMask;
class TutorialStepArrowPointer;
class TutorialStepMask;

// The first merchant window the player opens, explained over it: the offer row scrolls by itself, the price
// of an offer, what a tap on an offer asks (a sample purchase the player cancels), the sell tab and what a
// backpack card would fetch. Nothing is bought or sold; the merchant window stays the active one.
class ShopTutorial final : public ITutorial
{
public:
    static constexpr std::string_view Name = "ShopTutorial";
    static constexpr int SampleWeaponId = 26;
    static constexpr int DemonstrationWeaponId = 0;

    void Inject(Engine::Container& container);
    void Configure() override;
    TutorialSteps GetSteps() override;

    // The sample purchase's question, in the current language.
    std::string SamplePurchaseText() const;

private:
    // The offer the row shows first, or none (an error naming the step).
    TutorialTarget* FirstOfferTarget(int step, bool priceBadge) const;
    void AimArrowAndMask(TutorialTarget* target, float offsetBelow, TutorialTargetType tag) const;
    void ShowDialogueOverTheShop(int group) const;
    void StartScrollDemonstration() const;
    void ShowBackpackCard() const;

    TutorialScriptKit _kit;
    const Storages::CardsConfigStorage* _cardsConfigStorage = nullptr;
    const Storages::LocalizationConfigStorage* _localization = nullptr;
    TutorialObjectFingerPointer* _fingerPointer = nullptr;
    TutorialObjectArrowPointer* _arrowPointer = nullptr;
    TutorialObjectMask* _mask = nullptr;
    TutorialObjectBlocker* _blocker = nullptr;
    std::shared_ptr<TutorialStepFingerPointer> _fingerPointerStep;
    std::shared_ptr<TutorialStepArrowPointer> _arrowPointerStep;
    std::shared_ptr<TutorialStepMask> _maskStep;
    // Shared with the backpack check, which may finish after the tutorial is gone.
    std::shared_ptr<bool> _isNeedToRemoveCard = std::make_shared<bool>(false);
};

} // namespace Cindervault::Tutorial
