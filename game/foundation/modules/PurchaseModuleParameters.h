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
    // What the pack grants; the module grants it itself for an order no buyer waits for.
    int Crystals = 0;
};

// The crystal packs the store sells, one entry per pack.
struct PurchaseModuleParameters
{
    std::vector<PurchaseModuleProduct> ConsumableProducts;

    // From the "products" list of the purchases settings: {"type": "<PurchaseProductType>", "productId":
    // "...", "crystals": N}; entries with an unknown type, no id or no positive crystal amount are logged
    // and left out.
    static PurchaseModuleParameters Read(const Engine::ServiceSettings& settings);
};

} // namespace Cindervault::Utils::Modules
