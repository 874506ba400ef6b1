#pragma once
#include <map>
#include <memory>
#include <string>

#include "EconomyTest.h"
#include "store/pricing/PricingItem.h"

class BottomBarController;
class ButtonInstigator;

namespace storetest {

/// The economy fixture with pricing entries set by test, the local clock at UTC, and builders of the
/// store widgets' scene parts.
class StoreScreensTest : public EconomyTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static void SetPricing(
        const std::map<std::string, std::shared_ptr<KVPlugins::Pricing::PricingItem>>& entries);
    /// A pricing entry: prices by currency name, a discount running in a window of `windowSeconds` around
    /// now (none when 0), and extra fields.
    static std::shared_ptr<KVPlugins::Pricing::PricingItem> Price(int premium, int grind, int intel,
                                                                  const std::string& discount = "",
                                                                  double windowStartOffset = 0,
                                                                  double windowSeconds = 0,
                                                                  const std::string& extra3 = "");

    /// A price button template ("Buybtn", "Discntbtn", "TextBtn") with every text of its controller.
    static engine::GameObject* PriceButton(const std::string& name, engine::Transform* parent);
    /// An instigator holding the three button templates (inactive).
    static ButtonInstigator* Instigator(engine::Transform* parent);
    /// A bar with a "Tile" template (an item container whose first child is the button).
    static BottomBarController* Bar(engine::Transform* parent);
    /// The text of the named child of an object ("" when missing).
    static std::string TextOf(engine::GameObject* go, const std::string& child);
};

}  // namespace storetest
