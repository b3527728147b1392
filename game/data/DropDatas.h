#pragma once

#include "game/data/RandomizationDatas.h"
#include "game/foundation/GlobalEnums.h"

#include <memory>
#include <vector>

namespace Cindervault::Storages::Datas
{

struct DropConfigDetails
{
    virtual ~DropConfigDetails() = default;
};

struct DropConfigCardDetails : DropConfigDetails
{
    GlobalEnums::CardType card_type = GlobalEnums::CardType::None;
    std::vector<CardRandomizationData> card_id; // weighted chain ids
    std::vector<CardRandomizationData> card_level;
};

struct DropConfigResourceDetails : DropConfigDetails
{
    GlobalEnums::ResourceType resource_type = GlobalEnums::ResourceType::None;
    std::vector<CardResourceRandomizationData> resource_value;
};

struct DropConfigContainerCardsDetails : DropConfigDetails
{
    GlobalEnums::DropZoneType container_type = GlobalEnums::DropZoneType::None;
    int add_amount = 0;
};

struct DropConfigAdCardDetails : DropConfigDetails
{
    int ad_drop_id = 0; // the drop offered behind a rewarded advertisement
};

struct DropConfigData
{
    int drop_id = 0; // several rows make one drop set
    std::shared_ptr<const DropConfigDetails> drop_details;
    float drop_chance = 0;
};

} // namespace Cindervault::Storages::Datas
