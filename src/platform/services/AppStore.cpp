#include "services/AppStore.h"

#include "engine/Debug.h"

namespace services {

namespace {

struct AppStoreState {
    std::vector<AppStore::Product> products;
    bool autoDeliver = true;
    int nextTransaction = 1;
    std::vector<std::string> purchases;
    std::vector<AppStore::Delivery> deliveries;
    AppStore::ProductsHandler onProducts;
    AppStore::DeliveryHandler onDelivered;
};

AppStoreState& TheStore() {
    static AppStoreState s;
    return s;
}

const AppStore::Product* FindProduct(const std::string& id) {
    for (const auto& p : TheStore().products)
        if (p.id == id) return &p;
    return nullptr;
}

}  // namespace

void AppStore::SetHandlers(ProductsHandler products, DeliveryHandler delivered) {
    TheStore().onProducts = std::move(products);
    TheStore().onDelivered = std::move(delivered);
}

void AppStore::FetchProducts() {
    if (auto handler = TheStore().onProducts) handler(TheStore().products);
}

bool AppStore::BuyProduct(const std::string& productId) {
    TheStore().purchases.push_back(productId);
    if (!FindProduct(productId)) {
        engine::Debug::LogWarning("AppStore: no product " + productId);
        return false;
    }
    if (TheStore().autoDeliver) Deliver(productId, "GPA." + std::to_string(TheStore().nextTransaction++));
    return true;
}

void AppStore::SetProducts(std::vector<Product> products) {
    TheStore().products = std::move(products);
}

void AppStore::SetAutoDeliver(bool on) {
    TheStore().autoDeliver = on;
}

void AppStore::Deliver(const std::string& productId, const std::string& transactionId) {
    const auto* product = FindProduct(productId);
    Delivery d{productId, transactionId, product ? product->kind : ProductKind::Consumable};
    TheStore().deliveries.push_back(d);
    if (auto handler = TheStore().onDelivered) handler(d);
}

std::vector<std::string> AppStore::Purchases() {
    return TheStore().purchases;
}

std::vector<AppStore::Delivery> AppStore::Deliveries() {
    return TheStore().deliveries;
}

void AppStore::Reset() {
    TheStore() = AppStoreState{};
}

}  // namespace services
