#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/UIWindowWithArgs.h"
#include "game/ui/args/BossTradeWindowArgs.h"

namespace Cindervault::GameLogic
{
class DropZoneBossTrade;
}
namespace Cindervault::Libraries
{
class JunkImagesLibrary;
}
namespace Cindervault::Storages
{
class CardsConfigStorage;
class LocalizationConfigStorage;
} // namespace Cindervault::Storages

namespace Cindervault::UI
{

class UIManager;

// A boss's trade: the card it wants above the inventory, a tray that takes only that kind and uses each
// card up at once, a gratitude bar, and OK, which hands the number of cards given to the boss's dialogue.
// OK is the only way out; the cards are gone whatever the boss decides.
class BossTradeWindow : public UIWindowWithArgs<BossTradeWindowArgs>
{
public:
    static constexpr const char* GratitudeTextKey = "label_boss_gratitude";

    struct Parts
    {
        Engine::Ref<Engine::Text> GratitudeText;
        Engine::Ref<Engine::Slider> GratitudeSlider;
        Engine::Ref<Engine::Image> TargetItemImage;
        Engine::Ref<Engine::Text> TargetItemName;
        Engine::Ref<GameLogic::DropZoneBossTrade> BossTradeZone;
        Engine::Ref<Engine::Button> OkButton;
    };

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }
    int CurrentGivenCards() const { return _currentGivenCards; }

    void Inject(Engine::Container& container) override;
    Engine::Task<void> Hide() override;

    void OnCardDropped();
    void OnBtnOkClick();

protected:
    Engine::Task<void> ShowWith(const BossTradeWindowArgs& args) override;

private:
    Parts _parts;
    std::shared_ptr<const BossTradeWindowArgs> _bossTradeArgs;
    int _currentGivenCards = 0;
    const Storages::CardsConfigStorage* _cardsConfigStorage = nullptr;
    Libraries::JunkImagesLibrary* _junkImagesLibrary = nullptr;
    UIManager* _uiManager = nullptr;
    Storages::LocalizationConfigStorage* _localization = nullptr;
};

} // namespace Cindervault::UI
