/*
 * Switches between the weapons and armour tabs while keeping the popup, the selector bar and the
 * page area in step. SetParts comes first; Initialize then wires both tabs and opens weapons
 * without animation. Both clicks lead to ChangeTab, which records the chosen tab, hides the pages,
 * resizes the area and lets SetStates reveal the right one. The recorded tab is the shared state
 * that decides which page ends up active.
 */
#include "game/windows/PlayerWindowTabController.h"

#include "engine/async/Scheduler.h"
#include "engine/async/WhenAll.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiTweens.h"
#include "game/windows/PlayerWindowPopupController.h"
#include "game/windows/PlayerWindowTab.h"
#include "game/windows/WindowTabSelector.h"

namespace Cindervault::UI
{

void PlayerWindowTabController::SetParts(Parts parts)
{
    _parts = std::move(parts);
    if (_parts.Selector)
    {
        // Takes the bar's position as laid out at this moment, so the bar must be placed before
        // SetParts runs. Its Y is reused for later moves.
        _selectorInitialPos = _parts.Selector->AnchoredPosition();
        _hasSelectorInitialPos = true;
    }
}

void PlayerWindowTabController::Initialize()
{
    PlayerWindowTab* weapons = _parts.WeaponsTab.Get();
    PlayerWindowTab* armor = _parts.ArmorTab.Get();
    PlayerWindowPopupController* popup = _parts.Popup.Get();
    if (!weapons || !armor || !popup)
        return;
    Engine::Ref<PlayerWindowTabController> self(this);
    weapons->Initialize(
        [self]
        {
            if (self)
                self->OnWeaponsTabClick();
        },
        *popup, _parts.WeaponsHandSides);
    armor->Initialize(
        [self]
        {
            if (self)
                self->OnArmorTabClick();
        },
        *popup, _parts.ArmorsBodyTypes);
    popup->Hide();
    // The last argument lets the change through even if weapons is already current, so calling
    // Initialize again still resets the layout and refreshes the slots.
    Engine::Forget(ChangeTab(*weapons, false, true));
}

void PlayerWindowTabController::OnWeaponsTabClick()
{
    if (_parts.WeaponsTab)
        Engine::Forget(ChangeTab(*_parts.WeaponsTab, true, false));
}

void PlayerWindowTabController::OnArmorTabClick()
{
    if (_parts.ArmorTab)
        Engine::Forget(ChangeTab(*_parts.ArmorTab, true, false));
}

Engine::Task<void> PlayerWindowTabController::SetStates()
{
    std::vector<Engine::Task<void>> states;
    // Compares with the current tab at the time of the call, not with the tab an earlier ChangeTab
    // was asked for, so a choice made during the resize is respected.
    if (_parts.WeaponsTab)
        states.push_back(_parts.WeaponsTab->ChangeState(_curActiveTab.Get() == _parts.WeaponsTab.Get()));
    if (_parts.ArmorTab)
        states.push_back(_parts.ArmorTab->ChangeState(_curActiveTab.Get() == _parts.ArmorTab.Get()));
    co_await Engine::WhenAll(std::move(states));
}

Engine::Task<void> PlayerWindowTabController::ChangeTab(PlayerWindowTab& tabToChangeTo, bool isWithAnimation,
                                                        bool isInitialization)
{
    if (_parts.Popup)
        _parts.Popup->Hide();
    // A tap on the tab already open ends here, having done no more than hide the popup.
    if (_curActiveTab.Get() == &tabToChangeTo && !isInitialization)
        co_return;
    _curActiveTab = &tabToChangeTo;
    Engine::RectTransform* content = _parts.Content.Get();
    // Only the height changes: an area 920 wide moving to a tab of height 480 gets the target
    // {920, 480}.
    const Engine::Vec2 target{content ? content->SizeDelta().X : 0, tabToChangeTo.MainContentHeight()};
    Engine::Ref<PlayerWindowTabController> self(this);
    if (isWithAnimation)
    {
        // Both tabs are switched off, the chosen one included, so its page stays hidden while the
        // area resizes. SetStates turns it on afterwards.
        if (_parts.WeaponsTab)
            Engine::Forget(_parts.WeaponsTab->ChangeState(false));
        if (_parts.ArmorTab)
            Engine::Forget(_parts.ArmorTab->ChangeState(false));
        PlaySelectorMoveAnimation(tabToChangeTo.SelectorPosition().X);
        co_await PlayContentSizeAnimation(target);
        if (!self)
            co_return;
        co_await SetStates();
        co_return;
    }
    // Running tweens are stopped before the values are set directly, or they would go on
    // overwriting them.
    _contentSizeAnim.Kill();
    _selectorMoveAnim.Kill();
    if (content)
    {
        content->SetSizeDelta(target);
        Engine::LayoutRebuilder::ForceRebuildImmediate(*content);
    }
    if (_parts.Selector && _hasSelectorInitialPos)
        _parts.Selector->SetAnchoredPosition(_selectorInitialPos);
    co_await SetStates();
}

Engine::Task<void> PlayerWindowTabController::PlayContentSizeAnimation(Engine::Vec2 size)
{
    _contentSizeAnim.Kill();
    Engine::RectTransform* content = _parts.Content.Get();
    if (!content)
        co_return;
    // With no duration the size is set at once and no tween is made, so the awaiting ChangeTab
    // goes straight on to SetStates.
    if (_parts.ContentSizeAnimDuration <= 0)
    {
        content->SetSizeDelta(size);
        co_return;
    }
    _contentSizeAnim =
        Engine::UiTweens::DoSizeDelta(*content, size, _parts.ContentSizeAnimDuration).SetUpdate(true);
    co_await _contentSizeAnim;
}

void PlayerWindowTabController::PlaySelectorMoveAnimation(float xPos)
{
    _selectorMoveAnim.Kill();
    if (_parts.Selector)
        _selectorMoveAnim = WindowTabSelector::MoveTo(*_parts.Selector, _selectorInitialPos.Y, xPos,
                                                      _parts.SelectorAnimDuration);
}

} // namespace Cindervault::UI
