/*
 * Fills a page with slots once, then shows or hides that page as its tab is chosen or left.
 * SetParts has to come before Initialize, which builds nothing without a content object, and the
 * container should be injected by then too, because slots receive it as they are made. A tap on
 * the tab button goes out through the stored callback, while a tap on a slot goes to the popup.
 * ChangeState refreshes the slots before it reveals the page, and showing and hiding share one
 * fade tween.
 */
#include "game/windows/PlayerWindowTab.h"

#include "engine/async/WhenAll.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiTweens.h"
#include "game/foundation/injection/SceneInjector.h"
#include "game/ui/ClickBinding.h"
#include "game/windows/PlayerWindowPopupController.h"

namespace Cindervault::UI
{

void PlayerWindowTab::SetParts(Parts parts)
{
    _parts = std::move(parts);
    BindClick(_parts.TabButton.Get(), *this, &PlayerWindowTab::OnTabButtonClick);
}

void PlayerWindowTab::Initialize(std::function<void()> onTabClick, PlayerWindowPopupController& popup,
                                 const std::vector<PlayerWindowTabItemBase::SlotValue>& itemsEnums)
{
    // The callback and popup are replaced on each call, but slots are built once: a repeat call
    // stops at the flag, so a different value list then has no effect. Without a content object
    // the flag stays false and a later call can still build.
    _onTabClick = std::move(onTabClick);
    _popup = &popup;
    if (_isInitialized || !_parts.TabContent)
        return;
    _isInitialized = true;
    // The template's placeholders make way for one slot per hand or body part.
    std::vector<Engine::GameObject*> placeholders;
    // The children are gathered first so that destroying them cannot disturb the list being
    // walked.
    for (const auto& child : _parts.TabContent->Children())
        placeholders.push_back(child.get());
    for (Engine::GameObject* placeholder : placeholders)
    {
        placeholder->SetActive(false);
        placeholder->GetScene().Destroy(*placeholder);
    }
    for (const auto& value : itemsEnums)
    {
        if (!_parts.SlotTemplate)
            break;
        Engine::GameObject& slot = _parts.SlotTemplate(*_parts.TabContent);
        if (_container)
            Installers::SceneInjector::InjectTree(*_container, slot);
        auto* item = slot.GetComponent<PlayerWindowTabItemBase>();
        if (!item)
            continue;
        Engine::Ref<PlayerWindowTab> self(this);
        item->Initialize(value,
                         [self](PlayerWindowTabItemBase& tapped)
                         {
                             if (self)
                                 self->OnTabItemClick(tapped);
                         });
        _tabItems.emplace_back(item);
    }
}

void PlayerWindowTab::OnTabButtonClick()
{
    if (_onTabClick)
        _onTabClick();
}

void PlayerWindowTab::OnTabItemClick(PlayerWindowTabItemBase& item)
{
    if (_popup)
        _popup->Show(item);
}

Engine::Vec2 PlayerWindowTab::SelectorPosition() const
{
    return _parts.SelectorAnchor ? _parts.SelectorAnchor->WorldPosition() : Transform().WorldPosition();
}

void PlayerWindowTab::KillFade()
{
    // Completes the fade instead of killing it, because a fade-out's completion callback is what
    // deactivates the page.
    _tabFadeAnim.Complete();
}

Engine::Task<void> PlayerWindowTab::ChangeState(bool isActive)
{
    KillFade();
    if (_parts.ActiveContainer)
        _parts.ActiveContainer->SetActive(isActive);
    if (_parts.DisabledContainer)
        _parts.DisabledContainer->SetActive(!isActive);
    Engine::CanvasGroup* fade = _parts.FadeGroup.Get();
    Engine::GameObject* content = _parts.TabContent.Get();
    if (!isActive)
    {
        if (!fade || _parts.TabFadeAnimDuration <= 0)
        {
            if (content)
                content->SetActive(false);
            co_return;
        }
        Engine::Ref<Engine::GameObject> page(content);
        _tabFadeAnim = Engine::UiTweens::DoFade(*fade, 0, _parts.TabFadeAnimDuration)
                           .OnComplete(
                               [page]
                               {
                                   if (page)
                                       page->SetActive(false);
                               });
        co_return;
    }
    Engine::Ref<PlayerWindowTab> self(this);
    std::vector<Engine::Task<void>> updates;
    for (const auto& item : _tabItems)
        if (item)
            updates.push_back(item->UpdateItem());
    // The page is revealed after the slots have refreshed, so it does not open on old items. The
    // tab may be destroyed during this wait, hence the check on self.
    co_await Engine::WhenAll(std::move(updates));
    if (!self)
        co_return;
    // A fade still running is finished here, before SetActive(true); otherwise its completion
    // callback could deactivate the page just shown.
    KillFade();
    if (content)
        content->SetActive(true);
    if (fade)
    {
        fade->SetAlpha(0);
        if (_parts.TabFadeAnimDuration <= 0)
            fade->SetAlpha(1);
        else
            _tabFadeAnim = Engine::UiTweens::DoFade(*fade, 1, _parts.TabFadeAnimDuration);
    }
}

} // namespace Cindervault::UI
