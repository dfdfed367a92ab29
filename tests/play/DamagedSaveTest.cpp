#include <regex>

#include "economy/inventory/InventoryController.h"
#include "economy/wallet/MoneyController.h"
#include "platform/device/Database.h"
#include "tests/support/GardenTest.h"

namespace {

using Save = std::map<std::string, std::string>;
using Damage = std::string (*)(const std::string&);

class DamagedSaveTest : public GardenTest, public testing::WithParamInterface<Damage> {
protected:
    Save ReadSave() const {
        Save save;
        for (const auto& row :
             Database(DataFolder() / "preferences.db").Run("SELECT key, value FROM preferences", {})) {
            save[row[0]] = row[1];
        }
        return save;
    }
    void WriteSave(const Save& save) const {
        Database store(DataFolder() / "preferences.db");
        store.Run("BEGIN", {});
        store.Run("DELETE FROM preferences", {});
        for (const auto& [key, value] : save) store.Run("INSERT INTO preferences VALUES (?, ?)", {key, value});
        store.Run("COMMIT", {});
    }
};

}  // namespace

TEST_P(DamagedSaveTest, WhicheverValueIsDamagedTheGameStartsAndKeepsTheRest) {
    // In the season with the most records, and without a cloud copy that would bring the value back.
    options.now = "2027-10-20T12:00:00";
    WriteSettings(R"({"account": ""})");
    StartInRoom({.flowers = {{.id = "Rose"}}, .items = {{"Soil", 3}}, .money = {{MoneyType::Gold, 77}}});
    Run(5);
    Quit();

    const Save sound = ReadSave();
    for (const auto& [key, value] : sound) {
        SCOPED_TRACE(key + " = " + GetParam()(value));
        Save damaged = sound;
        damaged[key] = GetParam()(value);
        WriteSave(damaged);
        Launch();
        GoToRoom();
        Run(3);
        EXPECT_TRUE(key == MoneyController::KeyOf(MoneyType::Gold) || Money(MoneyType::Gold) == 77);
        EXPECT_TRUE(key == InventoryController::KEY_FOR_SAVE ||
                    (CountOf("Soil") == 3 && InventoryController::instance->ContainsFlower(FlowerType::Rose)));
        Quit();
        EXPECT_THAT(TakeFaults(), testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedSaveTest,
                         testing::Values(
                             +[](const std::string&) { return std::string(); },
                             +[](const std::string& text) { return text.substr(0, text.size() / 2); },
                             +[](const std::string&) { return std::string("x**-7$$$@#%{[№\xff^9"); },
                             // The form stays, and every number in it is absurd.
                             +[](const std::string& text) {
                                 return std::regex_replace(text, std::regex("[0-9]+"), "2147483647");
                             }));
