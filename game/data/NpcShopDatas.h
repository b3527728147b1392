/*
 * Describes a shop slot whose item and price are each held as a pointer to a common base.
 * NpcShopInfoJsonConverter makes a card or a resource record, depending on the keys in the cell.
 */
#pragma once

#include "game/data/RecordFields.h"
#include "game/foundation/GlobalEnums.h"

#include <memory>
#include <string>

namespace Cindervault::Storages::Datas
{

// Has no fields and serves only as the common base; the converter fails on an unmatched object
// instead of creating a bare NpcShopInfo.
struct NpcShopInfo
{
    virtual ~NpcShopInfo() = default;
};

#define CV_FIELDS_NPC_SHOP_CARD_INFO(X)                                                                      \
    X(GlobalEnums::CardType, card_type, GlobalEnums::CardType::None)                                         \
    X(int, card_id, 0)

struct NpcShopCardInfo : NpcShopInfo
{
    CV_RECORD_FIELDS(NpcShopCardInfo, CV_FIELDS_NPC_SHOP_CARD_INFO)
};

#define CV_FIELDS_NPC_SHOP_RESOURCE_INFO(X)                                                                  \
    X(GlobalEnums::ResourceType, resource_type, GlobalEnums::ResourceType::None)                             \
    X(std::string, resource_count) /* large number */

struct NpcShopResourceInfo : NpcShopInfo
{
    CV_RECORD_FIELDS(NpcShopResourceInfo, CV_FIELDS_NPC_SHOP_RESOURCE_INFO)
};

// Both pointers start null and have the same type, so a card or a resource fits on either side of
// the trade.
#define CV_FIELDS_NPC_SHOP_CONFIG_DATA(X)                                                                    \
    X(int, seller_id, 0)                                                                                     \
    X(int, slot_id, 0)                                                                                       \
    X(std::shared_ptr<const NpcShopInfo>, item_info)                                                         \
    X(std::shared_ptr<const NpcShopInfo>, price_info)

struct NpcShopConfigData
{
    CV_RECORD_FIELDS(NpcShopConfigData, CV_FIELDS_NPC_SHOP_CONFIG_DATA)
};

} // namespace Cindervault::Storages::Datas
