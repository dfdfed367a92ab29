/*
 * Writes the preference records of a returning player and then launches the real game on them. A
 * flower's place in the list ties its records together: the same index stands in its inventory
 * record, its own key and its cooldown keys. All of it must be stored before the launch, as Store
 * throws while a game runs.
 */
#include "tests/support/GardenTest.h"

#include "economy/inventory/InventoryController.h"
#include "economy/wallet/MoneyController.h"
#include "flower/FlowerController.h"
#include "flower/FlowerObject.h"

namespace {

constexpr int SECONDS_UNTIL_DUE = 3 * 3600;

int LevelOf(SizeFlower size) {
    // A seed is level 0, and any other size is one above its enum value.
    return size == SizeFlower::Seed ? 0 : static_cast<int>(size) + 1;
}

std::string KeyOf(FlowerCareType need, int index) {
    // Weed is the one need whose key differs from its enum name: at index 0 it is
    // "WeedsCooldown0".
    return fmt::format("{}Cooldown{}", need == FlowerCareType::Weed ? "Weeds" : EnumName(need), index);
}

}  // namespace

void GardenTest::StartInRoom(const Garden& garden) {
    StoreGarden(garden);
    LaunchToRoom();
    // The first regular tick brings the due needs to their buttons.
    Run(1);
}

void GardenTest::StoreGarden(const Garden& garden) {
    for (const char* done : {"KEY_PRIVACY_POLICY", "gbhjklmdfcgvhbjnkfghjkl", "KEY_IS_TUTORIAL_SUCCESSFULL",
                             InventoryController::KEY_UPDATE_MAX_ENERGY, InventoryController::KEY_UPDATE_CAMP}) {
        Store(done, "1");
    }
    Store("TutorialSettings/FirstTutorial", "-1");

    std::string inventory;
    int index = 0;
    for (const OwnedFlower& flower : garden.flowers) {
        // The default garden gives "Begonia***0***True***False***0$$$", followed by
        // "BegoniyaDefault***1***False$$$", where the style has its own spelling.
        inventory += fmt::format("{}***{}***True***False***0$$$", flower.id, index);
        inventory += fmt::format("{}Default***1***False$$$", flower.id == "Begonia" ? "Begoniya" : flower.id);
        Store(flower.id + std::to_string(index),
              fmt::format("{}**0**0**{}**0**True******", flower.happiness, LevelOf(flower.size)));
        for (const FlowerCareType need : EnumValues<FlowerCareType>()) {
            if (need == FlowerCareType::None) continue;
            // A due need is stored with 0 seconds left, the others with 10800.
            Store(KeyOf(need, index), std::to_string(std::ranges::count(flower.due, need) ? 0 : SECONDS_UNTIL_DUE));
        }
        ++index;
    }
    // Stored without a strength, a tool loads unworn.
    for (const auto& [id, count] : garden.items) inventory += fmt::format("{}***{}***False***False***1$$$", id, count);
    Store(InventoryController::KEY_FOR_SAVE, inventory);

    for (const auto& [type, amount] : garden.money) Store(MoneyController::KeyOf(type), std::to_string(amount));
}

FlowerObject& GardenTest::ShownFlower() {
    return *FlowerController::Shown();
}

FlowerObject& GardenTest::OwnedFlowerAt(std::size_t index) {
    // An index past the last flower throws.
    return *InventoryController::instance->GetFlowers().at(index);
}

int GardenTest::Money(MoneyType type) {
    return MoneyController::GetCountMoney(type);
}

int GardenTest::CountOf(const std::string& id) {
    const InventoryItem* record = InventoryController::instance->FindItem(id);
    return record ? record->count : 0;
}
