#pragma once

#include "game/data/DialogueDatas.h"
#include "game/ui/IUIWindowArgs.h"

#include <functional>
#include <string>

namespace Cindervault::UI
{

// One dialogue group to play. The reply action, when there is one, gets the reply the player picked and
// decides what it does; the speaker override is a localisation key whose text replaces the first phrase's
// speaker name.
struct DialogueWindowArgs : IUIWindowArgs
{
    using ReplyAction = std::function<void(const Storages::Datas::DialogueReplyData&)>;

    explicit DialogueWindowArgs(int dialogueGroupId, ReplyAction dialogueReplyAction = {},
                                std::string speakerNameOverride = {})
        : DialogueGroupId(dialogueGroupId), DialogueReplyAction(std::move(dialogueReplyAction)),
          SpeakerNameOverride(std::move(speakerNameOverride))
    {
    }

    int DialogueGroupId;
    ReplyAction DialogueReplyAction;
    std::string SpeakerNameOverride;
};

} // namespace Cindervault::UI
