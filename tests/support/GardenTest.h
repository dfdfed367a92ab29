#pragma once

#include <map>
#include <string>
#include <vector>

#include "economy/wallet/MoneyType.h"
#include "flower/FlowerTypes.h"
#include "tests/play/PlayTest.h"

class FlowerObject;

/// A flower in a prepared save.
struct OwnedFlower {
    std::string id = "Begonia";
    SizeFlower size = SizeFlower::Big;
    float happiness = 80;
    /// These needs are due; the others fall due in three hours.
    std::vector<FlowerCareType> due;
};

/// What a returning player owns. The first flower is the one on show.
struct Garden {
    std::vector<OwnedFlower> flowers{OwnedFlower()};
    /// Catalogue ids and their counts.
    std::map<std::string, int> items;
    std::map<MoneyType, int> money;
};

/// Plays as a returning player, who has accepted the notice, planted a flower and finished the first tutorial.
///
///     StartInRoom({.flowers = {{.id = "Rose", .due = {FlowerCareType::Weed}}}, .items = {{"Secateurs", 1}}});
class GardenTest : public PlayTest {
protected:
    /// Writes the save, launches the real game and waits for the room.
    void StartInRoom(const Garden& garden = {});
    /// Only writes the save, so that a test can `Store` more before it launches.
    void StoreGarden(const Garden& garden);

    static FlowerObject& ShownFlower();
    /// An owned flower, in order of acquisition.
    static FlowerObject& OwnedFlowerAt(std::size_t index);
    static int Money(MoneyType type = MoneyType::Sunlight);
    /// Units in the first record of an item; 0 when it is not held.
    static int CountOf(const std::string& id);
};
