/*
 * Defines the records that drop table rows are parsed into. The field lists are macros of type,
 * name and optional default, which CV_RECORD_FIELDS expands, and the JSON reader matches keys
 * against those names. A row keeps its common fields in DropConfigData and the kind-specific ones
 * behind the drop_details pointer, which refers to one of the structs derived from
 * DropConfigDetails.
 */
#pragma once

#include "game/data/RandomizationDatas.h"
#include "game/data/RecordFields.h"
#include "game/foundation/GlobalEnums.h"

#include <memory>
#include <vector>

namespace Cindervault::Storages::Datas
{

// Common base that lets one pointer type hold a card, resource, container or advertisement
// payload; the virtual destructor also makes dynamic_cast to the concrete kind possible.
struct DropConfigDetails
{
    virtual ~DropConfigDetails() = default;
};

#define CV_FIELDS_DROP_CONFIG_CARD_DETAILS(X)                                                                \
    X(GlobalEnums::CardType, card_type, GlobalEnums::CardType::None)                                         \
    X(std::vector<CardRandomizationData>, card_id) /* weighted chain ids */                                  \
    X(std::vector<CardRandomizationData>, card_level)

struct DropConfigCardDetails : DropConfigDetails
{
    CV_RECORD_FIELDS(DropConfigCardDetails, CV_FIELDS_DROP_CONFIG_CARD_DETAILS)
};

#define CV_FIELDS_DROP_CONFIG_RESOURCE_DETAILS(X)                                                            \
    X(GlobalEnums::ResourceType, resource_type, GlobalEnums::ResourceType::None)                             \
    X(std::vector<CardResourceRandomizationData>, resource_value)

struct DropConfigResourceDetails : DropConfigDetails
{
    CV_RECORD_FIELDS(DropConfigResourceDetails, CV_FIELDS_DROP_CONFIG_RESOURCE_DETAILS)
};

#define CV_FIELDS_DROP_CONFIG_CONTAINER_CARDS_DETAILS(X)                                                     \
    X(GlobalEnums::DropZoneType, container_type, GlobalEnums::DropZoneType::None)                            \
    X(int, add_amount, 0)

struct DropConfigContainerCardsDetails : DropConfigDetails
{
    CV_RECORD_FIELDS(DropConfigContainerCardsDetails, CV_FIELDS_DROP_CONFIG_CONTAINER_CARDS_DETAILS)
};

#define CV_FIELDS_DROP_CONFIG_AD_CARD_DETAILS(X)                                                             \
    X(int, ad_drop_id, 0) /* the drop offered behind a rewarded advertisement */

struct DropConfigAdCardDetails : DropConfigDetails
{
    CV_RECORD_FIELDS(DropConfigAdCardDetails, CV_FIELDS_DROP_CONFIG_AD_CARD_DETAILS)
};

// drop_details is read through KindReader, not as a plain record, and stays null when the row
// lacks that key, so check it before use.
#define CV_FIELDS_DROP_CONFIG_DATA(X)                                                                        \
    X(int, drop_id, 0) /* several rows make one drop set */                                                  \
    X(std::shared_ptr<const DropConfigDetails>, drop_details)                                                \
    X(float, drop_chance, 0)

struct DropConfigData
{
    CV_RECORD_FIELDS(DropConfigData, CV_FIELDS_DROP_CONFIG_DATA)
};

} // namespace Cindervault::Storages::Datas
