#include "services/AppStore.h"

#include "engine/Debug.h"

namespace services {

namespace {

struct State {
    std::vector<AppStore::Product> products;
    bool autoDeliver = true;
    int nextTransaction = 1;
    std::vector<std::string> purchases;
    std::vector<AppStore::Delivery> deliveries;
    AppStore::ProductsHandler onProducts;
    AppStore::DeliveryHandler onDelivered;
};

State& S() {
    static State s;
    return s;
}

const AppStore::Product* Find(const std::string& id) {
    for (const auto& p : S().products)
        if (p.id == id) return &p;
    return nullptr;
}

}  // namespace

void AppStore::SetHandlers(ProductsHandler products, DeliveryHandler delivered) {
    S().onProducts = std::move(products);
    S().onDelivered = std::move(delivered);
}

void AppStore::FetchProducts() {
    if (auto handler = S().onProducts) handler(S().products);
}

bool AppStore::BuyProduct(const std::string& productId) {
    S().purchases.push_back(productId);
    if (!Find(productId)) {
        engine::Debug::LogWarning("AppStore: no product " + productId);
        return false;
    }
    if (S().autoDeliver) Deliver(productId, "GPA." + std::to_string(S().nextTransaction++));
    return true;
}

void AppStore::SetProducts(std::vector<Product> products) {
    S().products = std::move(products);
}

void AppStore::SetAutoDeliver(bool on) {
    S().autoDeliver = on;
}

void AppStore::Deliver(const std::string& productId, const std::string& transactionId) {
    const auto* product = Find(productId);
    Delivery d{productId, transactionId, product ? product->kind : ProductKind::Consumable};
    S().deliveries.push_back(d);
    if (auto handler = S().onDelivered) handler(d);
}

std::vector<std::string> AppStore::Purchases() {
    return S().purchases;
}

std::vector<AppStore::Delivery> AppStore::Deliveries() {
    return S().deliveries;
}

void AppStore::Reset() {
    S() = State{};
}

}  // namespace services
