#pragma once
#include <functional>
#include <string>
#include <vector>

namespace services {

/// The desktop stand-in for the platform's store: a product list with localised price texts, purchases
/// asked for by product id, and delivery reports with a transaction id and the product's kind. Tests and
/// the executable stage the products and whether a purchase delivers at once; a staged delivery may also be
/// reported again, as a store does after a restart.
class AppStore {
public:
    enum class ProductKind { Consumable, NonConsumable };
    struct Product {
        std::string id;
        std::string priceText;
        std::string title;
        std::string description;
        std::string currencyCode;
        double price = 0.0;
        ProductKind kind = ProductKind::Consumable;
    };
    struct Delivery {
        std::string productId;
        std::string transactionId;
        ProductKind kind = ProductKind::Consumable;
    };
    using ProductsHandler = std::function<void(const std::vector<Product>&)>;
    using DeliveryHandler = std::function<void(const Delivery&)>;

    /// The game's receivers of the product list and of deliveries.
    static void SetHandlers(ProductsHandler products, DeliveryHandler delivered);
    /// Asks for the product list; the products handler receives it at once.
    static void FetchProducts();
    /// Starts the purchase of a listed product; with automatic delivery on, it is delivered at once under
    /// a new transaction id. An unlisted id is refused.
    static bool BuyProduct(const std::string& productId);

    // ---- staging ----
    static void SetProducts(std::vector<Product> products);
    static void SetAutoDeliver(bool on);
    /// Reports a delivery of the product under the transaction id, as the store does.
    static void Deliver(const std::string& productId, const std::string& transactionId);

    // ---- what the game asked ----
    /// Product ids of the purchases asked for, in order.
    static std::vector<std::string> Purchases();
    /// The deliveries reported, in order.
    static std::vector<Delivery> Deliveries();
    static void Reset();
};

}  // namespace services
