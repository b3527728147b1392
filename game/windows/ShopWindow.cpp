/*
 * Scrolls the shop's list to a section and lends the screen to a chest while it is opened.
 * ShowChestCardFlow records which panels are up, hides them and the window underneath, lays the
 * chest on the table and fades the shop out. The chest's drop-ended action then starts
 * OnChestDropEnded, which fades the shop in and puts back what was recorded;
 * RestoreAfterFailedChest does so when no chest could be laid. _isChestOpening spans the whole
 * sequence and keeps out a second chest and the close button. Both flows run detached, so they
 * test a Ref to the window after waiting.
 */
#include "game/windows/ShopWindow.h"

#include "engine/async/Scheduler.h"
#include "engine/async/WhenAll.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/IRoomPassage.h"
#include "game/battle/PlayerUltimateManager.h"
#include "game/battle/cards/CardsPoolManager.h"
#include "game/battle/roomcards/CardChest.h"
#include "game/battle/zones/DragAndDropManager.h"
#include "game/battle/zones/DropZoneTableController.h"
#include "game/dungeon/ILootDropState.h"
#include "game/hud/BottomCardsPanel.h"
#include "game/hud/TopPlayerPanel.h"
#include "game/ui/ClickBinding.h"
#include "game/ui/UIManager.h"
#include "game/ui/args/BottomCardsPanelArgs.h"
#include "game/windows/ShopCardBase.h"

#include <algorithm>
#include <memory>

namespace Cindervault::UI
{

using GlobalEnums::DropZoneType;
using GlobalEnums::PanelType;
using GlobalEnums::WindowType;

void ShopWindow::SetParts(Parts parts)
{
    _parts = std::move(parts);
    // A tap is ignored while a chest is being opened, because the running flow still needs this
    // window to restore the HUD.
    BindClick(_parts.BtnClose.Get(), *this,
              [](ShopWindow& self)
              {
                  if (!self._isChestOpening)
                      Engine::Forget(self._uiManager->HideWindow(WindowType::ShopWindow));
              });
}

void ShopWindow::Inject(Engine::Container& container)
{
    // The one required service: it is used everywhere without a null check, while the optional
    // pointers below are tested before each use.
    _uiManager = &container.Resolve<UIManager>();
    // The chest's table and its HUD belong to the assembled game; without them the chests stay on the
    // shelf (logged when tapped) and the packs still sell.
    _cardsPoolManager = container.TryResolve<GameLogic::Cards::CardsPoolManager>();
    _dragAndDropManager = container.TryResolve<GameLogic::DragAndDropManager>();
    _ultimateManager = container.TryResolve<GameLogic::Player::PlayerUltimateManager>();
    _roomsManager = container.TryResolve<GameLogic::IRoomPassage>();
    _lootDrop = container.TryResolve<Dungeon::ILootDropState>();
}

Engine::Task<void> ShopWindow::Show(UIWindowArgsPtr args)
{
    // The cards get their window before it is shown, so a card already on screen has somewhere to
    // send a bought chest.
    for (const auto& card : _parts.ShopButtons)
        if (card)
            card->SetShopWindow(this);
    // Cast before args is moved away on the next line. Null or another argument type gives null
    // here, and the list then stays where it is.
    const auto scroll = std::dynamic_pointer_cast<const ShopWindowArgs>(args);
    co_await UIWindow::Show(std::move(args));
    if (scroll)
        ScrollToSection(scroll->ScrollTarget);
}

void ShopWindow::ScrollToSection(ShopWindowScrollTarget scrollTarget)
{
    Engine::ScrollRect* scroll = _parts.Scroll.Get();
    Engine::RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content)
        return;
    // The section corners are measured below, so pending layout has to be applied first. With None
    // as the target this rebuild is all that happens.
    Engine::LayoutRebuilder::ForceRebuildImmediate(Transform());
    if (scrollTarget == ShopWindowScrollTarget::None)
        return;
    const auto section = std::find_if(_parts.ScrollSections.begin(), _parts.ScrollSections.end(),
                                      [scrollTarget](const ScrollSection& s)
                                      { return s.ScrollTargetType == scrollTarget && s.SectionRect; });
    if (section == _parts.ScrollSections.end())
        return;
    Engine::RectTransform& view = *scroll->Viewport();
    Engine::Vec2 corners[4];
    section->SectionRect->GetWorldCorners(corners);
    const Engine::Vec2 marked{corners[0].X + section->SectionOffset.X,
                              corners[0].Y + section->SectionOffset.Y};
    Engine::Vec2 markedLocal;
    if (!view.WorldToLocal(marked, markedLocal))
        return;
    // The section's marked point goes to the top of the view, as far as the list reaches.
    const float viewTop = view.Rect().Y;
    // Y grows downwards, so the content moves up through negative values. With content 2500 high
    // in a view of 1500 the overflow is 1000; a section 600 below the view's top while the content
    // stands at -100 gives -700, and anything past -1000 stops there. Content shorter than the
    // view has overflow 0 and stays at 0.
    const float overflow = std::max(0.0f, content->Rect().H - view.Rect().H);
    const float targetY =
        std::clamp(content->AnchoredPosition().Y + (viewTop - markedLocal.Y), -overflow, 0.0f);
    // Leftover scroll momentum or an earlier tween would pull at the same position as the new
    // tween.
    scroll->StopMovement();
    _scrollTween.Kill();
    _scrollTween = Engine::UiTweens::DoAnchorPos(*content, {0, targetY}, ScrollDuration);
}

// Both flags change together: an invisible shop that still caught raycasts would keep taps from
// the table behind it.
void ShopWindow::SetShopInput(bool isOn)
{
    if (!_parts.FadeGroup)
        return;
    _parts.FadeGroup->SetInteractable(isOn);
    _parts.FadeGroup->SetBlocksRaycasts(isOn);
}

Engine::Task<void> ShopWindow::Fade(float from, float to)
{
    Engine::CanvasGroup* group = _parts.FadeGroup.Get();
    if (!group)
        co_return;
    // The starting alpha is set outright, whatever the group had before. A duration of zero or
    // less jumps straight to the end value.
    group->SetAlpha(from);
    if (_parts.DropCanvasAppearTime <= 0)
    {
        group->SetAlpha(to);
        co_return;
    }
    co_await Engine::UiTweens::DoFade(*group, to, _parts.DropCanvasAppearTime);
}

void ShopWindow::SetTopPanelButtons(bool isInteractable)
{
    auto* top = _uiManager->GetPanel<TopPlayerPanel>();
    if (!top || !top->Buttons())
        return;
    top->Buttons()->ChangeInteractable(_parts.ButtonsToDisableOnChestShow, isInteractable);
    // Switching the buttons back on does not by itself bring back the hide button: it shows only
    // if the room passage reports its arrows visible, and stays hidden without one.
    top->Buttons()->SetPanelHideButtonVisible(
        !isInteractable ? false : _roomsManager && _roomsManager->IsArrowsVisible());
}

void ShopWindow::ShowChestCard(int chestId)
{
    // The panel flags, the underlay and the current card have room for one chest, so a second
    // request is dropped rather than queued.
    if (_isChestOpening)
        return;
    Engine::Forget(ShowChestCardFlow(chestId));
}

Engine::Task<void> ShopWindow::ShowChestCardFlow(int chestId)
{
    _isChestOpening = true;
    Engine::Ref<ShopWindow> self(this);
    _uiManager->ChangeBlockerState(true);
    if (_lootDrop)
        _lootDrop->SetDisableTableCard(false);
    SetTopPanelButtons(false);

    // The inventory comes back with the chest, but without its hide button: the strip stays up until the
    // chest is done.
    if (auto* bottom = _uiManager->GetPanel<BottomCardsPanel>())
        bottom->SetPanelHideButtonVisible(false);
    // Each panel's state is read before hiding it, since afterwards the query could no longer tell
    // which ones to bring back. Both ways of ending the flow rely on these three flags.
    _isBottomPanelActive = _uiManager->IsPanelActive(PanelType::BottomCardsPanel);
    if (_isBottomPanelActive)
        Engine::Forget(_uiManager->HidePanel(PanelType::BottomCardsPanel, true));
    _isUltimateActive = _uiManager->IsPanelActive(PanelType::UltimatePanel);
    if (_isUltimateActive)
        Engine::Forget(_uiManager->HidePanel(PanelType::UltimatePanel, false));
    _isBattleCardsPanelActive = _uiManager->IsPanelActive(PanelType::BattleCardsPanel);
    if (_isBattleCardsPanelActive)
        Engine::Forget(_uiManager->HidePanel(PanelType::BattleCardsPanel, true));

    // Opened from a plus button the shop is itself the active window: it must not hide itself, or nothing
    // would be left to bring back.
    UIWindow* active = _uiManager->ActiveWindow();
    _underlayWindow = active != this ? active : nullptr;
    if (_underlayWindow)
        _underlayWindow->Object().SetActive(false);

    // A missing manager and a controller of another type both give null here, and both end in the
    // failure branch below.
    auto* table = _dragAndDropManager ? dynamic_cast<GameLogic::DropZoneTableController*>(
                                            _dragAndDropManager->GetDropZoneController(DropZoneType::Table))
                                      : nullptr;
    GameLogic::Cards::CardChest* chest = table ? co_await table->PrepareShopChestCard(chestId) : nullptr;
    if (!self)
        co_return;
    if (!chest)
    {
        // Paid for, but no table to open it on: the shop comes back as it was rather than staying stuck.
        Engine::Log::Error("[ShopWindow] Chest {} could not be laid on the table", chestId);
        RestoreAfterFailedChest();
        co_return;
    }
    _curChestCard = chest;
    // The action may run long after this coroutine has ended, so it carries its own Ref and does
    // nothing once the window is gone.
    chest->SetDropEndedAction(
        [self]
        {
            if (self)
                Engine::Forget(self->OnChestDropEnded());
        });

    // The shop fades out before the card flips, otherwise it would cover the animation.
    co_await Fade(1, 0);
    if (!self)
        co_return;
    // Tested again because the card can disappear during the fade.
    if (_curChestCard)
        co_await _curChestCard->PlayAnimationIn(GameLogic::Cards::CardAnimationType::FlipScale);
    if (!self)
        co_return;
    // These two are shown whatever was up before, as the chest's loot needs them. OnChestDropEnded
    // hides both again before it restores the recorded state.
    Engine::Forget(_uiManager->ShowPanel(PanelType::TopPlayerPanel));
    Engine::Forget(_uiManager->ShowPanel(PanelType::BottomCardsPanel));
    // Input goes off before the blocker is lifted; in the other order the invisible shop could
    // take a tap meant for the chest.
    SetShopInput(false);
    _uiManager->ChangeBlockerState(false);
}

// Undoes the preparation in ShowChestCardFlow. It has no fade because failure is found before the
// shop starts to fade out, and no card to return because none was stored.
void ShopWindow::RestoreAfterFailedChest()
{
    if (_underlayWindow)
        _underlayWindow->Object().SetActive(true);
    _underlayWindow = nullptr;
    if (_lootDrop)
        _lootDrop->SetDisableTableCard(true);
    SetTopPanelButtons(true);
    if (_isBottomPanelActive)
        Engine::Forget(_uiManager->ShowPanel(PanelType::BottomCardsPanel,
                                             std::make_shared<BottomCardsPanelArgs>(std::nullopt, true)));
    if (_isBattleCardsPanelActive)
        Engine::Forget(_uiManager->ShowPanel(PanelType::BattleCardsPanel, nullptr, false, true));
    if (_isUltimateActive && _ultimateManager)
        _ultimateManager->TryShowUltimatePanel();
    SetShopInput(true);
    _uiManager->ChangeBlockerState(false);
    _isChestOpening = false;
}

Engine::Task<void> ShopWindow::OnChestDropEnded()
{
    Engine::Ref<ShopWindow> self(this);
    _uiManager->ChangeBlockerState(true);
    if (_lootDrop)
        _lootDrop->SetDisableTableCard(true);
    {
        // The two panels leave while the shop fades in, and the flow goes on only when all three
        // are finished.
        std::vector<Engine::Task<void>> steps;
        steps.push_back(_uiManager->HidePanel(PanelType::TopPlayerPanel, false));
        steps.push_back(_uiManager->HidePanel(PanelType::BottomCardsPanel, true));
        steps.push_back(Fade(0, 1));
        co_await Engine::WhenAll(std::move(steps));
    }
    if (!self)
        co_return;
    // Brought back only after the fade, when the shop is opaque again and covers the change.
    if (_underlayWindow)
        _underlayWindow->Object().SetActive(true);
    _underlayWindow = nullptr;
    // The table lets go of the card before the pool takes it back, so it never holds a card the
    // pool may already hand out again.
    if (auto* table = _dragAndDropManager
                          ? dynamic_cast<GameLogic::DropZoneTableController*>(
                                _dragAndDropManager->GetDropZoneController(DropZoneType::Table))
                          : nullptr)
        table->RemoveShopChestCard();
    SetTopPanelButtons(true);
    if (_curChestCard && _cardsPoolManager)
        _cardsPoolManager->ReturnCard(_curChestCard.Get());
    _curChestCard = nullptr;
    {
        std::vector<Engine::Task<void>> steps;
        steps.push_back(_uiManager->ShowPanel(PanelType::TopPlayerPanel));
        // Only panels that were up before the chest return here; the bottom one was shown for the
        // loot in any case, so the flag decides whether it stays.
        if (_isBottomPanelActive)
            steps.push_back(_uiManager->ShowPanel(
                PanelType::BottomCardsPanel, std::make_shared<BottomCardsPanelArgs>(std::nullopt, true)));
        if (_isBattleCardsPanelActive)
            steps.push_back(_uiManager->ShowPanel(PanelType::BattleCardsPanel, nullptr, false, true));
        // Not one of the awaited steps: the manager decides for itself whether the panel appears.
        if (_isUltimateActive && _ultimateManager)
            _ultimateManager->TryShowUltimatePanel();
        co_await Engine::WhenAll(std::move(steps));
    }
    if (!self)
        co_return;
    // Input, blocker and flag are released last, once the panels are back, so no new chest can
    // start while the old state is still being restored.
    SetShopInput(true);
    _uiManager->ChangeBlockerState(false);
    _isChestOpening = false;
}

} // namespace Cindervault::UI
