#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "flower/Flower.h"
#include "platform/scene/Event.h"

class BaseCooldownObject;
class CombingCooldown;
class ComplimentCooldown;
class FertilizerCooldown;
class FlashCooldown;
class FlowerAnimation;
class GoodMorningCooldown;
class GoodNightCooldown;
class GroundCooldown;
class Item;
class LoveCooldown;
class SayCooldown;
class WaterCooldown;
class WeedsCooldown;
struct TypeFlowerImage;

/// One owned flower: its happiness, growth, income, needs, looks and models. It lives on the game clock's tick, so
/// time away counts like time played. The looks and models are in FlowerLooks.cpp, the saving in FlowerRecords.cpp.
class FlowerObject : public Tracked {
public:
    static inline Event<FlowerObject*, float> OnChangeHappyness;
    /// A model request of any flower has ended, with or without a model.
    static inline Event<> OnLoadedFlower;
    /// A localized line for the speech bubbles, and whether it pushes the waiting ones aside.
    static inline Event<FlowerObject*, const std::string&, bool> OnSpeak;
    /// A decoration of the shown flower appears: its id, whether the player has just put it on, and its slot.
    static inline Event<const std::string&, bool, LooksType> EquipDecoration;
    /// A decoration of the shown flower goes: its id, and whether the player has just taken it off.
    static inline Event<const std::string&, bool> UnquipDecoration;
    /// A hat, mouth or neck look with an extra effect appears or goes: the effect's id, and the same flag.
    static inline Event<const std::string&, bool> EquipOutfit;
    static inline Event<const std::string&, bool> UnequipOutfit;

    Event<> changeHappyness;
    Event<bool> OnChangeSpecial;
    /// The progress through the level, and whether the flower can grow no further.
    Event<float, bool> OnChengeProgress;
    Event<> OnChangeLevel;
    Event<bool> OnFlowerSleep;
    Event<> OnFlowerModelLoaded;
    Event<LooksType> OnUpdateLooks;

    FlowerObject();
    FlowerObject(const FlowerObject&) = delete;
    ~FlowerObject() override;

    /// Loads the records kept under `index`, asks for the model and joins the clock. Called once.
    void InitSettings(const Flower& settings, int index);
    /// Stores the records and schedules the reminders of the needs.
    void Save();
    /// Stores the records alone, unflushed.
    void SaveState() const;
    /// Sends the stored main record to the cloud.
    void MergeData() const;

    const Flower& FlowerSettings() const { return _flowerSettings; }
    FlowerType Type() const { return _flowerSettings.flowerType; }
    int SaveIndex() const { return _saveIndex; }
    bool ShowNotify() const { return _showNotify; }
    void SetShowNotify(bool show) { _showNotify = show; }
    float BoostTime() const { return _boostTime; }
    void SetBoostTime(float seconds) { _boostTime = seconds; }

    /// Lets game time pass, in steps of at most one decay period.
    void CheckTimer(float seconds);

    // Happiness and mood

    float PercentHappyness() const { return _percentHappyness; }
    /// Adds `delta`. Happiness stays within 10 to 100, or 0 to 100 while a special need is due.
    void SetHappiness(float delta);
    int GetCanAddHappiness() const;
    bool IsSpecialActive() const { return _isSpecialActive; }
    void SetIsSpecialActive(bool active);
    void CheckSpecialActive();
    /// The weeds need is due and the flower is past the seed, which cannot be weeded.
    bool HasWeeds() const;
    bool IsSleep() const { return _isSleep; }
    void SetIsSleep(bool asleep);
    void SetIdleAnimation();
    void SetWeedAnimation();
    void SetSleepAnimation();
    void ChangeColor();
    /// Plays a blocking reaction, when there is a model to play it.
    void React(TriggerAnimationState reaction, int variant = -1);
    /// Raises `OnSpeak`, unless the text is empty or the kind is silent at this size.
    void Speak(const std::string& text, bool force);

    // Growth

    int GetCurrentLevel() const { return _currentLevel; }
    SizeFlower SizeFlowe() const { return Level().size; }
    ::SizePot SizePot() const { return Level().sizePot; }
    float CurrentProgressToLevelUp() const;
    bool IsMaxLevel() const { return IsTopLevel() || !_canGrow; }
    bool CanLevelUp() const { return _canLevelUp; }
    void SetCanLevelUp(bool allowed) { _canLevelUp = allowed; }
    void StopGrow();
    void StartGrow() { _canGrow = true; }
    void LevelUp();
    void HardLevelUp() { JumpByLevels(1); }
    void HardLevelDown() { JumpByLevels(-1); }
    /// An elixir's jump to the first level of a size. Nothing happens when no level has it.
    void HardChangeFlower(SizeFlower size);

    // Needs. `Combing` and `Ground` are null for a kind without them.

    WaterCooldown* NeedWater() const;
    ComplimentCooldown* Compliment() const;
    LoveCooldown* Love() const;
    FertilizerCooldown* Fertilizer() const;
    WeedsCooldown* Weeds() const;
    CombingCooldown* Combing() const;
    GoodNightCooldown* GoodNight() const;
    GoodMorningCooldown* GoodMorning() const;
    FlashCooldown* Flash() const;
    GroundCooldown* Ground() const;
    SayCooldown* Say() const;
    BaseCooldownObject* Need(FlowerCareType type) const;
    /// The flower has this need and its countdown is over.
    bool IsDue(FlowerCareType type) const;

    // Looks

    /// Puts an item in a slot; null empties the slot.
    void EquipItem(Item* item, LooksType slot);
    /// Takes off this very item, if the flower wears it.
    void UnequipItem(Item* item, LooksType slot);
    /// What is worn in a slot, or empty.
    Ref<Item> Worn(LooksType slot) const;
    /// Hat, mouth, neck and style, then the decorations.
    std::vector<Ref<Item>> ListEquipedProduct() const;
    /// The ids of the extra effects of the mouth, neck and hat looks.
    std::vector<std::string> WornEffects() const;
    LooksType GetPointDecoration(std::string_view id) const;
    // How the worn hat, mouth or neck look sits on the current model.
    Ref<Sprite> GetLooksSprite(LooksType slot) const;
    Vec3 GetLooksPosition(LooksType slot) const;
    Vec3 GetLooksRotation(LooksType slot) const;
    Vec3 GetLooksScale(LooksType slot) const;
    bool IsMirrorImage(LooksType slot) const;
    void SetAlphaClothes(float alpha);

    // Models

    /// Empty until the first model has loaded.
    const Ref<FlowerAnimation>& CurrentAnimation() const { return _currentFlower; }
    /// Whether there is a model, and none on its way that would take its place.
    bool IsModelSettled() const { return _currentFlower && _modelsOnTheirWay == 0; }
    bool IsSelectFlower() const { return _isSelectFlower; }
    void SetIsSelectFlower(bool selected) { _isSelectFlower = selected; }
    void SelectFlower();
    void UnselectFlower();
    /// Hides the model and asks for the level's one, which replaces all that are loaded.
    void LoadFlowerByLevel();
    /// Asks for the worn style's model, which joins those that are loaded.
    void LoadNewFlower();

private:
    struct Decoration {
        LooksType slot;
        Ref<Item> item;
    };

    void CreateNeeds();
    /// Answers the sunlight earned.
    double Step(double seconds);
    void Grow(double seconds);
    int IncomePerPeriod() const;
    IdleAnimationState Mood() const;
    void StartMood(IdleAnimationState mood);
    const GrowupSettings& Level() const { return _flowerSettings.growupSettings.at(_currentLevel); }
    int TopLevel() const { return static_cast<int>(_flowerSettings.growupSettings.size()) - 1; }
    bool IsTopLevel() const { return _currentLevel >= TopLevel(); }
    void JumpByLevels(int levels);
    void MoveToLevel(int level);

    std::string MainKey() const;
    std::string ExtraKey() const;
    std::string DecorationKey() const;
    void LoadRecords();
    void LoadMainRecord();
    void LoadDecorationRecord();
    void MergeOldDecorations();
    void LoadExtraRecord();
    void SaveToProps() const;

    void WearDefaultStyle();
    void SetOutfit(Item* item, LooksType slot);
    void RemoveDecoration(const Item* item);
    const TypeFlowerImage& LookImage(LooksType slot) const;
    bool IsShown() const;
    std::string WantedModelKey() const;
    void ShowWantedModel();
    void RequestModel(bool replace);
    void PlaceModel(const Ref<FlowerAnimation>& original, const std::string& key, bool replace);

    Flower _flowerSettings;
    int _saveIndex = 0;

    float _percentHappyness = 0;
    // Doubles, because a float of several days no longer takes up a tick of one second exactly.
    double _currentTick = 0;
    double _currentTimeForCalculate = 0;
    double _currentTimeGrowup = 0;
    int _currentLevel = 0;
    bool _canGrow = true;
    bool _canLevelUp = true;
    bool _isSpecialActive = false;
    bool _isSleep = false;
    bool _showNotify = true;
    float _boostTime = 0;
    /// In the order in which they tick.
    std::vector<std::unique_ptr<BaseCooldownObject>> _needs;

    /// Hat, mouth, neck and style.
    std::map<LooksType, Ref<Item>> _outfit;
    std::vector<Decoration> _positionDecoration;
    /// Decorations read from the old form of the main record.
    std::vector<Ref<Item>> _listPotDecoration;

    std::map<std::string, Ref<FlowerAnimation>> _dictionaryModel;
    /// The model last asked for or switched to; empty before the first request.
    std::string _modelKey;
    int _modelsOnTheirWay = 0;
    Ref<FlowerAnimation> _currentFlower;
    bool _isSelectFlower = false;
};
