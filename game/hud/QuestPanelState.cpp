/*
 * Fills one banner look from a quest and passes its close click on. The container supplies the
 * localization, Initialize turns the quest's text keys into words, and OnShow readies the button.
 */
#include "game/hud/QuestPanelState.h"

#include "engine/di/Container.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/player/quests/QuestBase.h"
#include "game/ui/ClickBinding.h"

namespace Cindervault::UI
{

void QuestPanelState::SetStateParts(Parts parts)
{
    _state = std::move(parts);
    // Bound through _state because parts has been moved from by now.
    BindClick(_state.CloseButton.Get(), *this, &QuestPanelState::OnCloseBtnClick);
}

void QuestPanelState::Inject(Engine::Container& container)
{
    _localization = &container.Resolve<Storages::LocalizationConfigStorage>();
}

void QuestPanelState::Initialize(const GameLogic::Player::QuestBase& quest)
{
    const auto* data = quest.QuestData();
    // Without quest data or localization the text becomes empty, so the words of an earlier quest
    // do not stay.
    if (auto* title = _state.TitleText.Get())
        title->SetText(data && _localization ? _localization->GetText(data->title_key) : std::string());
    if (auto* desc = _state.DescText.Get())
        desc->SetText(data && _localization ? _localization->GetText(data->desc_key) : std::string());
}

void QuestPanelState::OnShow()
{
    // Unlocks the button at each show, in case it was left locked before.
    if (auto* close = _state.CloseButton.Get())
        close->SetInteractable(true);
}

} // namespace Cindervault::UI
