#pragma once

#include "engine/services/IStoreService.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{

class ServiceSettings;

// The desktop stand-in for the store: it sells the products of its catalogue after the player confirms
// the purchase in a window the game shows. Nothing is charged.
class LocalStoreService final : public IStoreService
{
public:
    struct CatalogueEntry
    {
        std::string ProductId;
        std::string PriceText;
    };

    // Shows the purchase to the player and calls answer (true: buy) exactly once, now or later.
    using ConfirmationPresenter =
        std::function<void(const StoreProduct& product, std::function<void(bool)> answer)>;

    explicit LocalStoreService(std::vector<CatalogueEntry> catalogue);
    // From the "products" list of the purchases settings: "productId" and "localPrice" of each entry.
    static std::vector<CatalogueEntry> ReadCatalogue(const ServiceSettings& settings);
    ~LocalStoreService() override;

    // Without a presenter (headless runs, tests) every purchase gets the scripted answer, "no" unless set.
    void SetConfirmationPresenter(ConfirmationPresenter presenter) { _presenter = std::move(presenter); }
    void SetHeadlessAnswer(bool answer) { _headlessAnswer = answer; }

    void SetEventHandlers(StoreEventHandlers handlers) override { _handlers = std::move(handlers); }
    Task<void> ConnectAsync() override;
    void FetchProducts(std::vector<StoreProductDefinition> products) override;
    void PurchaseProduct(const std::string& productId) override;
    void ConfirmPurchase(const StoreOrder& order) override;

    // Disconnects the store, as a phone losing its store session would.
    void Disconnect();
    bool IsConnected() const { return _connected; }

private:
    void Later(std::function<void()> work);
    void OnAnswer(const StoreOrder& order, bool accepted);
    const CatalogueEntry* FindEntry(const std::string& productId) const;

    std::vector<CatalogueEntry> _catalogue;
    StoreEventHandlers _handlers;
    ConfirmationPresenter _presenter;
    bool _headlessAnswer = false;
    bool _connected = false;
    // One purchase at a time, as the platforms' stores allow.
    std::optional<StoreOrder> _awaitingAnswer;
    std::vector<StoreOrder> _pendingOrders;
    int _nextTransaction = 1;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Engine
