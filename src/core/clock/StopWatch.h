#pragma once

#include "platform/scene/Ref.h"

/// The stored countdowns that offers, the boost, the wheel, the daily gift and the clover share, in seconds. They run
/// on the game tick, so also while the game is closed, and stop at 0. Setting a countdown adds to what is left of it.
class StopWatch : public Tracked {
public:
    static constexpr const char* SAVE_KEY = "StopWatch";

    /// Attaches to the game tick, once, and loads.
    void Init();
    void Load();
    void Save() const;
    /// Saves; the countdowns go on running.
    void Destroy() const { Save(); }
    void Timer(float time);

    void SetSaleTransaction(float time) { _timeSaleTransaction += time; }
    void SetSaleInApp(float time) { _timeSaleInApp += time; }
    void SetBoost(float time) { _timeBoost += time; }
    void SetWheel(float time) { _timeWheel += time; }
    void SetTimeReward(float time) { _timeReward += time; }
    void SetTimeClever(float time) { _timeClever += time; }
    void SetResetWheelTime(float time) { _timeResetWheel += time; }
    void ResetSaleInApp() { _timeSaleInApp = 0; }
    void SetCurrentRewardDay(int day) { _currentRewardDay = day; }

    bool IsActivateSaleTransaction() const { return _timeSaleTransaction > 0; }
    bool IsActivateSaleInApp() const { return _timeSaleInApp > 0; }
    bool IsActivateBoost() const { return _timeBoost > 0; }
    /// True when the wheel is free to spin.
    bool IsActivateWheel() const { return _timeWheel == 0; }

    float GetSaleTransactionTime() const { return _timeSaleTransaction; }
    float GetSaleInAppTime() const { return _timeSaleInApp; }
    float GetBoostTime() const { return _timeBoost; }
    float GetWheelTime() const { return _timeWheel; }
    float GetTimeReward() const { return _timeReward; }
    int GetCurrentRewardDay() const { return _currentRewardDay; }
    float GetCurrentCleverTime() const { return _timeClever; }
    float GetCurrentWheelResetTime() const { return _timeResetWheel; }

private:
    float _timeSaleTransaction = 0;
    float _timeSaleInApp = 0;
    float _timeBoost = 0;
    float _timeWheel = 0;
    float _timeReward = 0;
    int _currentRewardDay = 0;
    float _timeClever = 0;
    float _timeResetWheel = 0;
};
