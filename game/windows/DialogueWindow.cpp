/*
 * Plays a dialogue group row by row. ShowWith loads the rows, sets the speaker and, once the
 * window is shown, starts ProcessNextDialogue, which puts the row at the current index into the
 * phrase or the reply container and advances the index. A tap on a phrase comes back through a
 * stored callback as the next step; a transit row loads another group first. Running past the last
 * row closes the window, and Hide resets both containers.
 */
#include "game/windows/DialogueWindow.h"

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "game/data/DialogueConfigStorage.h"
#include "game/data/DialogueLocalizationConfigStorage.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/data/libraries/NpcImagesLibrary.h"
#include "game/ui/UIManager.h"

namespace Cindervault::UI
{

using namespace Storages::Datas;

void DialogueWindow::SetParts(Parts parts)
{
    _parts = std::move(parts);
}

void DialogueWindow::Inject(Engine::Container& container)
{
    _dialogueStorage = &container.Resolve<Storages::DialogueConfigStorage>();
    _dialogueLocalization = &container.Resolve<Storages::DialogueLocalizationConfigStorage>();
    _localization = &container.Resolve<Storages::LocalizationConfigStorage>();
    // These two are optional: without the manager Close hides the window directly, and without the
    // library the speaker gets no sprite.
    _uiManager = container.TryResolve<UIManager>();
    _npcImagesLibrary = container.TryResolve<Libraries::NpcImagesLibrary>();
}

Engine::Task<void> DialogueWindow::ShowWith(const DialogueWindowArgs& args)
{
    SetupDialogues(args.DialogueGroupId);
    // An empty group would open a window with nothing to tap through and no way out but a reply.
    if (_dialoguesList.empty())
    {
        Engine::Log::Error("[DialogueWindow] Dialogue group {} has no rows", args.DialogueGroupId);
        co_return;
    }
    const DialogueConfigData& first = _dialoguesList.front();
    // SetupSpeaker records the row's own keys, so CheckSpeaker sees no change when the first row
    // is processed and the override name stays.
    SetupSpeaker(first, args.SpeakerNameOverride);
    // The window animates in at its final size.
    if (dynamic_cast<const SimpleDialogueDetails*>(first.details.get()) && _parts.DialogueSimple)
        _parts.DialogueSimple->Object().SetActive(true);
    else if (dynamic_cast<const ReplyableDialogueDetails*>(first.details.get()) && _parts.DialogueReplyable)
        _parts.DialogueReplyable->Object().SetActive(true);

    co_await ShowBase();
    Engine::Forget(ProcessNextDialogue());
}

// Only replaces the rows and rewinds the index. Nothing changes on screen until
// ProcessNextDialogue is called.
void DialogueWindow::SetupDialogues(int dialogueGroupId)
{
    _dialoguesList.clear();
    _curDialogueIndex = 0;
    if (_dialogueStorage)
        _dialoguesList = _dialogueStorage->GetDialogues(dialogueGroupId);
}

void DialogueWindow::SetupSpeaker(const DialogueConfigData& row, const std::string& overrideKey)
{
    _currentSpeakerNameKey = row.speaker_name_key;
    _currentSpeakerImageKey = row.speaker_image_key;
    const bool hasImage = !row.speaker_image_key.empty();
    const bool hasName = !row.speaker_name_key.empty();
    if (_parts.SpeakerImage)
    {
        const auto picture = hasImage && _npcImagesLibrary
                                 ? _npcImagesLibrary->GetNpcFullSizeImage(row.speaker_image_key)
                                 : std::nullopt;
        if (picture)
            _parts.SpeakerImage->SetSprite(*picture);
        else
            _parts.SpeakerImage->ClearSprite();
        // Visibility follows the key, not the lookup: a key without a picture leaves the object
        // active with its sprite cleared.
        _parts.SpeakerImage->Object().SetActive(hasImage);
    }
    if (_parts.SpeakerName)
        _parts.SpeakerName->SetText(hasName ? _localization->GetText(row.speaker_name_key) : "");
    if (_parts.SpeakerNameParent)
        _parts.SpeakerNameParent->SetActive(hasName);
    // The override changes the name alone, and shows the plate even for a row that names nobody.
    // It lasts until a row with different keys arrives or another group is loaded by a transit.
    if (overrideKey.empty())
        return;
    if (_parts.SpeakerNameParent)
        _parts.SpeakerNameParent->SetActive(true);
    if (_parts.SpeakerName)
        _parts.SpeakerName->SetText(_localization->GetText(overrideKey));
}

void DialogueWindow::CheckSpeaker(const DialogueConfigData& row)
{
    if (row.speaker_name_key != _currentSpeakerNameKey || row.speaker_image_key != _currentSpeakerImageKey)
        SetupSpeaker(row, {});
}

// Leaves an unchanged container active, so one phrase after another just runs Activate again.
// Reply rows do not come through here, as they need a Deactivate even when the container stays the
// same.
void DialogueWindow::UseContainer(IDialogueContainer* container)
{
    if (_curContainer && _curContainer != container)
        _curContainer->Deactivate();
    _curContainer = container;
}

Engine::Task<void> DialogueWindow::ProcessNextDialogue()
{
    // The index names the next row to show. With two rows the first two calls show rows 0 and 1,
    // and the third closes the window.
    if (_curDialogueIndex >= _dialoguesList.size())
    {
        Close();
        co_return;
    }
    Engine::Ref<DialogueWindow> self(this);
    // A copy, so the row does not depend on the list, which SetupDialogues replaces.
    const DialogueConfigData row = _dialoguesList[_curDialogueIndex];
    CanvasGroup().SetInteractable(false);
    CheckSpeaker(row);

    const DialogueConfigDetails* details = row.details.get();
    if (const auto* simple = dynamic_cast<const SimpleDialogueDetails*>(details))
    {
        UseContainer(_parts.DialogueSimple.Get());
        if (_parts.DialogueSimple)
            _parts.DialogueSimple->Activate(_dialogueLocalization->GetText(simple->phrase_key),
                                            [self] { Engine::Forget(self->ProcessNextDialogue()); });
    }
    else if (const auto* transit = dynamic_cast<const TransitToNextDialogueDetails*>(details))
    {
        UseContainer(_parts.DialogueSimple.Get());
        if (_parts.DialogueSimple)
            _parts.DialogueSimple->Activate(_dialogueLocalization->GetText(transit->phrase_key),
                                            [self] { Engine::Forget(self->TransitToNextDialogueGroup()); });
    }
    else if (const auto* replyable = dynamic_cast<const ReplyableDialogueDetails*>(details))
    {
        // A reply row after a reply row shows only its own replies.
        if (_curContainer)
            _curContainer->Deactivate();
        _curContainer = _parts.DialogueReplyable.Get();
        if (_parts.DialogueReplyable)
        {
            _parts.DialogueReplyable->Object().SetActive(true);
            DialogueWindowArgs::ReplyAction action;
            // The action is copied into each reply's callback. Picking a reply does not advance
            // the dialogue here; what follows is up to that action, and without one the tap does
            // nothing.
            if (CurrentArgs())
                action = CurrentArgs()->DialogueReplyAction;
            for (const auto& reply : replyable->replies)
                if (reply && !reply->phrase_key.empty())
                    _parts.DialogueReplyable->SetupItem(*reply,
                                                        [action, reply]
                                                        {
                                                            if (action)
                                                                action(*reply);
                                                        });
        }
    }
    // From here on the row on screen is at the index minus one, which TransitToNextDialogueGroup
    // relies on.
    ++_curDialogueIndex;

    // The tap that finished the last phrase must not also skip the next one.
    co_await Engine::Delay(_parts.SkipAllowedDelay);
    // The window may be gone after the delay, so the reference is tested before use.
    if (self)
        self->CanvasGroup().SetInteractable(true);
}

Engine::Task<void> DialogueWindow::TransitToNextDialogueGroup()
{
    // After row 0 has been shown the index is 1 and element 0 is read. An index of 0 or one beyond
    // the size has no shown row behind it.
    if (_curDialogueIndex == 0 || _curDialogueIndex > _dialoguesList.size())
        co_return;
    const auto* transit = dynamic_cast<const TransitToNextDialogueDetails*>(
        _dialoguesList[_curDialogueIndex - 1].details.get());
    if (!transit)
        co_return;
    // Read before SetupDialogues replaces the rows that transit was taken from.
    const int group = transit->next_dialogue_group;
    SetupDialogues(group);
    // A phrase that leads nowhere ends the dialogue, as a tap past the last phrase does.
    if (_dialoguesList.empty())
    {
        Engine::Log::Error("[DialogueWindow] Dialogue group {} has no rows", group);
        Close();
        co_return;
    }
    // Called directly rather than through CheckSpeaker, so an override name from the start gives
    // way even if the new row has the same keys.
    SetupSpeaker(_dialoguesList.front(), {});
    co_await ProcessNextDialogue();
}

void DialogueWindow::Close()
{
    if (_uiManager)
        Engine::Forget(_uiManager->HideWindow(WindowType));
    else
        Engine::Forget(Hide());
}

Engine::Task<void> DialogueWindow::Hide()
{
    Engine::Ref<DialogueWindow> self(this);
    // The containers are cleared after the base hide, so the phrase or replies stay in place while
    // it runs.
    co_await UIWindow::Hide();
    if (!self)
        co_return;
    if (_curContainer)
        _curContainer->Deactivate();
    _curContainer = nullptr;
    // ShowWith can switch a container on without making it the current one, so both are reset
    // whatever was current.
    if (_parts.DialogueSimple)
        _parts.DialogueSimple->Deactivate();
    if (_parts.DialogueReplyable)
        _parts.DialogueReplyable->Deactivate();
    // ProcessNextDialogue may have turned input off, and the next show should not inherit that.
    CanvasGroup().SetInteractable(true);
}

} // namespace Cindervault::UI
