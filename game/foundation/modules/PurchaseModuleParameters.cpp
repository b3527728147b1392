/*
 * Turns the purchase settings into the list of crystal packs, checking each entry on its own so
 * that a bad one costs only itself.
 */
#include "game/foundation/modules/PurchaseModuleParameters.h"

#include "engine/core/Log.h"
#include "engine/services/ServiceSettings.h"

namespace Cindervault::Utils::Modules
{

PurchaseModuleParameters PurchaseModuleParameters::Read(const Engine::ServiceSettings& settings)
{
    PurchaseModuleParameters parameters;
    for (const auto& entry : settings.List("products"))
    {
        const std::string typeName = entry.GetString("type");
        const auto type = GlobalEnums::TryParse<PurchaseProductType>(typeName);
        const std::string productId = entry.GetString("productId");
        const int crystals = entry.GetInt("crystals");
        // The empty result is tested first because *type may be read only when a value exists.
        // None is refused even if it parses, as it is the default of an unset product.
        if (!type || *type == PurchaseProductType::None || productId.empty() || crystals <= 0)
        {
            Engine::Log::Error("Purchase settings: the product \"{}\" with id \"{}\" is not a crystal pack "
                               "with an id and a crystal amount; it is left out",
                               typeName, productId);
            continue;
        }
        // The settings are not asked for a price, so the pack starts with the placeholder text.
        parameters.ConsumableProducts.push_back({*type, productId, PurchaseModuleProduct::NoPrice, crystals});
    }
    return parameters;
}

} // namespace Cindervault::Utils::Modules
