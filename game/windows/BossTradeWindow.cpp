/*
 * Runs a trade in which the player gives cards to a boss and the number given is reported back.
 * ShowWith swaps the screen's panels, clears the count, fills the widgets and hooks up the drop
 * zone, whose callback raises the count card by card. The OK button closes the window and passes
 * the count to the action carried by the arguments. Hide puts the panels back, so it must stay the
 * mirror of ShowWith.
 */
#include "game/windows/BossTradeWindow.h"

#include "engine/di/Container.h"
#include "game/battle/zones/DropZoneBossTrade.h"
#include "game/data/CardsConfigStorage.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/data/libraries/JunkImagesLibrary.h"
#include "game/ui/ClickBinding.h"
#include "game/ui/LocalizedFormat.h"
#include "game/ui/UIManager.h"

namespace Cindervault::UI
{

using GlobalEnums::PanelType;

void BossTradeWindow::SetParts(Parts parts)
{
    // Binding comes after the move because it reads the button from the stored parts.
    _parts = std::move(parts);
    BindClick(_parts.OkButton.Get(), *this, &BossTradeWindow::OnBtnOkClick);
}

void BossTradeWindow::Inject(Engine::Container& container)
{
    // The card table and the texts are required and used without a check. The image library and
    // the window manager are optional: each may be null and is tested before use.
    _cardsConfigStorage = &container.Resolve<Storages::CardsConfigStorage>();
    _localization = &container.Resolve<Storages::LocalizationConfigStorage>();
    _junkImagesLibrary = container.TryResolve<Libraries::JunkImagesLibrary>();
    _uiManager = container.TryResolve<UIManager>();
}

Engine::Task<void> BossTradeWindow::ShowWith(const BossTradeWindowArgs& args)
{
    if (_uiManager)
    {
        // Panel changes are started and not awaited, so the window does not wait for their
        // animations.
        Engine::Forget(_uiManager->HidePanel(PanelType::TopPlayerPanel));
        Engine::Forget(_uiManager->HidePanel(PanelType::BattleCardsPanel));
        Engine::Forget(_uiManager->ShowPanel(PanelType::BottomCardsPanel));
    }
    _bossTradeArgs = CurrentArgs();
    _currentGivenCards = 0;
    if (_parts.GratitudeText)
        _parts.GratitudeText->SetText(
            LocalizedFormat::Format(_localization->GetText(GratitudeTextKey), args.BossName()));
    if (_parts.GratitudeSlider)
    {
        // The upper end is at least 1, so a MaxCards of 0 gives the range 0 to 1 and not an empty
        // one.
        _parts.GratitudeSlider->SetRange(0, static_cast<float>(std::max(args.MaxCards(), 1)));
        _parts.GratitudeSlider->SetValueWithoutNotify(0);
    }
    // An unknown card has no row and leaves the key empty: no picture is loaded and the name is
    // cleared. A key such as "bone" looks up its name as "bone_title".
    const auto* row = _cardsConfigStorage->GetCardConfigById(args.CardType(), args.CardId());
    const std::string imageKey = row ? row->image_key : std::string();
    if (_junkImagesLibrary && _parts.TargetItemImage && !imageKey.empty())
        if (const auto sprite = co_await _junkImagesLibrary->GetCardImageById(imageKey))
            _parts.TargetItemImage->SetSprite(*sprite);
    if (_parts.TargetItemName)
        _parts.TargetItemName->SetText(imageKey.empty() ? std::string()
                                                        : _localization->GetText(imageKey + "_title"));
    if (_parts.BossTradeZone)
    {
        // The zone keeps this callback, so it holds a Ref that can be tested and not a bare
        // pointer; a drop after the window is gone then does nothing.
        Engine::Ref<BossTradeWindow> self(this);
        _parts.BossTradeZone->Setup(args.CardType(),
                                    [self]
                                    {
                                        if (self)
                                            self->OnCardDropped();
                                    });
    }
    co_await ShowBase();
}

void BossTradeWindow::OnCardDropped()
{
    ++_currentGivenCards;
    // The bar stops when full; the count goes on.
    if (_parts.GratitudeSlider)
        _parts.GratitudeSlider->SetValueWithoutNotify(static_cast<float>(_currentGivenCards));
}

void BossTradeWindow::OnBtnOkClick()
{
    // The count is copied before it is cleared, since the boss is told only after the window has
    // begun to close.
    const int given = _currentGivenCards;
    _currentGivenCards = 0;
    // The window stops being the active one before the boss answers, so the boss's result dialogue that the
    // answer opens is not refused as a window over this one.
    if (_uiManager)
        Engine::Forget(_uiManager->HideWindow(GlobalEnums::WindowType::BossTradeWindow));
    else
        Engine::Forget(Hide());
    // An action is optional; without one, OK only closes the window.
    if (_bossTradeArgs && _bossTradeArgs->ConfirmAction())
        _bossTradeArgs->ConfirmAction()(given);
}

Engine::Task<void> BossTradeWindow::Hide()
{
    if (_uiManager)
    {
        Engine::Forget(_uiManager->ShowPanel(PanelType::TopPlayerPanel));
        Engine::Forget(_uiManager->ShowPanel(PanelType::BattleCardsPanel));
        Engine::Forget(_uiManager->HidePanel(PanelType::BottomCardsPanel));
    }
    co_await UIWindow::Hide();
}

} // namespace Cindervault::UI
