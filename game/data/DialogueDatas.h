/*
 * Describes the lines of a dialogue and the replies offered to the player. A DialogueConfigData
 * row names the speaker and points to details, whose dynamic type tells a plain phrase, a phrase
 * leading on to another group and a list of replies apart. Replies form a second hierarchy, from a
 * bare phrase up to actions and trades. Both hierarchies are held through shared pointers to const
 * bases, so copied rows share the same details.
 */
#pragma once

#include "game/data/RecordFields.h"
#include "game/foundation/GlobalEnums.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindervault::Storages::Datas
{

#define CV_FIELDS_DIALOGUE_REPLY_DATA(X)                                                                     \
    X(std::string, phrase_key)                                                                               \
    X(int, next_dialogue_group, 0)

struct DialogueReplyData
{
    // Differs from the default 0 of next_dialogue_group, so a reply left at its default does not
    // equal this marker. Being static, it is not part of the field list.
    static constexpr int LastDialogue = -1;

    // Replies are kept through pointers to this base, and the virtual destructor lets dynamic_cast
    // find the derived kind.
    virtual ~DialogueReplyData() = default;
    CV_RECORD_FIELDS(DialogueReplyData, CV_FIELDS_DIALOGUE_REPLY_DATA)
};

#define CV_FIELDS_DIALOGUE_REPLY_ACTION_KEY(X)                                                               \
    X(std::string, action_key) /* names the action of the dialogue's reply handler */

struct DialogueReplyActionKey : DialogueReplyData
{
    CV_DERIVED_RECORD_FIELDS(DialogueReplyActionKey, DialogueReplyData, CV_FIELDS_DIALOGUE_REPLY_ACTION_KEY)
};

#define CV_FIELDS_DIALOGUE_REPLY_ACTION_ICON(X) X(std::string, icon_key)

// An icon reply is also a DialogueReplyActionKey, so code that tells the kinds apart with
// dynamic_cast has to test for this one first.
struct DialogueReplyActionIcon : DialogueReplyActionKey
{
    CV_DERIVED_RECORD_FIELDS(DialogueReplyActionIcon, DialogueReplyActionKey,
                             CV_FIELDS_DIALOGUE_REPLY_ACTION_ICON)
};

// The vectors start empty and nothing here ties their lengths together, so check the size before
// indexing.
#define CV_FIELDS_DIALOGUE_REPLY_TRADE(X)                                                                    \
    X(std::string, boss_name_key)                                                                            \
    X(GlobalEnums::CardType, card_type, GlobalEnums::CardType::None)                                         \
    X(int, card_id, 0)                                                                                       \
    X(std::vector<int>, card_count_range_min)                                                                \
    X(std::vector<int>, card_count_range_max)                                                                \
    X(std::vector<int>, result_dialogue_ids)                                                                 \
    X(std::vector<std::string>, impact_keys)

// Derives straight from DialogueReplyData, so a cast to DialogueReplyActionKey fails for a trade
// and it has no action_key.
struct DialogueReplyTrade : DialogueReplyData
{
    CV_DERIVED_RECORD_FIELDS(DialogueReplyTrade, DialogueReplyData, CV_FIELDS_DIALOGUE_REPLY_TRADE)
};

struct DialogueConfigDetails
{
    virtual ~DialogueConfigDetails() = default;
};

// Repeats the two fields of DialogueReplyData without being related to it, so a change to one list
// does not reach the other.
#define CV_FIELDS_TRANSIT_TO_NEXT_DIALOGUE_DETAILS(X)                                                        \
    X(std::string, phrase_key)                                                                               \
    X(int, next_dialogue_group, 0)

struct TransitToNextDialogueDetails : DialogueConfigDetails
{
    CV_RECORD_FIELDS(TransitToNextDialogueDetails, CV_FIELDS_TRANSIT_TO_NEXT_DIALOGUE_DETAILS)
};

#define CV_FIELDS_SIMPLE_DIALOGUE_DETAILS(X) X(std::string, phrase_key)

struct SimpleDialogueDetails : DialogueConfigDetails
{
    CV_RECORD_FIELDS(SimpleDialogueDetails, CV_FIELDS_SIMPLE_DIALOGUE_DETAILS)
};

// The elements are pointers because a vector of DialogueReplyData values would slice off the
// action and trade fields.
#define CV_FIELDS_REPLYABLE_DIALOGUE_DETAILS(X)                                                              \
    X(std::vector<std::shared_ptr<const DialogueReplyData>>, replies)

struct ReplyableDialogueDetails : DialogueConfigDetails
{
    CV_RECORD_FIELDS(ReplyableDialogueDetails, CV_FIELDS_REPLYABLE_DIALOGUE_DETAILS)
};

// The details pointer is null until set. Since it shares ownership, a copied row keeps its details
// alive even after the table is gone.
#define CV_FIELDS_DIALOGUE_CONFIG_DATA(X)                                                                    \
    X(int, group_id, 0) /* the lines of one dialogue share it and show in file order */                      \
    X(int, dialogue_id, 0)                                                                                   \
    X(std::string, speaker_name_key)                                                                         \
    X(std::string, speaker_image_key)                                                                        \
    X(std::shared_ptr<const DialogueConfigDetails>, details)

struct DialogueConfigData
{
    CV_RECORD_FIELDS(DialogueConfigData, CV_FIELDS_DIALOGUE_CONFIG_DATA)
};

} // namespace Cindervault::Storages::Datas
