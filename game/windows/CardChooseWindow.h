#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/TwoStateButton.h"
#include "game/ui/UIWindow.h"
#include "game/windows/CardChooseItem.h"
#include "game/windows/CardInfoOverlay.h"

#include <vector>

namespace Cindervault::Storages
{
class CardsConfigStorage;
class LocalizationConfigStorage;
} // namespace Cindervault::Storages
namespace Cindervault::GameLogic::Player
{
class PlayerCards;
class PlayerProfile;
} // namespace Cindervault::GameLogic::Player

namespace Cindervault::UI
{

class UIManager;

// After a monster falls: three battle cards, one of which the player may take into the deck, where it
// replaces the lowest card of its chain below it. Shown without a record it draws its own offer.
class CardChooseWindow : public UIWindow
{
public:
    struct Parts
    {
        std::vector<Engine::Ref<CardChooseItem>> Items;
        Engine::Ref<Engine::Button> SkipButton;
        Engine::Ref<TwoStateButton> ChooseButton;
        Engine::Ref<CardInfoOverlay> InfoOverlay;
        Engine::Ref<Engine::GameObject> CardReplacementContainer;
        Engine::Ref<Engine::Text> CardReplacementText;
    };
    static constexpr const char* ReplacementTextKey = "label_card_choose_replaces";

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }

    void Inject(Engine::Container& container) override;
    Engine::Task<void> Show(UIWindowArgsPtr args) override;
    Engine::Task<void> Hide() override;

private:
    void OnCardClicked(int cardId);
    void RefreshChooseButton();
    void OnChooseButtonClicked();
    void OnSkipButtonClicked();
    void Close();

    Parts _parts;
    int _chosenCardId = -1;
    Storages::CardsConfigStorage* _cardsConfig = nullptr;
    Storages::LocalizationConfigStorage* _localization = nullptr;
    GameLogic::Player::PlayerCards* _playerCards = nullptr;
    GameLogic::Player::PlayerProfile* _playerProfile = nullptr;
    UIManager* _uiManager = nullptr;
};

} // namespace Cindervault::UI
