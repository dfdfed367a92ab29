/*
 * Shows what flowers say in bubbles and lets the shown flower talk unprompted. Lines arrive
 * through FlowerObject::OnSpeak and wait in a queue for their kind of flower, from which RunQueue
 * hands those of the shown kind to ShowMessage one by one. The fades are tweens targeted at this
 * object, so ForceHideMessage can end them along with both routines. RandomSayManager only picks a
 * line on a timer and passes it to the flower's Speak.
 */
#include "flower/speech/FlowerChatUI.h"

#include <algorithm>

#include "flower/FlowerObject.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Label.h"

REGISTER_COMPONENT(FlowerChatUI);
REGISTER_COMPONENT(RandomSayManager);

namespace {

constexpr float FADE_SECONDS = 1;
constexpr float HOLD_SECONDS = 3.5f;
constexpr float POLL_SECONDS = 1;

}  // namespace

void FlowerChatUI::Describe(Fields& fields) {
    auto& [little, medium, big, seed] = _bubbles;
    fields.Required("littleCanvas", little.canvas);
    fields.Required("littleText", little.text);
    fields.Required("mediumCanvas", medium.canvas);
    fields.Required("mediumText", medium.text);
    fields.Required("bigCanvas", big.canvas);
    fields.Required("bigText", big.text);
    fields.Required("seedCanvas", seed.canvas);
    fields.Required("seedText", seed.text);
}

void FlowerChatUI::OnCreate() {
    instance = this;
    FlowerObject::OnSpeak.Add(this, [this](FlowerObject* flower, const std::string& text, bool force) {
        AddMessageInQueue(text, static_cast<int>(flower->SizeFlowe()), flower->Type(), force);
    });
    // This comes last because the base calls OnChangeFlower at once when a flower is already
    // shown.
    ShownFlowerView::OnCreate();
}

void FlowerChatUI::OnChangeFlower(FlowerObject& newFlower) {
    // The exchange makes the new kind current and yields the old one, whose waiting lines are
    // dropped. Lines that already wait for a different new kind survive and can start now.
    ClearQuaue(std::exchange(_shownType, newFlower.Type()));
    ForceHideMessage();
    StartQueue();
}

void FlowerChatUI::AddMessageInQueue(const std::string& text, int currentLevel, FlowerType flower,
                                     bool forceQuitOther) {
    if (!Object().ActiveInHierarchy() || text.empty()) return;
    if (forceQuitOther) {
        ClearQuaue(_shownType);
        ClearQuaue(flower);
        ForceHideMessage();
    }
    _dictionaryListSays[flower].push_back({text, currentLevel});
    StartQueue();
}

void FlowerChatUI::ForceHideMessage() {
    Tween::Kill(Object());
    _showing.Stop();
    _queueCorotune.Stop();
    for (const Bubble& bubble : _bubbles) {
        bubble.canvas->SetAlpha(0);
        bubble.canvas->Object().SetLocalScale(0);
    }
}

void FlowerChatUI::StartQueue() {
    // A loop that is still running finds the new line at its next poll, so a second one is not
    // started.
    if (!_queueCorotune) _queueCorotune = StartRoutine(RunQueue());
}

Routine FlowerChatUI::RunQueue() {
    do {
        // The reference stays inside this block because ClearQuaue may erase the deque during the
        // wait below.
        if (auto& queue = _dictionaryListSays[_shownType]; !_showing && !queue.empty()) {
            _showing = StartRoutine(ShowMessage(queue.front()));
            queue.pop_front();
        }
        // A line takes 1 + 3.5 + 1 = 5.5 seconds, so with one poll a second the next line follows
        // about six seconds after the last one began.
        co_await Seconds(POLL_SECONDS);
    } while (!_dictionaryListSays[_shownType].empty());
}

Routine FlowerChatUI::ShowMessage(InfoMessage line) {
    // Levels 0 to 2 pick their own bubble, and 3 or more the last one, the seed's.
    const Bubble& bubble = _bubbles[std::min<std::size_t>(line.level, _bubbles.size() - 1)];
    bubble.text->SetText(line.message);
    bubble.canvas->Object().SetLocalScale(0);
    FadeBubble(bubble, 1);
    co_await Seconds(FADE_SECONDS + HOLD_SECONDS);
    FadeBubble(bubble, 0);
    co_await Seconds(FADE_SECONDS);
}

void FlowerChatUI::FadeBubble(const Bubble& bubble, float to) {
    Tween::Fade(bubble.canvas, to, FADE_SECONDS).SetTarget(Object());
    Tween::Scale(bubble.canvas->Object(), to, FADE_SECONDS).SetTarget(Object());
}

void RandomSayManager::OnUpdate() {
    if (!CurrentFlower()) return;
    _currentTime += Time::Delta();
    if (_currentTime < _maxTime) return;
    _currentTime = 0;
    RandomSay();
}

void RandomSayManager::RandomSay() {
    FlowerObject& flower = *CurrentFlower();
    const Flower& kind = flower.FlowerSettings();
    int& said = _sayFlower[flower.Type()];
    if (said >= COUNT_MAX_FLOWER || flower.IsSleep() || kind.IsSilenceFlower(flower.SizeFlowe())) return;
    const std::vector<std::string> keys = kind.GetActualListSays(flower);
    if (keys.empty()) return;
    flower.Speak(Flower::RandomText(keys), true);
    // Only a line handed to Speak counts towards the limit. A try that ends early costs no more
    // than the wait for the next one.
    ++said;
}
