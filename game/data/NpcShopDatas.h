#pragma once

#include "game/foundation/GlobalEnums.h"

#include <memory>
#include <string>

namespace Cindervault::Storages::Datas
{

struct NpcShopInfo
{
    virtual ~NpcShopInfo() = default;
};

struct NpcShopCardInfo : NpcShopInfo
{
    GlobalEnums::CardType card_type = GlobalEnums::CardType::None;
    int card_id = 0;
};

struct NpcShopResourceInfo : NpcShopInfo
{
    GlobalEnums::ResourceType resource_type = GlobalEnums::ResourceType::None;
    std::string resource_count; // large number
};

struct NpcShopConfigData
{
    int seller_id = 0;
    int slot_id = 0;
    std::shared_ptr<const NpcShopInfo> item_info;
    std::shared_ptr<const NpcShopInfo> price_info;
};

} // namespace Cindervault::Storages::Datas
