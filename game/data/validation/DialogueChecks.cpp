/*
 * Follows the references of dialogue lines and their replies: texts, pictures, cards and next
 * groups. CheckDialogues passes the lines one by one to CheckDialogueLine, which hands the replies
 * of a replyable line to CheckReply. Links to other groups are checked only for existence and not
 * followed, so dialogues that lead back to each other cannot cause an endless walk.
 */
#include "game/data/validation/ValidationRun.h"

namespace Cindervault::Validation::Checks
{

void ValidationRun::CheckDialogues()
{
    for (const auto& [group, lines] : _dialogueGroups)
        for (const auto& line : lines)
            CheckDialogueLine(line);
}

void ValidationRun::CheckDialogueLine(const DialogueConfigData& line)
{
    const std::string table(DialogueConfigStorage::ConfigFileName);
    const std::string where =
        "group " + std::to_string(line.group_id) + ", dialogue " + std::to_string(line.dialogue_id);
    if (!line.speaker_name_key.empty())
        RequireText(table, where, "speaker_name_key", line.speaker_name_key);
    // The picture check needs the NPC library, which is unset when there is no catalog; the text
    // checks still run then.
    if (!line.speaker_image_key.empty() && _npcImages)
        RequireAsset(table, where, "speaker_image_key", NpcImagesLibrary::Name, "_npcFullSizeImages",
                     _npcImages->NpcFullSizeImages().Keys(), line.speaker_image_key);
    // The kind of the details decides what must resolve. Null details fail all three casts and end
    // in the last branch, so they are reported too.
    const auto* details = line.details.get();
    if (const auto* transit = dynamic_cast<const TransitToNextDialogueDetails*>(details))
    {
        RequireDialogueText(table, where, "details.phrase_key", transit->phrase_key);
        RequireGroup(table, where, "details.next_dialogue_group", transit->next_dialogue_group);
    }
    else if (const auto* simple = dynamic_cast<const SimpleDialogueDetails*>(details))
        RequireDialogueText(table, where, "details.phrase_key", simple->phrase_key);
    else if (const auto* replyable = dynamic_cast<const ReplyableDialogueDetails*>(details))
    {
        if (replyable->replies.empty())
            Report(table, where, "details.replies", "the line offers no reply");
        // Replies are counted from 0 in the report, matching their position in the list.
        for (size_t i = 0; i < replyable->replies.size(); ++i)
            CheckReply(where + ", reply " + std::to_string(i), *replyable->replies[i]);
    }
    else
        Report(table, where, "details", "the details are of no known kind");
}

// Checks what replies have in common, then the extras of an icon or trade reply. A reply that is
// neither has only its phrase and next group checked.
void ValidationRun::CheckReply(const std::string& where, const DialogueReplyData& reply)
{
    const std::string table(DialogueConfigStorage::ConfigFileName);
    RequireDialogueText(table, where, "phrase_key", reply.phrase_key);
    RequireGroup(table, where, "next_dialogue_group", reply.next_dialogue_group);
    if (const auto* icon = dynamic_cast<const DialogueReplyActionIcon*>(&reply); icon && _icons)
        RequireAsset(table, where, "icon_key", IconsLibrary::Name, "UtilityIcons",
                     _icons->UtilityIcons.Keys(), icon->icon_key);
    if (const auto* trade = dynamic_cast<const DialogueReplyTrade*>(&reply))
    {
        RequireText(table, where, "boss_name_key", trade->boss_name_key);
        RequireCard(table, where, "card_id", trade->card_type, trade->card_id);
        for (int group : trade->result_dialogue_ids)
            RequireGroup(table, where, "result_dialogue_ids", group);
        // Comparing three lists with the length of the first proves all four equal. Lengths of 3,
        // 3, 2 and 3 give one problem, and so do four empty lists.
        const size_t n = trade->card_count_range_min.size();
        if (n == 0 || trade->card_count_range_max.size() != n || trade->result_dialogue_ids.size() != n ||
            trade->impact_keys.size() != n)
            Report(table, where, "card_count_range_min",
                   "card_count_range_min, card_count_range_max, result_dialogue_ids and impact_keys must be "
                   "non-empty lists of one length");
    }
}

} // namespace Cindervault::Validation::Checks
