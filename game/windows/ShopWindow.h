#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "game/hud/TopPlayerButtons.h"
#include "game/ui/UIWindow.h"
#include "game/ui/args/ShopWindowArgs.h"

#include <vector>

namespace Cindervault::GameLogic
{
class DragAndDropManager;
namespace Cards
{
class CardChest;
class CardsPoolManager;
} // namespace Cards
namespace Player
{
class PlayerUltimateManager;
}
} // namespace Cindervault::GameLogic
namespace Cindervault::GameLogic
{
class IRoomPassage;
}
namespace Cindervault::Dungeon
{
class ILootDropState;
} // namespace Cindervault::Dungeon

namespace Cindervault::UI
{

class UIManager;
class ShopCardBase;

// The shop: chests, gold packs and crystal packs in one scrolling list. A chest bought here is opened on the
// table behind the faded shop, with the HUD arranged for it, and the shop comes back once its loot is taken.
class ShopWindow : public UIWindow
{
public:
    static constexpr float ScrollDuration = 0.3f;

    struct ScrollSection
    {
        ShopWindowScrollTarget ScrollTargetType = ShopWindowScrollTarget::None;
        Engine::Ref<Engine::RectTransform> SectionRect;
        Engine::Vec2 SectionOffset{};
    };
    struct Parts
    {
        Engine::Ref<Engine::CanvasGroup> FadeGroup;
        std::vector<Engine::Ref<ShopCardBase>> ShopButtons;
        std::vector<ScrollSection> ScrollSections;
        Engine::Ref<Engine::ScrollRect> Scroll;
        Engine::Ref<Engine::Button> BtnClose;
        float DropCanvasAppearTime = 0.3f;
        std::vector<TopPlayerPanelButtonType> ButtonsToDisableOnChestShow{
            TopPlayerPanelButtonType::Shop, TopPlayerPanelButtonType::GoldPlus,
            TopPlayerPanelButtonType::CrystalsPlus};
    };

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }
    void Inject(Engine::Container& container) override;

    Engine::Task<void> Show(UIWindowArgsPtr args) override;
    void ScrollToSection(ShopWindowScrollTarget scrollTarget);
    // Runs on its own; the shop stays the open window, invisible, until the chest's loot is taken.
    void ShowChestCard(int chestId);
    bool IsChestOpening() const { return _isChestOpening; }
    GameLogic::Cards::CardChest* CurrentChestCard() const { return _curChestCard.Get(); }
    UIWindow* UnderlayWindow() const { return _underlayWindow.Get(); }

private:
    Engine::Task<void> ShowChestCardFlow(int chestId);
    Engine::Task<void> OnChestDropEnded();
    Engine::Task<void> Fade(float from, float to);
    void SetShopInput(bool isOn);
    void SetTopPanelButtons(bool isInteractable);
    void RestoreAfterFailedChest();

    Parts _parts;
    Engine::Tween _scrollTween;
    Engine::Ref<UIWindow> _underlayWindow;
    Engine::Ref<GameLogic::Cards::CardChest> _curChestCard;
    bool _isChestOpening = false;
    bool _isBottomPanelActive = false;
    bool _isBattleCardsPanelActive = false;
    bool _isUltimateActive = false;

    UIManager* _uiManager = nullptr;
    GameLogic::Cards::CardsPoolManager* _cardsPoolManager = nullptr;
    GameLogic::DragAndDropManager* _dragAndDropManager = nullptr;
    GameLogic::Player::PlayerUltimateManager* _ultimateManager = nullptr;
    GameLogic::IRoomPassage* _roomsManager = nullptr;
    Dungeon::ILootDropState* _lootDrop = nullptr;
};

} // namespace Cindervault::UI
