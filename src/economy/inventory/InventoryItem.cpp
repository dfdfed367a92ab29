/*
 * Turns one owned record into separated text and back. Parse and ToText must agree on the order of
 * the fields, and strength is a sixth field written only for the type that uses it.
 */
#include "economy/inventory/InventoryItem.h"

#include "core/Record.h"

namespace {

constexpr const char* SEPARATOR = "***";

}  // namespace

std::optional<InventoryItem> InventoryItem::Parse(std::string_view text) {
    const Record record(text, SEPARATOR);
    InventoryItem item{.id = record[0], .strength = FULL_STRENGTH};
    // Older forms end early, but a field that is there must parse.
    const auto read = [&record]<class T>(std::size_t field, T& value) {
        const std::optional<T> parsed = record.Get<T>(field);
        value = parsed.value_or(value);
        return parsed || field >= record.Count();
    };
    // With four fields, reading the fifth runs past the end, which counts as success and leaves
    // the type at None. A fifth field that is present but malformed fails the record.
    const bool parses = record.Count() >= 3 && read(1, item.count) && read(2, item.isFlower) &&
                        read(3, item.isNewItem) && read(4, item.inventoryItemType) &&
                        (item.inventoryItemType != InventoryItemType::Strength || read(5, item.strength));
    return parses ? std::optional(item) : std::nullopt;
}

InventoryItem InventoryItem::Unreadable(std::string text) {
    return {.unreadableText = std::move(text)};
}

std::optional<int> InventoryItem::FlowerIndexIn(std::string_view text) {
    const Record record(text, SEPARATOR);
    // A missing or damaged flower flag counts as true, so a possible index stays reserved.
    return record.Get<bool>(2).value_or(true) ? record.Get<int>(1) : std::nullopt;
}

std::string InventoryItem::ToText() const {
    if (!unreadableText.empty()) return unreadableText;
    const std::string text = Record::Join(SEPARATOR, id, count, isFlower, isNewItem, inventoryItemType);
    return inventoryItemType == InventoryItemType::Strength ? Record::Join(SEPARATOR, text, strength) : text;
}
