#pragma once

#include <string_view>

#include "events/EventHooks.h"

class Button;
class Label;

/// Base of the showers: lets pooled objects fall from a line.
class DropLine : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Drop(std::string_view poolKey);

private:
    Ref<SceneObject> _leftPoint;
    Ref<SceneObject> _rightPoint;
};

/// Drops a candy now and then for as long as it is enabled.
class CandyDrop : public DropLine {
public:
    void Describe(Fields& fields) override;

    float minTimeForDropCandy = 10;
    float maxTimeForDropCandy = 30;

private:
    void OnEnable() override { _candyDrop = StartRoutine(DropCandies()); }
    void OnDisable() override { _candyDrop.Stop(); }
    Routine DropCandies();

    RoutineHandle _candyDrop;
};

/// A falling candy. Catching it earns nothing but a chime.
class CandyClick : public Component {
public:
    void Describe(Fields& fields) override { fields.Action("ClickCandy", &CandyClick::ClickCandy); }
    void ClickCandy();
};

/// A shower of clovers: a set number of winning ones at even intervals, and plain ones in between.
class CleverDrop : public DropLine {
public:
    Event<> OnEndCleverDrop;

    void Describe(Fields& fields) override;

    void StartSpawn();
    void StopSpawn();
    void SpawnClever(std::string_view key) { Drop(key); }

private:
    void OnUpdate() override;

    float _timeForSpawnClever = 0;
    float _timeForSpawnSimpleClever = 0;
    int _countSpawnClever = 0;
    Ref<Label> _gotchaText;
    Ref<SceneObject> _message;

    float _currentTime = 0;
    float _currentTimeForSpawnSimpleClever = 0;
    int _currentCountSpawnClever = 0;
    bool _startSpawn = false;
};

/// A falling clover, which pays into the wallet when it is caught.
class CleverClick : public Component {
public:
    void Describe(Fields& fields) override;
    void ClickClever();

    int countOneClick = 1;
};

/// The button that starts a clover shower and then rests. When its event ends, it trades the clovers for gold.
class CleverDrpController : public EventHook {
public:
    void Describe(Fields& fields) override;

    void ClickDropButton();
    /// Covers the button if it has to rest.
    void ActivateButton();
    /// The seconds of rest that are left.
    float GetTime() const;
    float GetPercent() const;

private:
    static constexpr int CLOVERS_PER_GOLD = 25;
    static constexpr int MOST_GOLD = 25;

    void OnCreate() override;
    void OnUpdate() override;
    void OnEventStarted() override;
    void OnEventEnded() override;
    void SetResting(bool resting);

    Ref<CleverDrop> _cleverDrop;
    Ref<Button> _button;
    Ref<Image> _cleverBlock;
    Ref<Label> _time;
    float _cooldownTime = 0;
    bool _activateBlockButton = false;
};
