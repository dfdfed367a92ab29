#pragma once

#include <array>
#include <deque>
#include <map>

#include "flower/FlowerTypes.h"
#include "flower/ShownFlowerView.h"

class CanvasGroup;
class Label;

/// The speech bubbles. The shown flower's lines appear one at a time; those of another kind wait until it is shown.
class FlowerChatUI : public ShownFlowerView {
public:
    static inline Ref<FlowerChatUI> instance;

    void Describe(Fields& fields) override;

    /// `currentLevel` is the speaker's size, which picks the bubble: a seed speaks from above its head. A forced line
    /// drops what waits for its own kind and for the shown one, and replaces the bubble on screen.
    void AddMessageInQueue(const std::string& text, int currentLevel, FlowerType flower, bool forceQuitOther);
    /// The bubble on screen stays.
    void ClearQuaue(FlowerType flower) { _dictionaryListSays.erase(flower); }
    /// Hides the bubble and holds the queue until the next line or switch.
    void ForceHideMessage();

private:
    struct InfoMessage {
        std::string message;
        int level = 0;
    };
    struct Bubble {
        Ref<CanvasGroup> canvas;
        Ref<Label> text;
    };

    void OnCreate() override;
    void OnChangeFlower(FlowerObject& newFlower) override;
    void StartQueue();
    Routine RunQueue();
    Routine ShowMessage(InfoMessage line);
    void FadeBubble(const Bubble& bubble, float to);

    /// One for each size, in the order of `SizeFlower`.
    std::array<Bubble, 4> _bubbles;
    std::map<FlowerType, std::deque<InfoMessage>> _dictionaryListSays;
    FlowerType _shownType = FlowerType::None;
    RoutineHandle _showing;
    RoutineHandle _queueCorotune;
};

/// Now and then lets the shown flower say something that suits the moment, a few times for each kind in one run.
class RandomSayManager : public ShownFlowerView {
public:
    static constexpr int COUNT_MAX_FLOWER = 2;

    void RandomSay();

private:
    void OnChangeFlower(FlowerObject&) override { _currentTime = 0; }
    void OnUpdate() override;

    std::map<FlowerType, int> _sayFlower;
    float _currentTime = 0;
    float _maxTime = 30;
};
