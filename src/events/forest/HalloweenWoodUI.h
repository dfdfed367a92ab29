#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "economy/shop/FlowerMute.h"
#include "platform/scene/Component.h"

class HalloweenPotEvent;
class HalloweenPotItemUI;
class MiniPoolMono;
class UIAnimator;

/// The mushrooms that the forest has left today: one kind for the day and one for the night.
class HalloweenMushroomsSpawn : public Component {
public:
    static constexpr int COUNT_FOR_SPAWN_MUSHROOM = 6;
    static constexpr const char* SAVE_MUSHROOM_COUNT = "SAVE_MUSHROOM_COUNT";

    Event<> OnResetMushroom;
    Event<> OnChangeCount;

    void Describe(Fields& fields) override;

    /// The id that grows in this half of the day.
    const std::string& CurrentMushroom() const;
    int CountMushroom(std::string_view id) const;
    /// Takes one, and saves at once, so that the stock reaches the disk with the mushroom that was picked.
    void GetOneMushroom(std::string_view id);
    void ResetMushroom();

private:
    void OnCreate() override;
    void Load();
    void Save();
    /// The length of the list for an id that is not in it.
    std::size_t IndexOf(std::string_view id) const;

    std::vector<std::string> _listMushroom;
    std::vector<int> _listCountMushroom;
    int _saveDayOfYear = 0;
};

/// A place in the forest. A tap shakes it and picks what grows there; then it rests for a moment.
class HalloweenWoodMushroomClick : public Component {
public:
    void Describe(Fields& fields) override;
    void Click();
    void SetHalloweenPotUI(Ref<::HalloweenPotItemUI> icon);
    void Clear() { _halloweenPotItemUI = nullptr; }
    const Ref<::HalloweenPotItemUI>& HalloweenPotItemUI() const { return _halloweenPotItemUI; }

private:
    std::vector<Ref<UIAnimator>> _listAnimator;
    Ref<SceneObject> _pointForMushroom;
    float _restTime = 2;
    Ref<::HalloweenPotItemUI> _halloweenPotItemUI;
    RoutineHandle _waitTime;
};

/// The forest screen. It is reached from the cauldron, and closing it leads back there.
class HalloweenWoodUI : public Component {
public:
    void Describe(Fields& fields) override;
    void Show();
    void Hide();

private:
    void PlaceMushroom();
    void ClearMushroom();
    void ClearSpot(HalloweenWoodMushroomClick& spot);
    void ClickMushrom(HalloweenPotItemUI* icon);
    Routine Hoot();

    Ref<HalloweenPotEvent> _halloweenPotEvent;
    std::vector<Ref<HalloweenWoodMushroomClick>> _listPointsMushroom;
    Ref<MiniPoolMono> _miniPool;
    Ref<HalloweenMushroomsSpawn> _halloweenMushroomsSpawn;
    float _minOwlPause = 10;
    float _maxOwlPause = 15;
    Event<> _onPick;
    FlowerMute _mute;
};

/// Lights the way to the forest while there is something to pick.
class HalloweenWoodGloweUI : public Component {
public:
    void Describe(Fields& fields) override;
    void ActivateGlow();

private:
    void OnCreate() override;
    void OnEnable() override { ActivateGlow(); }

    Ref<HalloweenMushroomsSpawn> _halloweenMushroomsSpawn;
    Ref<SceneObject> _glow;
};
