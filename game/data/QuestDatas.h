/*
 * Describes a quest row and the goals it can carry. The row holds the keys of its texts, links to
 * the next quest and to a reward drop, and a shared pointer to one goal record. The goal records
 * share an empty base, so the row needs a single member whatever the goal is. Each record lists
 * its fields once in a macro, which yields both the members and their visitor. The records only
 * hold data; tracking progress towards a goal is not done here.
 */
#pragma once

#include "game/data/RecordFields.h"
#include "game/foundation/GlobalEnums.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindervault::Storages::Datas
{

// Has no fields and no VisitFields, which is why the goals below use CV_RECORD_FIELDS: the visitor
// of CV_DERIVED_RECORD_FIELDS would call the base's.
struct QuestConfigDetails
{
    // Makes the type polymorphic, so code holding a pointer to this base can find the real goal
    // with dynamic_cast.
    virtual ~QuestConfigDetails() = default;
};

#define CV_FIELDS_PASS_ROOMS_DETAILS(X) X(int, rooms_amount, 0)

struct PassRoomsDetails : QuestConfigDetails
{
    CV_RECORD_FIELDS(PassRoomsDetails, CV_FIELDS_PASS_ROOMS_DETAILS)
};

// The preprocessor splits entries at commas, so a type with a comma in its template arguments,
// such as std::map<int, int>, needs an alias before it can be listed.
#define CV_FIELDS_PASS_SPECIFIC_ROOMS_DETAILS(X)                                                             \
    X(std::vector<int>, rooms_id)                                                                            \
    X(bool, is_single_room, false)

struct PassSpecificRoomsDetails : QuestConfigDetails
{
    CV_RECORD_FIELDS(PassSpecificRoomsDetails, CV_FIELDS_PASS_SPECIFIC_ROOMS_DETAILS)
};

#define CV_FIELDS_COLLECT_ITEM_DETAILS(X)                                                                    \
    X(GlobalEnums::CardType, item_type, GlobalEnums::CardType::None)                                         \
    X(std::vector<GlobalEnums::DropZoneType>, target_drop_zones)                                             \
    X(std::vector<int>, items_id)                                                                            \
    X(int, item_amount, 0)

struct CollectItemDetails : QuestConfigDetails
{
    CV_RECORD_FIELDS(CollectItemDetails, CV_FIELDS_COLLECT_ITEM_DETAILS)
};

#define CV_FIELDS_KILL_MONSTER_DETAILS(X)                                                                    \
    X(std::vector<int>, monster_chain_id)                                                                    \
    X(int, monster_amount, 0)

struct KillMonsterDetails : QuestConfigDetails
{
    CV_RECORD_FIELDS(KillMonsterDetails, CV_FIELDS_KILL_MONSTER_DETAILS)
};

// Compared as text, "9" sorts after "10", so spend_amount has to be parsed before it is compared.
#define CV_FIELDS_SPEND_RESOURCE_DETAILS(X)                                                                  \
    X(GlobalEnums::ResourceType, resource_type, GlobalEnums::ResourceType::None)                             \
    X(std::string, spend_amount) /* large number */

struct SpendResourceDetails : QuestConfigDetails
{
    CV_RECORD_FIELDS(SpendResourceDetails, CV_FIELDS_SPEND_RESOURCE_DETAILS)
};

#define CV_FIELDS_LEVEL_UP_DETAILS(X) X(int, player_level, 0)

struct LevelUpDetails : QuestConfigDetails
{
    CV_RECORD_FIELDS(LevelUpDetails, CV_FIELDS_LEVEL_UP_DETAILS)
};

// next_quest_id starts at 0, not at the -1 that means none, so a freshly built record does not
// mark the end of a chain.
#define CV_FIELDS_QUEST_CONFIG_DATA(X)                                                                       \
    X(int, quest_id, 0)                                                                                      \
    X(int, next_quest_id, 0) /* -1 for none */                                                               \
    X(std::string, title_key)                                                                                \
    X(std::string, desc_key)                                                                                 \
    X(int, reward_drop_id, 0)                                                                                \
    X(std::shared_ptr<const QuestConfigDetails>, details)

// Copying a row copies the pointer in details, so the copies share one goal record, which is const
// and cannot change under either.
struct QuestConfigData
{
    CV_RECORD_FIELDS(QuestConfigData, CV_FIELDS_QUEST_CONFIG_DATA)
};

} // namespace Cindervault::Storages::Datas
