#pragma once

#include "game/battle/cards/CardBase.h"

namespace Engine
{
class Prefs;
}

namespace Cindervault::Libraries
{
class NpcImagesLibrary;
}

namespace Cindervault::UI
{
class UIManager;
}

namespace Cindervault::GameLogic::Cards
{

class INpcDialogueReplyHandler;

// A character met in a room, such as a merchant: once it has appeared it speaks, with its first-meeting
// dialogue the first time the player ever meets it and a greeting on every later meeting.
class CardNpc : public CardBase
{
public:
    using CardBase::CardBase;

    void Inject(Engine::Container& container) override;
    Engine::Task<void> Initialize(int cardId, ICardDropZone* initialDropZone) override;
    // The appearance, then the meeting dialogue; completes once the dialogue window has shown.
    Engine::Task<void> PlayAnimationIn(CardAnimationType animationType) override;
    void OnLanguageChange() override;

    const Storages::Datas::CardNpcConfigData* NpcConfig() const;
    // The dialogue group of this meeting; marks the character met on a first meeting.
    int ChooseMeetingDialogue();

private:
    void WriteNpcTexts();
    Engine::Task<void> ShowMeetingDialogue();

    Libraries::NpcImagesLibrary* _npcImagesLibrary = nullptr;
    UI::UIManager* _uiManager = nullptr;
    Engine::Prefs* _prefs = nullptr;
    INpcDialogueReplyHandler* _replyHandler = nullptr;
};

} // namespace Cindervault::GameLogic::Cards
