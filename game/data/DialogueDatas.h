#pragma once

#include "game/foundation/GlobalEnums.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindervault::Storages::Datas
{

struct DialogueReplyData
{
    static constexpr int LastDialogue = -1;

    virtual ~DialogueReplyData() = default;

    std::string phrase_key;
    int next_dialogue_group = 0;
};

struct DialogueReplyActionKey : DialogueReplyData
{
    std::string action_key; // names the action of the dialogue's reply handler
};

struct DialogueReplyActionIcon : DialogueReplyActionKey
{
    std::string icon_key;
};

struct DialogueReplyTrade : DialogueReplyData
{
    std::string boss_name_key;
    GlobalEnums::CardType card_type = GlobalEnums::CardType::None;
    int card_id = 0;
    std::vector<int> card_count_range_min;
    std::vector<int> card_count_range_max;
    std::vector<int> result_dialogue_ids;
    std::vector<std::string> impact_keys;
};

struct DialogueConfigDetails
{
    virtual ~DialogueConfigDetails() = default;
};

struct TransitToNextDialogueDetails : DialogueConfigDetails
{
    std::string phrase_key;
    int next_dialogue_group = 0;
};

struct SimpleDialogueDetails : DialogueConfigDetails
{
    std::string phrase_key;
};

struct ReplyableDialogueDetails : DialogueConfigDetails
{
    std::vector<std::shared_ptr<const DialogueReplyData>> replies;
};

struct DialogueConfigData
{
    int group_id = 0; // the lines of one dialogue share it and show in file order
    int dialogue_id = 0;
    std::string speaker_name_key;
    std::string speaker_image_key;
    std::shared_ptr<const DialogueConfigDetails> details;
};

} // namespace Cindervault::Storages::Datas
