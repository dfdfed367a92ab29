/*
 * Runs the life of one flower from the ticks of the timer. CheckTimer cuts each tick into steps; a
 * step advances the needs, lowers happiness, grows the flower and counts the income, which is paid
 * once at the end. Happiness and the special state together decide income and mood, and happiness
 * also gates growth. A change of level goes through MoveToLevel, which requests a new model.
 * InitSettings has to come first, and since the model arrives later, code that touches it tests
 * for null.
 */
#include "flower/FlowerObject.h"

#include <limits>

#include "care/Needs.h"
#include "core/clock/TimerSystem.h"
#include "economy/catalogue/Item.h"
#include "economy/wallet/MoneyController.h"
#include "flower/view/FlowerAnimation.h"

namespace {

constexpr float MAX_HAPPINESS = 100;
// Happiness cannot fall below this while no special need is active.
constexpr float CONTENT_FLOOR = 10;
constexpr int BOOST_FACTOR = 2;

// The income bands at whose percent each mood begins.
constexpr std::size_t SAD_BAND = 0;
constexpr std::size_t IDLE_BAND = 1;
constexpr std::size_t HAPPY_BAND = 3;

// A flower left alone has settled long before this many steps, so the last one takes all the time that is left.
constexpr int MAX_STEPS = 200'000;
// Keeps an infinite tick out of the sums, where it would turn the remainders into NaN.
constexpr double LONGEST_TICK = 1e12;

}  // namespace

FlowerObject::FlowerObject() = default;
FlowerObject::~FlowerObject() = default;

void FlowerObject::InitSettings(const Flower& settings, int index) {
    _flowerSettings = settings;
    _saveIndex = index;
    CreateNeeds();
    LoadRecords();
    LoadFlowerByLevel();
    // Hooked up after the needs exist, because each tick walks through them.
    TimerSystem::deltaTime.Add(this, &FlowerObject::CheckTimer);
    // Comes after the first model request, so a default style with its own model starts a second
    // one through ShowWantedModel.
    if (!Worn(LooksType::Style)) WearDefaultStyle();
}

void FlowerObject::CreateNeeds() {
    _needs.push_back(std::make_unique<WaterCooldown>(*this));
    _needs.push_back(std::make_unique<ComplimentCooldown>(*this));
    _needs.push_back(std::make_unique<LoveCooldown>(*this));
    _needs.push_back(std::make_unique<WeedsCooldown>(*this));
    _needs.push_back(std::make_unique<FertilizerCooldown>(*this));
    _needs.push_back(std::make_unique<GoodMorningCooldown>(*this));
    _needs.push_back(std::make_unique<GoodNightCooldown>(*this));
    _needs.push_back(std::make_unique<SayCooldown>(*this));
    _needs.push_back(std::make_unique<FlashCooldown>(*this));
    // A kind without these settings gets no such need: its getter returns null and IsDue says
    // false.
    if (_flowerSettings.baseCombingSettings) _needs.push_back(std::make_unique<CombingCooldown>(*this));
    if (_flowerSettings.baseGroundSettings) _needs.push_back(std::make_unique<GroundCooldown>(*this));
}

// With a period of 60, a tick of 150 becomes steps of 60, 60 and 30, so income and growth follow
// the falling happiness. A zero or negative tick still makes one step of 0 and refreshes the mood.
void FlowerObject::CheckTimer(float seconds) {
    const double period = _flowerSettings.deltaTimeByReduceHappiness;
    double left = seconds > 0 ? std::min<double>(seconds, LONGEST_TICK) : 0;
    double earned = 0;
    int steps = 0;
    do {
        const double step = ++steps < MAX_STEPS ? std::min(left, period) : left;
        earned += Step(step);
        left -= step;
    } while (left > 0);

    // Paid in one sum, so that a long absence costs one write and shows as one amount.
    if (earned > 0 && TimerSystem::instance) {
        // The boost is tested once, at payment, and doubles the whole sum.
        if (TimerSystem::instance->stopWatch.IsActivateBoost()) earned *= BOOST_FACTOR;
        const double most = std::numeric_limits<int>::max();
        // Capped before the cast, since converting a double beyond the range of int is undefined.
        MoneyController::AddMoney(MoneyType::Sunlight, static_cast<int>(std::min(earned, most)));
        TimerSystem::instance->CommitGameTime();
    }
    SetIdleAnimation();
}

// Returns the income of this step. Happiness falls before growth and income are worked out, so
// both see the lowered value.
double FlowerObject::Step(double seconds) {
    for (const auto& need : _needs) need->InitTime(seconds);

    _currentTick += seconds;
    // A step costs at most one loss, however long it is, which is why CheckTimer keeps its steps
    // within the period.
    if (_currentTick >= _flowerSettings.deltaTimeByReduceHappiness) {
        SetHappiness(-_flowerSettings.pointByReduceHappiness);
        _currentTick = 0;
    }
    if (_canGrow && _percentHappyness >= _flowerSettings.minPercentForGrowup) Grow(seconds);
    _boostTime = static_cast<float>(std::max(0.0, _boostTime - seconds));

    _currentTimeForCalculate += seconds;
    if (_currentTimeForCalculate < _flowerSettings.timeForCalculate) return 0;
    // A step can cover several income periods. With a period of 10 and 65 seconds gathered, 6 are
    // paid and 5 seconds carry over.
    const double periods = std::floor(_currentTimeForCalculate / _flowerSettings.timeForCalculate);
    _currentTimeForCalculate = std::fmod(_currentTimeForCalculate, _flowerSettings.timeForCalculate);
    return periods * IncomePerPeriod();
}

// With percents 0, 25, 50, 75 and 100, a happiness of 50 is paid by the second band and 51 by the
// third. An active special need lowers the top band, 75 to 100, to the pay of the one below. As
// there are at least four entries, band - 1 stays valid.
int FlowerObject::IncomePerPeriod() const {
    const std::vector<RewardSunlight>& bands = _flowerSettings.arrayReward;
    if (_percentHappyness == 0) return 0;
    for (std::size_t band = 0; band + 1 < bands.size(); ++band) {
        if (_percentHappyness <= bands[band].percent || _percentHappyness > bands[band + 1].percent) continue;
        const bool isTopBand = band + 2 == bands.size();
        return bands.at(isTopBand && _isSpecialActive ? band - 1 : band).countSunlight;
    }
    return 0;
}

// Takes a change, not a new value. Once the special state ends, the next change lifts a low value
// to the floor: 5 with a change of -2 becomes 10. The events go out even if the value stayed the
// same.
void FlowerObject::SetHappiness(float delta) {
    _percentHappyness = std::clamp(_percentHappyness + delta, _isSpecialActive ? 0 : CONTENT_FLOOR, MAX_HAPPINESS);
    OnChangeHappyness.Raise(this, _percentHappyness);
    changeHappyness.Raise();
}

// The fraction of the current happiness is cut off, so 99.5 still leaves room for 1.
int FlowerObject::GetCanAddHappiness() const {
    return static_cast<int>(MAX_HAPPINESS) - static_cast<int>(_percentHappyness);
}

void FlowerObject::SetIsSpecialActive(bool active) {
    _isSpecialActive = active;
    OnChangeSpecial.Raise(active);
}

// Only these four needs count; water, love and the others leave the special state alone.
void FlowerObject::CheckSpecialActive() {
    SetIsSpecialActive(HasWeeds() || IsDue(FlowerCareType::Fertilizer) || IsDue(FlowerCareType::Ground) ||
                       IsDue(FlowerCareType::Flash));
}

bool FlowerObject::HasWeeds() const {
    // IsDue is false when the need is missing, so Weeds() is not null when it is used.
    return IsDue(FlowerCareType::Weed) && Weeds()->CanShow();
}

void FlowerObject::SetIsSleep(bool asleep) {
    _isSleep = asleep;
    OnFlowerSleep.Raise(asleep);
}

// Weeds outrank the special state, and both outrank happiness. A bound belongs to the higher mood
// here but to the lower band in the income: at exactly the second band's percent the flower is
// Idle and still earns the first band's pay.
IdleAnimationState FlowerObject::Mood() const {
    const auto reaches = [this](std::size_t band) {
        return _percentHappyness >= _flowerSettings.arrayReward.at(band).percent;
    };
    if (HasWeeds()) return IdleAnimationState::Weed;
    if (_isSpecialActive) return IdleAnimationState::Sad;
    if (reaches(HAPPY_BAND)) return IdleAnimationState::Happy;
    if (reaches(IDLE_BAND)) return IdleAnimationState::Idle;
    return reaches(SAD_BAND) ? IdleAnimationState::Sad : IdleAnimationState::None;
}

void FlowerObject::StartMood(IdleAnimationState mood) {
    // None leaves the running animation as it is.
    if (_currentFlower && mood != IdleAnimationState::None) _currentFlower->StartIdleAnimation(mood, false);
}

void FlowerObject::SetIdleAnimation() {
    StartMood(Mood());
    ChangeColor();
}

void FlowerObject::SetWeedAnimation() {
    StartMood(IdleAnimationState::Weed);
}

void FlowerObject::SetSleepAnimation() {
    StartMood(IdleAnimationState::Sleep);
}

// White shows the model untinted above the second band's percent. At or below it, the worn style's
// colour goes before the kind's own.
void FlowerObject::ChangeColor() {
    if (!_currentFlower) return;
    if (_percentHappyness > _flowerSettings.arrayReward.at(IDLE_BAND).percent) {
        _currentFlower->ChangeColor(Color::White());
    } else {
        const Ref<ItemFlowerStyle> style = Worn(LooksType::Style).As<ItemFlowerStyle>();
        _currentFlower->ChangeColor(style ? style->ColorFlower() : _flowerSettings.colorFlower);
    }
}

void FlowerObject::React(TriggerAnimationState reaction, int variant) {
    if (_currentFlower) _currentFlower->ActivateAnimation(reaction, true, variant);
}

void FlowerObject::Speak(const std::string& text, bool force) {
    // An empty text is normal: it is what an empty pool of lines gives.
    if (!text.empty() && !_flowerSettings.IsSilenceFlower(SizeFlowe())) OnSpeak.Raise(this, text, force);
}

// With thresholds 100 and 300, a total of 150 on the second level gives 50 / 200 = 0.25. The clamp
// matters when levelling up is held back and the time runs past the threshold.
float FlowerObject::CurrentProgressToLevelUp() const {
    const double start = _flowerSettings.GetTimeByCurrentLevel(_currentLevel - 1);
    return Clamp01(static_cast<float>((_currentTimeGrowup - start) / (Level().timeForGrowup - start)));
}

void FlowerObject::Grow(double seconds) {
    _currentTimeGrowup += seconds;
    if (IsTopLevel()) {
        OnChengeProgress.Raise(0, true);
        return;
    }
    OnChengeProgress.Raise(CurrentProgressToLevelUp(), false);
    // One step gains at most one level; if the total already exceeds the next threshold too, the
    // following step takes it.
    if (_canLevelUp && _currentTimeGrowup >= Level().timeForGrowup) LevelUp();
}

void FlowerObject::StopGrow() {
    _canGrow = false;
    // No growth step will follow to tell the level bar.
    OnChengeProgress.Raise(CurrentProgressToLevelUp(), true);
}

void FlowerObject::LevelUp() {
    if (IsTopLevel()) return;
    MoveToLevel(_currentLevel + 1);
    OnChangeLevel.Raise();
}

void FlowerObject::JumpByLevels(int levels) {
    // A jump stops at either end: from level 1, five up with a top level of 3 lands on 3, and a
    // negative count goes down.
    MoveToLevel(std::clamp(_currentLevel + levels, 0, TopLevel()));
    _currentTimeGrowup = _flowerSettings.GetSumTimeByCurrentLevel(_currentLevel - 1);
}

void FlowerObject::HardChangeFlower(SizeFlower size) {
    const float time = _flowerSettings.GetTimeForGrowUp(size);
    // No level has this size, or its time leaves nothing to set. Otherwise the flower lands one
    // second of growth short of leaving that level.
    if (time <= 0) return;
    _currentTimeGrowup = time;
    MoveToLevel(_flowerSettings.GetLevelBySize(size));
    OnChangeLevel.Raise();
}

void FlowerObject::MoveToLevel(int level) {
    // Remembered first, because LoadFlowerByLevel unselects the flower.
    const bool wasSelected = _isSelectFlower;
    _currentLevel = level;
    LoadFlowerByLevel();
    // The old model stays on show until the new one arrives.
    if (wasSelected) SelectFlower();
}

BaseCooldownObject* FlowerObject::Need(FlowerCareType type) const {
    const auto need = std::ranges::find(_needs, type, &BaseCooldownObject::CareType);
    return need == _needs.end() ? nullptr : need->get();
}

bool FlowerObject::IsDue(FlowerCareType type) const {
    const BaseCooldownObject* need = Need(type);
    return need && need->IsDue();
}

// The casts here and below rely on each care type belonging to the one class that CreateNeeds
// makes for it. A missing need stays null through the cast.
WaterCooldown* FlowerObject::NeedWater() const {
    return static_cast<WaterCooldown*>(Need(FlowerCareType::Water));
}

ComplimentCooldown* FlowerObject::Compliment() const {
    return static_cast<ComplimentCooldown*>(Need(FlowerCareType::Compliment));
}

LoveCooldown* FlowerObject::Love() const {
    return static_cast<LoveCooldown*>(Need(FlowerCareType::Love));
}

FertilizerCooldown* FlowerObject::Fertilizer() const {
    return static_cast<FertilizerCooldown*>(Need(FlowerCareType::Fertilizer));
}

WeedsCooldown* FlowerObject::Weeds() const {
    return static_cast<WeedsCooldown*>(Need(FlowerCareType::Weed));
}

// Null for a kind without baseCombingSettings, so test it before use.
CombingCooldown* FlowerObject::Combing() const {
    return static_cast<CombingCooldown*>(Need(FlowerCareType::Combing));
}

GoodNightCooldown* FlowerObject::GoodNight() const {
    return static_cast<GoodNightCooldown*>(Need(FlowerCareType::GoodNight));
}

GoodMorningCooldown* FlowerObject::GoodMorning() const {
    return static_cast<GoodMorningCooldown*>(Need(FlowerCareType::GoodMorning));
}

FlashCooldown* FlowerObject::Flash() const {
    return static_cast<FlashCooldown*>(Need(FlowerCareType::Flash));
}

// Null for a kind without baseGroundSettings; IsDue can be asked without that test.
GroundCooldown* FlowerObject::Ground() const {
    return static_cast<GroundCooldown*>(Need(FlowerCareType::Ground));
}

SayCooldown* FlowerObject::Say() const {
    return static_cast<SayCooldown*>(Need(FlowerCareType::Say));
}
