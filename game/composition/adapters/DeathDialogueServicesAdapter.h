/*
 * Gives the death dialogue one narrow interface over several game services. Calls go straight
 * through to the window manager, while replies and table cards are first translated into the types
 * the dialogue knows. The window calls are started without waiting, so control returns to the
 * caller before the window has finished showing or hiding. The table and the window manager are
 * required; ads and messages may be absent.
 */
#pragma once

#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "game/battle/monsters/CardMonster.h"
#include "game/battle/zones/DropZoneTableController.h"
#include "game/composition/adapters/UltimateTableAdapter.h"
#include "game/data/DialogueDatas.h"
#include "game/foundation/modules/AdsModule.h"
#include "game/foundation/modules/IFloatingMessageService.h"
#include "game/foundation/modules/RewardedAd.h"
#include "game/player/vitals/IDeathDialogueServices.h"
#include "game/ui/UIManager.h"
#include "game/ui/args/DialogueWindowArgs.h"

#include <memory>

namespace Cindervault::Composition
{

// The hero's death dialogue over the room's table, the window manager, the ads and the floating messages.
class DeathDialogueServicesAdapter : public GameLogic::Player::IDeathDialogueServices
{
public:
    // Resolve is for services this class can't work without, TryResolve for those that may be
    // unbound, which leaves a null pointer that the methods below have to allow for.
    explicit DeathDialogueServicesAdapter(Engine::Container& container)
        : _table(container.Resolve<GameLogic::DropZoneTableController>()),
          _ui(container.Resolve<UI::UIManager>()), _ads(container.TryResolve<Utils::Modules::AdsModule>()),
          _messages(container.TryResolve<Utils::Modules::IFloatingMessageService>())
    {
    }

    void ShowDialogueWindow(int dialogueGroupId, ReplyAction replyAction) override
    {
        UI::DialogueWindowArgs::ReplyAction reply;
        // The callback is copied into the wrapper because the reply comes after this call has
        // returned. An empty callback leaves the wrapper empty too, so the window never gets a
        // wrapper that would call nothing.
        if (replyAction)
            reply = [replyAction](const Storages::Datas::DialogueReplyData& data)
            {
                // Only some replies carry an action key. A reply of another type still reaches the
                // callback, with nullopt, so the dialogue learns of every choice made.
                const auto* keyed = dynamic_cast<const Storages::Datas::DialogueReplyActionKey*>(&data);
                replyAction(keyed ? std::optional<std::string>(keyed->action_key) : std::nullopt);
            };
        Engine::Forget(
            _ui.ShowWindow(GlobalEnums::WindowType::DialogueWindow,
                           std::make_shared<UI::DialogueWindowArgs>(dialogueGroupId, std::move(reply))));
    }

    void HideDialogueWindow() override
    {
        Engine::Forget(_ui.HideWindow(GlobalEnums::WindowType::DialogueWindow));
    }

    void ChangeBlockerState(bool isShow) override { _ui.ChangeBlockerState(isShow); }

    void ShowRewardedAd(std::function<void(bool isSuccess)> onAdShown) override
    {
        // The pointer may be null here; the helper takes it as it is, together with the callback
        // that receives the outcome.
        Utils::Modules::ShowRewardedAdOrFail(_ads, std::move(onAdShown));
    }

    void ShowFloatingMessage(const std::string& message) override
    {
        if (_messages)
            _messages->ShowFloatingMessage(message);
    }

    TableCardKind GetTableCardKind() override
    {
        // The two enums share a name but are separate types, so each value is mapped by hand. The
        // adapter is a temporary that only refers to the table, which keeps the rule for reading a
        // card's kind in one place.
        switch (UltimateTableAdapter(_table).CurrentCardKind())
        {
        case GameLogic::Player::TableCardKind::None:
            return TableCardKind::None;
        case GameLogic::Player::TableCardKind::Monster:
            return TableCardKind::Monster;
        case GameLogic::Player::TableCardKind::Boss:
            return TableCardKind::Boss;
        default:
            return TableCardKind::Other;
        }
    }

    void HandlePlayerRunAway() override
    {
        // An empty table or a card of another class gives null and nothing happens. The type is
        // checked as well, so a CardMonster whose type is Boss doesn't react to the hero running
        // away.
        auto* monster = dynamic_cast<GameLogic::CardMonster*>(_table.CurrentCard());
        if (monster && monster->CardType == GlobalEnums::CardType::Monster)
            Engine::Forget(monster->HandlePlayerRunAway());
    }

private:
    GameLogic::DropZoneTableController& _table;
    UI::UIManager& _ui;
    Utils::Modules::AdsModule* _ads;
    Utils::Modules::IFloatingMessageService* _messages;
};

} // namespace Cindervault::Composition
