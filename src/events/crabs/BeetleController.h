#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

class Beetle;
class Label;
struct EventSettings;

/// The kinds of hiding place. The numbers are stored.
enum class BeetleType { None, Shop, Product, Inventory, Bank, Wheel, Transaction, Reference };

/// Marks a place in the interface where a crab can hide. It looks for its crab each time it is shown.
class BeetleInfo : public Component {
public:
    BeetleType beetleType = BeetleType::None;
    /// Unique among the places of all kinds.
    std::string nameBeetle;

    void Describe(Fields& fields) override;
    /// Gives this place's crab, if it has one, back to the pool.
    void ClearBeetle();

private:
    void OnEnable() override;

    Ref<Beetle> _beetle;
};

/// A pooled crab. It stands for whatever place its marker names, and a tap finds it.
class Beetle : public Component {
public:
    void Describe(Fields& fields) override;
    /// Also picks one of its looks.
    void SetBeetleInfo(Ref<BeetleInfo> marker);
    void OnClick();

private:
    void OnCreate() override;
    void OnEndEvent(const EventSettings& event);

    Ref<BeetleInfo> _beetle;
    std::vector<Ref<SceneObject>> _listCandy;
};

/// The crab hunt: keeps as many places occupied as the hunt's counter says, and pays for each crab found. It runs only
/// when Halloween was on as the scene started.
class BeetleController : public Component {
public:
    static constexpr const char* SAVE_BEETLE =
        "YTGHAVSDSBK6666jfDSDASDASDAWWWWJABSUIY&*$^@&G22UssDWDWDAFAFWGA2020&*SGUIBFSAH&";

    /// One hiding place.
    struct Info {
        bool operator==(const Info&) const = default;

        BeetleType type = BeetleType::None;
        std::string name;
    };

    static inline Ref<BeetleController> instance;

    void Describe(Fields& fields) override;

    bool Contains(BeetleType type, const std::string& name) const;
    /// Pays for the crab of this place, if there is one, and saves.
    void RemoveBeetle(BeetleType type, const std::string& name);
    /// Hides one more crab. False when no place is free.
    bool RandomBeetle();
    void Save() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void Load();
    void BeginHunt();
    void OnChangeBeetle();

    std::vector<Ref<BeetleInfo>> _beetleInfo;
    std::map<BeetleType, std::vector<std::string>> _dictionaryInfo;
    std::vector<Info> _listSpawnBeetle;
};

/// Shows how many crabs are hidden, and when the next one comes.
class BeetleInfoUI : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override { OnChangeEnergy(); }
    void OnUpdate() override;
    void OnChangeEnergy();

    Ref<Label> _textBeetle;
    Ref<Label> _timer;
    Ref<SceneObject> _timerContainer;
};
