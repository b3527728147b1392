/*
 * Carries out the replies of a character's dialogue: opening a shop or leaving.
 * HandleDialogueReply starts the bound actions as detached tasks and then, without waiting for
 * them, moves the dialogue on or closes it. OpenShopFlow depends on that close, as it waits until
 * no window is active; a reply that opens the shop therefore has to end the dialogue too. Both
 * actions take the card off the table through HideCard.
 */
#include "game/dungeon/DialogueReplyHandlerNpcMerchant.h"

#include "engine/async/Awaiters.h"
#include "engine/async/Scheduler.h"
#include "engine/di/Container.h"
#include "game/battle/IRoomPassage.h"
#include "game/battle/cards/CardAnimationType.h"
#include "game/battle/cards/CardsPoolManager.h"
#include "game/battle/roomcards/CardNpc.h"
#include "game/data/CardConfigDatas.h"
#include "game/data/DialogueDatas.h"
#include "game/dungeon/RoomCardRemoval.h"
#include "game/ui/IDialogueWindow.h"
#include "game/ui/UIManager.h"
#include "game/ui/args/NpcMerchantShopWindowArgs.h"

namespace Cindervault::Dungeon
{

namespace Datas = Storages::Datas;
using GlobalEnums::WindowType;

DialogueReplyHandlerNpcMerchant::DialogueReplyHandlerNpcMerchant()
    : DialogueReplyHandlerNpcMerchant(SceneValues{})
{
}

DialogueReplyHandlerNpcMerchant::DialogueReplyHandlerNpcMerchant(SceneValues values)
    : _values(std::move(values))
{
}

void DialogueReplyHandlerNpcMerchant::Inject(Engine::Container& container)
{
    _ui = container.TryResolve<UI::UIManager>();
    _pool = container.TryResolve<GameLogic::Cards::CardsPoolManager>();
    _rooms = container.TryResolve<GameLogic::IRoomPassage>();
}

void DialogueReplyHandlerNpcMerchant::Initialize(const Datas::CardNpcConfigData& config,
                                                 GameLogic::Cards::CardNpc& npc,
                                                 GameLogic::Cards::ICardDropZone* /*initialDropZone*/)
{
    _card = Engine::Ref<GameLogic::Cards::CardBase>(&npc);
    _sellerId = config.seller_id;
}

void DialogueReplyHandlerNpcMerchant::HandleDialogueReply(const Datas::DialogueReplyData& reply)
{
    const int nextGroup = reply.next_dialogue_group;
    if (const auto* action = dynamic_cast<const Datas::DialogueReplyActionKey*>(&reply))
        RunActions(action->action_key);
    // The actions have already run, so a missing UI costs only the step to the next dialogue.
    if (!_ui)
        return;
    if (nextGroup == Datas::DialogueReplyData::LastDialogue)
    {
        Engine::Forget(_ui->HideWindow(WindowType::DialogueWindow));
        return;
    }
    if (auto* dialogue = _ui->GetWindow<UI::IDialogueWindow>())
    {
        dialogue->SetupDialogues(nextGroup);
        Engine::Forget(dialogue->ProcessNextDialogue());
    }
}

void DialogueReplyHandlerNpcMerchant::RunActions(const std::string& actionKey)
{
    // An unbound key runs nothing, and the reply still leads on to its next group.
    const auto bound = _values.ActionsByKey.find(actionKey);
    if (bound == _values.ActionsByKey.end())
        return;
    for (Action action : bound->second)
        switch (action)
        {
        case Action::OpenShop:
            OnOpenShopReply();
            break;
        case Action::Leave:
            OnLeaveReply();
            break;
        }
}

void DialogueReplyHandlerNpcMerchant::OnOpenShopReply()
{
    // The card's exit and the wait for the shop run side by side; neither waits for the other.
    Engine::Forget(HideCard());
    Engine::Forget(OpenShopFlow());
}

Engine::Task<void> DialogueReplyHandlerNpcMerchant::OpenShopFlow()
{
    if (!_ui)
        co_return;
    // Copied before the wait, so an Initialize for another character meanwhile does not change
    // which shop opens.
    const int sellerId = _sellerId;
    // The dialogue is still closing: a request made while it is the active window would be dropped.
    UI::UIManager* ui = _ui;
    co_await Engine::WaitUntil([ui] { return !ui->IsAnyWindowActive(); });
    Engine::Forget(ui->ShowWindow(WindowType::NpcMerchantShopWindow,
                                  std::make_shared<UI::NpcMerchantShopWindowArgs>(sellerId)));
}

void DialogueReplyHandlerNpcMerchant::OnLeaveReply()
{
    Engine::Forget(HideCard());
    // The arrows are asked for at once, without waiting for the card to finish shrinking.
    if (_rooms)
        Engine::Forget(_rooms->ShowArrows(true, false));
}

Engine::Task<void> DialogueReplyHandlerNpcMerchant::HideCard()
{
    // The local Ref holds on to the card this exit began with, whatever Initialize sets later. It
    // is tested again after the animation, during which the card may have gone.
    Engine::Ref<GameLogic::Cards::CardBase> card = _card;
    if (!card)
        co_return;
    co_await card->PlayAnimationOut(GameLogic::Cards::CardAnimationType::Scale);
    if (card)
        RemoveCardFromItsZone(*card, _pool);
}

} // namespace Cindervault::Dungeon
