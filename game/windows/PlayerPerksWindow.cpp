/*
 * Drives a set of perk cards between showing the hero's saved slots and showing offers to pick
 * from. Saved records or offers go through Setup, which picks a face with PlayerPerksWindowState
 * and fills in the card; taps go back through that state and, once confirmed, to the perks
 * manager. Card flips are coroutines that nobody waits for, so each carries the value _showRun had
 * when it started and gives up its work on the card's face once the counter has moved on. SetParts
 * and Inject both have to run before Show, because the cards and services are used without further
 * setup.
 */
#include "game/windows/PlayerPerksWindow.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/data/PlayerPerksConfigStorage.h"
#include "game/data/libraries/IconsLibrary.h"
#include "game/foundation/StringExtensions.h"
#include "game/player/perks/PlayerPerksManager.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/save/ProfileSaveData.h"
#include "game/ui/ClickBinding.h"
#include "game/ui/LocalizedFormat.h"
#include "game/ui/UIManager.h"
#include "game/ui/args/InfoPopupArgs.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Cindervault::UI
{

using GlobalEnums::PlayerPerkType;
using GlobalEnums::WindowType;

// The parts are stored first because the click handlers are bound to the buttons held in _parts.
// Each handler captures its card index by value, so it keeps its own number after the loop ends.
// Add and Replace lead to the same method: filling an open slot and changing a filled one differ
// only in the slot's record.
void PlayerPerksWindow::SetParts(Parts parts)
{
    _parts = std::move(parts);
    for (int i = 0; i < static_cast<int>(_parts.Perks.size()); ++i)
    {
        const ItemParts& item = _parts.Perks[i];
        BindClick(item.BtnAdd.Get(), *this,
                  [i](PlayerPerksWindow& window) { window.StartPerkReplacement(i); });
        BindClick(item.BtnReplace.Get(), *this,
                  [i](PlayerPerksWindow& window) { window.StartPerkReplacement(i); });
        BindClick(item.BtnSelection.Get(), *this, [i](PlayerPerksWindow& window) { window.OnItemClick(i); });
        BindClick(item.BtnInfo.Get(), *this, [i](PlayerPerksWindow& window) { window.OnInfoClick(i); });
    }
    // One entry per card, so a card index is also valid here. It stays None until Setup stores the
    // perk the card really shows, which the select and info taps read.
    _shownPerks.assign(_parts.Perks.size(), PlayerPerkType::None);
    BindClick(_parts.BtnChoose.Get(), *this, &PlayerPerksWindow::OnChooseBtnClick);
    BindClick(_parts.BtnBack.Get(), *this, &PlayerPerksWindow::OnBackBtnClick);
    BindClick(_parts.BtnClose.Get(), *this, &PlayerPerksWindow::OnCloseBtnClick);
}

// The services are kept as plain pointers and used without null checks, so this has to come before
// Show or any tap.
void PlayerPerksWindow::Inject(Engine::Container& container)
{
    _playerProfile = &container.Resolve<GameLogic::Player::PlayerProfile>();
    _perksManager = &container.Resolve<GameLogic::Player::PlayerPerksManager>();
    _localization = &container.Resolve<Storages::LocalizationConfigStorage>();
    _perksConfig = &container.Resolve<Storages::PlayerPerksConfigStorage>();
    _iconsLibrary = &container.Resolve<Libraries::IconsLibrary>();
    _uiManager = &container.Resolve<UIManager>();
}

// A percentage of 7.2 is shown as 8, while a plain value of 7.2 stays 7.2.
float PlayerPerksWindow::ShownPerkValue(float value, bool isPercent)
{
    return isPercent ? std::ceil(value) : value;
}

// With two saved slots and three cards this gives 2, and the third card is left as it was.
int PlayerPerksWindow::SetUpCount() const
{
    const auto& slots = _perksManager->PerkSaveData().AllPerks;
    // Only slots that have a card are set up: a card without a slot, or a slot without a card, would
    // otherwise show another slot's perk or reach past the cards.
    return static_cast<int>(std::min(slots.size(), _parts.Perks.size()));
}

// The cards are filled in before the base class shows the window, so it opens with current
// content. A count mismatch is only logged, and the slots that do have a card are still set up. A
// null slot is skipped and its card keeps the face it had.
Engine::Task<void> PlayerPerksWindow::Show(UIWindowArgsPtr args)
{
    const auto& slots = _perksManager->PerkSaveData().AllPerks;
    if (slots.size() != _parts.Perks.size())
        Engine::Log::Error("[PlayerPerksWindow] Perk saves and perk items count is not equal!");
    // Moving the counter on stops flips left from an earlier show from changing faces, and
    // finishing the state makes a window that was closed in the middle of a replacement open on
    // its slots again.
    ++_showRun;
    _state.Finish();
    for (int i = 0; i < SetUpCount(); ++i)
        if (slots[i])
            Setup(i, *slots[i], true);
    UpdateBottomButtons();
    SetSubtitle(SubtitleActivePerksKey);
    co_await UIWindow::Show(std::move(args));
}

// Reads the face from the scene objects rather than from a stored value, so it also reflects the
// temporary face shown before a transition. A missing or inactive face is passed over, and a card
// with none active counts as Hidden. An index outside the cards throws.
PerkCardFace PlayerPerksWindow::FaceOf(int itemIndex) const
{
    const ItemParts& item = _parts.Perks.at(itemIndex);
    if (item.LockedFace && item.LockedFace->ActiveSelf())
        return PerkCardFace::Locked;
    if (item.UnlockedFace && item.UnlockedFace->ActiveSelf())
        return PerkCardFace::Unlocked;
    if (item.ActiveFace && item.ActiveFace->ActiveSelf())
        return PerkCardFace::Active;
    return PerkCardFace::Hidden;
}

// At most one face ends up active. Hidden matches none of the three, so it switches them all off
// while the card's root stays as it is.
void PlayerPerksWindow::ShowFace(int itemIndex, PerkCardFace face)
{
    const ItemParts& item = _parts.Perks[itemIndex];
    if (item.LockedFace)
        item.LockedFace->SetActive(face == PerkCardFace::Locked);
    if (item.UnlockedFace)
        item.UnlockedFace->SetActive(face == PerkCardFace::Unlocked);
    if (item.ActiveFace)
        item.ActiveFace->SetActive(face == PerkCardFace::Active);
}

// Puts a record on a card at once, without animation, and then, if allowed, steps back to the
// earlier face and starts a flip to the new one. Show allows this; FlipTo does not, because it is
// already turning the card and a second animation would compete for the same scale.
void PlayerPerksWindow::Setup(int itemIndex, const SaveLoadLogic::PlayerPerkSaveItem& record,
                              bool isTransitionAllowed)
{
    const ItemParts& item = _parts.Perks[itemIndex];
    if (item.Root)
    {
        // A flip still running from an earlier show ends here, so no card is left on its edge.
        Engine::TweenManager::Current().KillTarget(&item.Root->Transform());
        item.Root->Transform().SetLocalScale({1, 1});
    }
    const int level = _playerProfile->Level();
    const PerkCardFace face = PlayerPerksWindowState::FaceFor(record, level);
    // Stored for every face, so an empty slot or a missing offer leaves None here and not the perk
    // shown before.
    _shownPerks[itemIndex] = record.PerkType;
    if (item.LockLevelText)
        item.LockLevelText->SetText(std::to_string(record.UnlockLevel));
    if (item.BtnAdd)
        item.BtnAdd->SetInteractable(face == PerkCardFace::Unlocked);
    if (face == PerkCardFace::Active)
    {
        // If the library has no sprite for the perk, the image keeps the one it had.
        if (item.PerkImage)
            if (auto sprite = _iconsLibrary->PerksImages.Get(GlobalEnums::ToString(record.PerkType)))
                item.PerkImage->SetSprite(*sprite);
        if (item.PerkName)
            item.PerkName->SetText(_localization->GetTextByEnum(record.PerkType));
        // Offers and saved perks share the filled face but take different taps: an offer can be
        // selected and hides Replace, a saved perk cannot be selected and shows Replace. Replace
        // stays disabled below the slot's level, for example for a perk in a level 10 slot while
        // the hero is level 8.
        const bool isOffer = PlayerPerksWindowState::IsOffer(record);
        if (item.BtnSelection)
            item.BtnSelection->SetInteractable(isOffer);
        if (item.Selection)
            item.Selection->SetActive(false);
        if (item.BtnReplace)
        {
            item.BtnReplace->Object().SetActive(!isOffer);
            item.BtnReplace->SetInteractable(PlayerPerksWindowState::CanReplace(record, level));
        }
    }
    ShowFace(itemIndex, face);
    // Only an open or a filled slot has an earlier face to turn from: open comes from locked,
    // filled comes from open.
    if (isTransitionAllowed && record.IsNeedShowTransition &&
        (face == PerkCardFace::Unlocked || face == PerkCardFace::Active))
    {
        const PerkCardFace from =
            face == PerkCardFace::Unlocked ? PerkCardFace::Locked : PerkCardFace::Unlocked;
        ShowFace(itemIndex, from);
        // The open face is only on show until the flip here, so its Add button must not start a
        // replacement meanwhile.
        if (from == PerkCardFace::Unlocked && item.BtnAdd)
            item.BtnAdd->SetInteractable(false);
        // The opened slot flips once: the flag goes with the next save of the profile.
        if (face == PerkCardFace::Unlocked)
            const_cast<SaveLoadLogic::PlayerPerkSaveItem&>(record).IsNeedShowTransition = false;
        Engine::Forget(PlayTransition(itemIndex, from, face, _showRun));
    }
}

// Waits before turning, so the cards go one after another once the window is up: card 0 starts
// after 0.5 s, card 2 after 0.7 s, and each half of the flip takes 0.3 s.
Engine::Task<void> PlayerPerksWindow::PlayTransition(int itemIndex, PerkCardFace from, PerkCardFace to,
                                                     std::uint64_t show)
{
    // The window can be destroyed during a wait, so it is reached through this reference and
    // tested again before it is used.
    Engine::Ref<PlayerPerksWindow> self(this);
    co_await Engine::Delay(PlayerPerksWindowState::TransitionDelay(itemIndex));
    if (!self || self->_showRun != show)
        co_return;
    // The card turns on its upright axis: it narrows to an edge, shows its new face, and widens again.
    Engine::Ref<Engine::GameObject> card = self->_parts.Perks[itemIndex].Root;
    if (card)
    {
        card->Transform().SetLocalScale({1, 1});
        co_await Engine::UiTweens::DoScale(card->Transform(), Engine::Vec2{0, 1},
                                           PlayerPerksWindowState::FlipTime);
    }
    else
        co_await Engine::Delay(PlayerPerksWindowState::FlipTime);
    // Half way through the flip the card turns to its new face, unless the window moved on since.
    const bool isCurrent = self && self->_showRun == show && self->FaceOf(itemIndex) == from;
    if (isCurrent)
    {
        self->ShowFace(itemIndex, to);
        if (to == PerkCardFace::Active && self->_parts.Perks[itemIndex].BtnAdd)
            self->_parts.Perks[itemIndex].BtnAdd->SetInteractable(true);
    }
    if (card)
        co_await Engine::UiTweens::DoScale(card->Transform(), Engine::Vec2{1, 1},
                                           PlayerPerksWindowState::FlipTime);
}

// Turns every card to an offer, including cards of other slots; the state remembers which slot the
// choice is for. Raising the counter cancels flips still under way. With two offers and three
// cards, the last gets a None record and turns to the hidden face.
void PlayerPerksWindow::StartPerkReplacement(int itemIndex)
{
    _state.StartReplacement(itemIndex);
    const std::uint64_t run = ++_showRun;
    const auto& offers = _perksManager->RandomPerks();
    for (int i = 0; i < static_cast<int>(_parts.Perks.size()); ++i)
        Engine::Forget(FlipTo(i,
                              PlayerPerksWindowState::OfferRecord(
                                  i < static_cast<int>(offers.size()) ? offers[i] : PlayerPerkType::None),
                              run));
    UpdateBottomButtons();
    SetSubtitle(SubtitleSelectPerkKey);
}

// Serves both Back and a confirmed choice. The slots are read from the save data here, so after a
// choice the cards turn to the updated records. Buttons and subtitle change at once, while the
// cards follow one by one.
void PlayerPerksWindow::FinishPerkReplacement()
{
    _state.Finish();
    const std::uint64_t run = ++_showRun;
    UpdateBottomButtons();
    SetSubtitle(SubtitleActivePerksKey);
    const auto& slots = _perksManager->PerkSaveData().AllPerks;
    for (int i = 0; i < SetUpCount(); ++i)
        if (slots[i])
            Engine::Forget(FlipTo(i, *slots[i], run));
}

// The record is taken by value because the coroutine can outlive the call: StartPerkReplacement
// passes a temporary. Card 2 waits 0.2 s, changes its face at about 0.5 s and is wide again at
// about 0.8 s.
Engine::Task<void> PlayerPerksWindow::FlipTo(int itemIndex, SaveLoadLogic::PlayerPerkSaveItem record,
                                             std::uint64_t run)
{
    Engine::Ref<PlayerPerksWindow> self(this);
    // One card after another, left to right.
    if (itemIndex > 0)
        co_await Engine::Delay(static_cast<float>(itemIndex) * PlayerPerksWindowState::FlipStagger);
    if (!self || self->_showRun != run)
        co_return;
    Engine::Ref<Engine::GameObject> card = self->_parts.Perks[itemIndex].Root;
    if (card)
    {
        // Ends a scale animation that is still running, so that two do not pull at the same card.
        Engine::TweenManager::Current().KillTarget(&card->Transform());
        card->Transform().SetLocalScale({1, 1});
        co_await Engine::UiTweens::DoScale(card->Transform(), Engine::Vec2{0, 1},
                                           PlayerPerksWindowState::FlipTime);
    }
    else
        co_await Engine::Delay(PlayerPerksWindowState::FlipTime);
    // A later flip, a choice or a new show has taken the card over: it sets the card up itself.
    if (!self || self->_showRun != run)
        co_return;
    self->Setup(itemIndex, record, false);
    // The first offer is chosen for the player as soon as it turns, so one tap on Choose takes it.
    if (itemIndex == 0 && self->_state.IsReplacing() && PlayerPerksWindowState::IsOffer(record) &&
        record.PerkType != PlayerPerkType::None)
        self->OnItemClick(0);
    if (!card)
        co_return;
    // Setup put the card back to full width, so it is returned to its edge before it widens;
    // otherwise the new face would appear at full size with no second half of the flip.
    card->Transform().SetLocalScale({0, 1});
    co_await Engine::UiTweens::DoScale(card->Transform(), Engine::Vec2{1, 1},
                                       PlayerPerksWindowState::FlipTime);
}

// Clears every highlight before lighting the tapped card, so at most one is lit. Tapping the
// selected offer again leaves none lit and brings Back in place of Choose.
void PlayerPerksWindow::OnItemClick(int itemIndex)
{
    // After Back or Choose, offers stay tappable until their flip reaches them; those taps end
    // here.
    if (!_state.IsReplacing())
        return;
    for (const ItemParts& item : _parts.Perks)
        if (item.Selection)
            item.Selection->SetActive(false);
    if (_state.Select(_shownPerks[itemIndex]) && _parts.Perks[itemIndex].Selection)
        _parts.Perks[itemIndex].Selection->SetActive(true);
    UpdateBottomButtons();
}

// Works for saved perks and offers alike, since it goes by the perk the card shows now. A perk
// without a config is logged and opens no popup.
void PlayerPerksWindow::OnInfoClick(int itemIndex)
{
    const PlayerPerkType type = _shownPerks[itemIndex];
    const auto* config = _perksConfig->GetPerkConfig(type);
    if (!config)
    {
        Engine::Log::Error("No such perk config {}", GlobalEnums::ToString(type));
        return;
    }
    const float value = ShownPerkValue(config->perk_value, config->is_percent_value);
    const std::string description = LocalizedFormat::Format(
        _localization->GetText(Utils::StringExtensions::ConvertToString(type) + "_info"), value);
    Engine::Forget(_uiManager->ShowWindow(
        WindowType::InfoPopup,
        std::make_shared<InfoPopupArgs>(description, _localization->GetTextByEnum(type)), true));
}

void PlayerPerksWindow::OnChooseBtnClick()
{
    // A second tap finds the choice made and the window back on its slots: nothing is chosen twice.
    if (!_state.IsChooseShown())
        return;
    // Both values are copied out first, because Finish resets them to 0 and None. The manager has
    // to store the perk before FinishPerkReplacement reads the slots, or the cards would turn back
    // to the old one.
    const int index = _state.ReplaceItemIndex();
    const PlayerPerkType perk = _state.ReplaceToPerk();
    _state.Finish();
    _perksManager->ChoosePerk(index, perk);
    FinishPerkReplacement();
}

// Nothing is passed to the manager, so the saved perks stay as they were and the cards turn back
// to them.
void PlayerPerksWindow::OnBackBtnClick()
{
    FinishPerkReplacement();
}

namespace
{

// The hero's sheet comes back once the perks have gone.
Engine::Task<void> CloseToThePlayerWindow(UIManager* manager)
{
    co_await manager->HideWindow(WindowType::PlayerPerksWindow);
    Engine::Forget(manager->ShowWindow(WindowType::PlayerWindow, nullptr, true));
}

} // namespace

void PlayerPerksWindow::OnCloseBtnClick()
{
    Engine::Forget(CloseToThePlayerWindow(_uiManager));
}

// Has to be called after each change of the state. Exactly one of the three shows: the hint
// outside a replacement, Back while no offer is selected, Choose once one is. Close is not
// touched.
void PlayerPerksWindow::UpdateBottomButtons()
{
    if (_parts.InfoContainer)
        _parts.InfoContainer->SetActive(_state.IsInfoShown());
    if (_parts.BtnChoose)
        _parts.BtnChoose->Object().SetActive(_state.IsChooseShown());
    if (_parts.BtnBack)
        _parts.BtnBack->Object().SetActive(_state.IsBackShown());
}

void PlayerPerksWindow::SetSubtitle(const char* key)
{
    if (_parts.SubtitleText)
        _parts.SubtitleText->SetText(_localization->GetText(key));
}

} // namespace Cindervault::UI
