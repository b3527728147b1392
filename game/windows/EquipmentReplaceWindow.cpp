/*
 * Offers the choice when a new card needs slots that other cards hold. ShowWith checks the args,
 * picks a case and fills the container that fits it, which stays in _curContainer; the move and
 * discard buttons both go through Replace, which hands the work to that container and then hides
 * the window. Inject has to run before ShowWith, because the storages it resolves are used without
 * a null check. Closing goes straight to HideWindow and touches no card.
 */
#include "game/windows/EquipmentReplaceWindow.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/battle/cards/CardBase.h"
#include "game/data/CardsConfigStorage.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/foundation/modules/AudioModule.h"
#include "game/ui/ClickBinding.h"
#include "game/ui/UIManager.h"

namespace Cindervault::UI
{

using CaseType = EquipmentReplaceWindowCaseType;
using GlobalEnums::CardType;

void EquipmentReplaceWindow::SetParts(Parts parts)
{
    _parts = std::move(parts);
    // The buttons are read from _parts, since parts has been moved from by now.
    BindClick(_parts.CloseBtn.Get(), *this, &EquipmentReplaceWindow::OnCloseBtnClick);
    BindClick(_parts.MoveToBackpackBtn.Get(), *this, &EquipmentReplaceWindow::OnMoveToBackpackBtnClick);
    BindClick(_parts.DiscardBtn.Get(), *this, &EquipmentReplaceWindow::OnDiscardBtnClick);
}

void EquipmentReplaceWindow::Inject(Engine::Container& container)
{
    _uiManager = &container.Resolve<UIManager>();
    _localization = &container.Resolve<Storages::LocalizationConfigStorage>();
    _cardsConfig = &container.Resolve<Storages::CardsConfigStorage>();
    // The equip sound is a nicety: a game without its audio still equips.
    _audioModule = container.TryResolve<Utils::Modules::AudioModule>();
}

// Two-item cases need a weapon and more than one blocking card; a null card, armour or a single
// blocker gives OneItem. With two blockers, a one-handed weapon gives TwoItemsSelectable, because
// one of them goes and the player picks which. Another hand type, or a missing row, gives
// TwoItems.
CaseType EquipmentReplaceWindow::GetCaseType(const EquipmentReplaceWindowArgs& args,
                                             const Storages::CardsConfigStorage& cardsConfig)
{
    const GameLogic::Player::ICard* card = args.ReplacementCard;
    if (!card || card->GetCardType() != CardType::Weapon || args.BlockingCards.size() <= 1)
        return CaseType::OneItem;
    const auto* row =
        cardsConfig.GetCardConfig<Storages::Datas::CardWeaponConfigData>(CardType::Weapon, card->GetCardId());
    return row && row->hand_type == GlobalEnums::CardHandType::OneHanded ? CaseType::TwoItemsSelectable
                                                                         : CaseType::TwoItems;
}

Engine::Task<void> EquipmentReplaceWindow::ShowWith(const EquipmentReplaceWindowArgs& args)
{
    // Replace needs a CardBase later, so another kind of ICard is turned away here; the cast also
    // yields null for a null card. The one-item case reads front(), hence the check for an empty
    // list.
    if (!dynamic_cast<GameLogic::Cards::CardBase*>(args.ReplacementCard) || args.BlockingCards.empty())
    {
        Engine::Log::Error("Wrong EquipmentReplaceWindowArgs!");
        co_return;
    }
    // The last replacement left this true; without the reset a window shown again would ignore its
    // buttons.
    _isDone = false;
    _caseType = GetCaseType(args, *_cardsConfig);
    auto* one = _parts.OneItemContainer.Get();
    auto* two = _parts.TwoItemsContainer.Get();
    // Both containers are hidden first, so one left over from an earlier show with another case
    // does not stay visible.
    if (one)
        one->Object().SetActive(false);
    if (two)
        two->Object().SetActive(false);
    // Cleared so that a setup that fails below leaves Replace with nothing to act on.
    _curContainer = nullptr;
    if (_caseType == CaseType::OneItem && one)
    {
        one->Initialize(args.BlockingCards.front());
        _curContainer = one;
        one->Object().SetActive(true);
    }
    else if (_caseType != CaseType::OneItem && two &&
             two->Initialize(args.BlockingCards, _caseType == CaseType::TwoItemsSelectable))
    {
        _curContainer = two;
        two->Object().SetActive(true);
    }
    if (!_curContainer)
    {
        Engine::Log::Error("Wrong EquipmentReplaceWindowArgs!");
        co_return;
    }
    SetCaseText(_parts.TitleText, _parts.TitleByCase);
    SetCaseText(_parts.InfoText, _parts.InfoByCase);
    co_await ShowBase();
}

void EquipmentReplaceWindow::SetCaseText(const Engine::Ref<Engine::Text>& text,
                                         const std::map<EquipmentReplaceWindowCaseType, std::string>& keys)
{
    if (!text)
        return;
    // A case without a key leaves the text as it was.
    if (const auto key = keys.find(_caseType); key != keys.end())
        text->SetText(_localization->GetText(key->second));
}

void EquipmentReplaceWindow::Replace(bool isMoveToBackpack)
{
    const auto& args = CurrentArgs();
    if (_isDone || !args || !_curContainer)
        return;
    // Set before any work, so a second tap or a callback that leads back here returns at the guard
    // above.
    _isDone = true;
    auto* card = dynamic_cast<GameLogic::Cards::CardBase*>(args->ReplacementCard);
    const bool isReplaced =
        card && (isMoveToBackpack ? _curContainer->OnMoveToBackPack(*card, args->HandArrangement)
                                  : _curContainer->OnDiscard(*card, args->HandArrangement));
    // The callback runs after a refusal too, and the window hides in both cases.
    if (args->WindowCloseCallback)
        args->WindowCloseCallback();
    // A refusal has changed nothing, so nothing was put on.
    if (isReplaced && _audioModule)
        _audioModule->Play(Utils::Modules::AudioTypeSound::Equip);
    Engine::Forget(_uiManager->HideWindow(WindowType));
}

void EquipmentReplaceWindow::OnMoveToBackpackBtnClick()
{
    Replace(true);
}

void EquipmentReplaceWindow::OnDiscardBtnClick()
{
    Replace(false);
}

void EquipmentReplaceWindow::OnCloseBtnClick()
{
    Engine::Forget(_uiManager->HideWindow(WindowType));
}

} // namespace Cindervault::UI
