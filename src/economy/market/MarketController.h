#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Event.h"

class Item;

/// The one way to buy an item, or to be granted it as if it were bought.
class MarketController {
public:
    // Raised in this order after every purchase and grant.
    static inline Event<> buyItem;
    static inline Event<const Item*> buyItemId;
    /// The name of the price's currency, and the item.
    static inline Event<const std::string&, const Item*> buyItemStringId;

    static bool CanBuyItem(const Item& product);
    /// False, with nothing changed, when the wallet cannot pay. It does not ask whether the item is already owned.
    static bool BuyProduct(const Item& product, bool isFree);
    /// Grants a catalogue item for free. An unknown id is logged, and nothing is granted.
    static bool Grant(std::string_view id);
};
