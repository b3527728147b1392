/*
 * Declares the dialogue window and the state it keeps between taps: the loaded rows, the position
 * in them, the container in use and the speaker last applied. A reply action can carry the
 * dialogue on by calling SetupDialogues and then ProcessNextDialogue, in that order, since the
 * first loads rows and the second shows one.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DialogueDatas.h"
#include "game/ui/IDialogueWindow.h"
#include "game/ui/UIWindowWithArgs.h"
#include "game/ui/args/DialogueWindowArgs.h"
#include "game/windows/DialogueContainerReplyable.h"
#include "game/windows/DialogueContainerSimple.h"

#include <string>
#include <vector>

namespace Cindervault::Storages
{
class DialogueConfigStorage;
class DialogueLocalizationConfigStorage;
class LocalizationConfigStorage;
} // namespace Cindervault::Storages
namespace Cindervault::Libraries
{
class NpcImagesLibrary;
}

namespace Cindervault::UI
{

class UIManager;

// Plays one group of the dialogue table: the speaker's picture and name, phrases the player taps through,
// and replies handed to the caller, who closes the window or makes it go on with another group.
class DialogueWindow : public UIWindowWithArgs<DialogueWindowArgs>, public IDialogueWindow
{
public:
    static constexpr float DefaultSkipAllowedDelay = 0.3f;

    struct Parts
    {
        Engine::Ref<Engine::Image> SpeakerImage;
        Engine::Ref<Engine::Text> SpeakerName;
        // The plate around the name, hidden when the row has no name key and no override is given.
        Engine::Ref<Engine::GameObject> SpeakerNameParent;
        Engine::Ref<DialogueContainerSimple> DialogueSimple;
        Engine::Ref<DialogueContainerReplyable> DialogueReplyable;
        // How long input stays off after a row is put on screen.
        float SkipAllowedDelay = DefaultSkipAllowedDelay;
    };

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }

    void Inject(Engine::Container& container) override;
    Engine::Task<void> Hide() override;

    void SetupDialogues(int dialogueGroupId) override;
    Engine::Task<void> ProcessNextDialogue() override;

    const std::vector<Storages::Datas::DialogueConfigData>& Dialogues() const { return _dialoguesList; }

protected:
    Engine::Task<void> ShowWith(const DialogueWindowArgs& args) override;

private:
    // The override is a localization key, not finished text; when empty, the row's own name
    // stands.
    void SetupSpeaker(const Storages::Datas::DialogueConfigData& row, const std::string& overrideKey);
    void CheckSpeaker(const Storages::Datas::DialogueConfigData& row);
    void UseContainer(IDialogueContainer* container);
    Engine::Task<void> TransitToNextDialogueGroup();
    void Close();

    Parts _parts;
    std::vector<Storages::Datas::DialogueConfigData> _dialoguesList;
    // Not owned: one of the two containers in the parts, or null before the first row and after
    // Hide.
    IDialogueContainer* _curContainer = nullptr;
    // The next row to show, not the one on screen.
    size_t _curDialogueIndex = 0;
    // Keys of the row last given to SetupSpeaker, never the override's key; CheckSpeaker compares
    // new rows with them.
    std::string _currentSpeakerNameKey;
    std::string _currentSpeakerImageKey;
    Storages::DialogueConfigStorage* _dialogueStorage = nullptr;
    Storages::DialogueLocalizationConfigStorage* _dialogueLocalization = nullptr;
    Storages::LocalizationConfigStorage* _localization = nullptr;
    UIManager* _uiManager = nullptr;
    Libraries::NpcImagesLibrary* _npcImagesLibrary = nullptr;
};

} // namespace Cindervault::UI
