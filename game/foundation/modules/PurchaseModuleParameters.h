#pragma once

#include "game/foundation/ModuleEnums.h"

#include <string>
#include <vector>

namespace Engine
{
class ServiceSettings;
}

namespace Cindervault::Utils::Modules
{

struct PurchaseModuleProduct
{
    static constexpr const char* NoPrice = "---";

    PurchaseProductType ProductType = PurchaseProductType::None;
    std::string ProductId;
    // The store's localised price text; NoPrice until it has been fetched.
    std::string ProductPrice = NoPrice;
};

// The crystal packs the store sells, one entry per pack.
struct PurchaseModuleParameters
{
    std::vector<PurchaseModuleProduct> ConsumableProducts;

    // From the "products" list of the purchases settings: {"type": "<PurchaseProductType>", "productId":
    // "..."}; entries with an unknown type or no id are logged and left out.
    static PurchaseModuleParameters Read(const Engine::ServiceSettings& settings);
};

} // namespace Cindervault::Utils::Modules
