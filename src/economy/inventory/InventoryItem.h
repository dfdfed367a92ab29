#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class InventoryItemType {
    /// Used by count.
    None,
    /// Each unit has a number of uses.
    Strength
};

/// One owned stack, look or flower, and its stored form.
struct InventoryItem {
    /// Stands for the strength of a fresh unit, and, when using an item, for a whole unit.
    static constexpr int FULL_STRENGTH = -1;

    /// Also reads the older forms of three and four fields.
    static std::optional<InventoryItem> Parse(std::string_view text);
    /// A nameless record that keeps a stored text which this version cannot use.
    static InventoryItem Unreadable(std::string text);
    /// The save index that a stored text claims for a flower, however damaged the rest of it is.
    static std::optional<int> FlowerIndexIn(std::string_view text);
    std::string ToText() const;

    std::string id;
    /// Units held; for a flower, its save index.
    int count = 0;
    bool isFlower = false;
    bool isNewItem = false;
    InventoryItemType inventoryItemType = InventoryItemType::None;
    /// Uses left in the current unit.
    int strength = 0;
    std::string unreadableText;
};
