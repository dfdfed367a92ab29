#pragma once

#include "economy/catalogue/ProductConfig.h"
#include "economy/inventory/InventoryController.h"
#include "flower/FlowerObject.h"
#include "tests/support/GardenTest.h"

/// Runs the clock, the inventory and the flowers without the interface. The catalogue gains a few looks, and "Fern",
/// a flower whose settings are round numbers that no tuning changes.
class RulesTest : public GardenTest {
protected:
    RulesTest();

    /// Launches on what is stored, shows the first flower and waits for the models.
    void Start();
    /// Starts with a fern, whose main record is `record`, and these further inventory records.
    FlowerObject& StartFern(const std::string& record = "80**0**0**1**100**True", const std::string& items = "");
    /// Quits and starts again.
    void StartAgain(double secondsAway = 0);

    /// Makes a need of the shown flower due, and lets the flower notice.
    static BaseCooldownObject& MakeDue(FlowerCareType type);
    static InventoryController& Inventory() { return *InventoryController::instance; }
    static Item& Product(const std::string& id) { return *ProductConfig::Instance().GetProduct(id); }
    std::string StoredInventory() const { return Stored(InventoryController::KEY_FOR_SAVE).value_or(""); }

    /// Owns the listeners of a test.
    Tracked listener;
};
