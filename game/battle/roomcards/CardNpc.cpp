/*
 * Presents a character card and opens its dialogue once the card has appeared. Initialize fills in
 * the picture and texts and gives the reply handler its row, card and zone; PlayAnimationIn then
 * plays the entrance and goes on to ShowMeetingDialogue. That waits for a free screen, picks a
 * dialogue group from the saved list of met characters and opens the window, whose replies go to
 * the handler. Initialize must therefore be done before the entrance is played.
 */
#include "game/battle/roomcards/CardNpc.h"

#include "engine/async/Awaiters.h"
#include "engine/di/Container.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/cards/CardImage.h"
#include "game/battle/roomcards/INpcDialogueReplyHandler.h"
#include "game/data/CardsConfigStorage.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/data/libraries/NpcImagesLibrary.h"
#include "game/foundation/PlayerPrefsExtensions.h"
#include "game/foundation/PrefsNames.h"
#include "game/foundation/RandomizationExtensions.h"
#include "game/ui/UIManager.h"
#include "game/ui/args/DialogueWindowArgs.h"

#include <algorithm>

namespace Cindervault::GameLogic::Cards
{

using Utils::PlayerPrefsExtensions;

void CardNpc::Inject(Engine::Container& container)
{
    CardBase::Inject(container);
    _npcImagesLibrary = container.TryResolve<Libraries::NpcImagesLibrary>();
    _uiManager = container.TryResolve<UI::UIManager>();
    _prefs = container.TryResolve<Engine::Prefs>();
    _replyHandler = container.TryResolve<INpcDialogueReplyHandler>();
}

const Storages::Datas::CardNpcConfigData* CardNpc::NpcConfig() const
{
    return dynamic_cast<const Storages::Datas::CardNpcConfigData*>(CardConfigData());
}

Engine::Task<void> CardNpc::Initialize(int cardId, ICardDropZone* initialDropZone)
{
    co_await CardBase::Initialize(cardId, initialDropZone);
    const Storages::Datas::CardNpcConfigData* config = NpcConfig();
    if (!config)
        co_return;
    if (_npcImagesLibrary && GetWidgets().CardImage)
        if (auto sprite = _npcImagesLibrary->GetNpcCardImage(config->image_key))
            CardImage::Show(*GetWidgets().CardImage, *sprite);
    WriteNpcTexts();
    if (_replyHandler)
        _replyHandler->Initialize(*config, *this, initialDropZone);
}

void CardNpc::WriteNpcTexts()
{
    const Storages::Datas::CardNpcConfigData* config = NpcConfig();
    if (!config || !Localization)
        return;
    if (Engine::Text* title = GetWidgets().CardTitle)
        title->SetText(Localization->GetText(config->name_key));
    // The description key is built from the name key: a name_key of "guard" reads "guard_desc".
    if (Engine::Text* desc = GetWidgets().CardDesc)
        desc->SetText(Localization->GetText(config->name_key + "_desc"));
}

void CardNpc::OnLanguageChange()
{
    CardBase::OnLanguageChange();
    WriteNpcTexts();
}

Engine::Task<void> CardNpc::PlayAnimationIn(CardAnimationType animationType)
{
    const auto alive = LifetimeToken();
    co_await CardBase::PlayAnimationIn(animationType);
    if (alive.expired())
        co_return;
    // Awaited rather than started on the side, so the entrance task also covers the wait for a
    // free screen.
    co_await ShowMeetingDialogue();
}

// The list holds chain ids, not card ids, so cards sharing a chain count as one character. With
// {3, 5} saved, chain 5 gets a random greeting, while chain 7 gets the first-meeting dialogue and
// the list becomes {3, 5, 7}. A known character without greetings repeats the first-meeting
// dialogue and is not added twice. Without a row the result is -1.
int CardNpc::ChooseMeetingDialogue()
{
    const Storages::Datas::CardNpcConfigData* config = NpcConfig();
    if (!config)
        return -1;
    const char* key = Utils::PrefsNames::VisitedNPCsList;
    // Without prefs the list is empty, so every meeting counts as the first and nothing is saved.
    std::vector<int> visited =
        _prefs ? PlayerPrefsExtensions::LoadIntListPlayerPrefs(*_prefs, key) : std::vector<int>{};
    if (std::find(visited.begin(), visited.end(), config->chain_id) != visited.end() &&
        !config->greet_dialogue_ids.empty())
        return Utils::RandomizationExtensions::RandomValue(config->greet_dialogue_ids);
    if (_prefs && std::find(visited.begin(), visited.end(), config->chain_id) == visited.end())
    {
        visited.push_back(config->chain_id);
        PlayerPrefsExtensions::SaveToPlayerPrefs(*_prefs, visited, key);
    }
    return config->first_meet_dialogue_id;
}

Engine::Task<void> CardNpc::ShowMeetingDialogue()
{
    if (!NpcConfig() || !_uiManager)
        co_return;
    const auto alive = LifetimeToken();
    // A request made while another window is active would be dropped and leave the character standing on
    // the table without a word, so it waits until the screen is free.
    UI::UIManager* ui = _uiManager;
    // The condition captures the manager and not the card, because it may be polled after the card
    // is gone.
    co_await Engine::WaitWhile([ui] { return ui->IsUiWindowShowed(); });
    if (alive.expired() || !NpcConfig())
        co_return;
    // Chosen only after the wait, because choosing also saves the character as met; a card
    // destroyed while waiting leaves the list unchanged.
    const int group = ChooseMeetingDialogue();
    INpcDialogueReplyHandler* handler = _replyHandler;
    UI::DialogueWindowArgs::ReplyAction reply;
    // Holds the handler alone, so a reply does not need the card to be still there.
    if (handler)
        reply = [handler](const Storages::Datas::DialogueReplyData& data)
        { handler->HandleDialogueReply(data); };
    co_await _uiManager->ShowWindow(
        GlobalEnums::WindowType::DialogueWindow,
        std::make_shared<UI::DialogueWindowArgs>(group, std::move(reply), std::string()), false, false);
}

} // namespace Cindervault::GameLogic::Cards
