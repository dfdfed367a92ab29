#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/room/ILookEquipItem.h"

/// The crab trap on the sill. It fills while it is worn, and pays its catch when it is tapped or taken off. Outside its
/// event it is an ornament with three crabs.
class CrabTrap : public ILookEquipItem {
public:
    void Describe(Fields& fields) override;
    void Equip() override;
    void UnEquip() override;
    void CollectCrabs();

private:
    void OnStart() override;
    void OnUpdate() override;

    std::vector<Ref<SceneObject>> _listCrabs;
    std::string _eventCrabId = "SummerEvent2022";
    /// The catch on show.
    std::optional<int> _countCrab;
};

/// The rattle of the trap when it is tapped.
class CrabTrabSound : public Component {
public:
    void Describe(Fields& fields) override { fields.Action("Click", &CrabTrabSound::Click); }
    void Click();
};
