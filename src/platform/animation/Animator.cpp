/*
 * Runs a state machine over named clips and hands the outcome to the mixer. Creation flattens the
 * chain of graphs into one list of transitions and one table of floats; enabling enters the first
 * state. An update follows the queued triggers, then the bare conditions, then leaves a finished
 * or re-chosen clip, and only after that advances time, shows the pose and raises the moments
 * passed. States and clips are held as pointers into the graphs, whose lists must therefore stay
 * unchanged after creation.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/AnimationMixer.h"
#include "platform/scene/Time.h"

REGISTER_COMPONENT(Animator);

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Listener::Describe(Fields& fields) {
    fields.Required("event", event);
    fields.Required("actions", actions);
}

void Animator::Describe(Fields& fields) {
    _graph.Describe(fields);
    fields.Optional("on", _listeners);
    fields.Action("SetTrigger", &Animator::SetTrigger);
}

void Animator::SetTrigger(std::string_view name) {
    // An empty name is dropped because OnUpdate uses one to try the transitions that need no
    // trigger.
    if (IsRunning() && !name.empty()) _triggers.emplace_back(name);
}

void Animator::SetFloat(std::string_view name, float value) {
    _floats.insert_or_assign(std::string(name), value);
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = _floats.find(name);
    return found == _floats.end() ? 0 : found->second;
}

std::string_view Animator::StateName() const {
    return _state ? _state->name : std::string_view();
}

std::string_view Animator::ClipName() const {
    return _clip ? _clip->name : std::string_view();
}

void Animator::OnCreate() {
    _mixer = std::make_unique<AnimationMixer>(Object());
    for (const AnimatorGraph* graph = &_graph; graph; graph = graph->base) {
        for (const AnimationClip& clip : graph->clips) {
            if (_graph.FindClip(clip.name) == &clip) _mixer->Bind(clip);
        }
        // With A and B listed here and C in the base, the list becomes C, B, A; later samples
        // replace earlier ones, so A wins.
        for (const std::string& name : graph->always) _always.insert(_always.begin(), _graph.FindClip(name));
        // Since emplace keeps an existing entry, a value from a graph nearer the top wins over the
        // base's.
        for (const AnimatorFloat& number : graph->floats) _floats.emplace(number.name, number.value);
        _transitions.insert(_transitions.end(), graph->transitions.begin(), graph->transitions.end());
        for (const AnimatorState& state : graph->states) {
            if (state.trigger.empty() || _graph.FindState(state.name) != &state) continue;
            // Placed after this graph's written transitions and before its base's, so a written
            // one for the same trigger is tried first.
            AnimatorTransition& entry = _transitions.emplace_back();
            entry.to = state.name;
            entry.trigger = state.trigger;
        }
        // The lowest graph that has states decides the name, and the look-up then yields its
        // topmost replacement.
        if (!graph->states.empty()) _first = _graph.FindState(graph->states.front().name);
        if (!graph->clips.empty()) _onlyState.name = graph->clips.front().name;
    }
    if (!_first) _first = &_onlyState;
}

void Animator::OnEnable() {
    _clock = 0;
    Enter(*_first, 0);
    Show();
}

void Animator::OnUpdate() {
    // The queue is emptied before it is walked, so a trigger that a listener sets in RaiseEvents
    // waits for the next frame.
    for (const std::string& trigger : std::exchange(_triggers, {})) Follow(trigger);
    Follow({});
    if (_state->Loops()) {
        // Before anything has played there is nothing to fade from.
        if (ChooseClip(*_state) != _clip) Enter(*_state, _clock > 0 ? _state->fade : 0);
    } else if (const AnimatorState* next = _time >= _length ? _graph.FindState(_state->next) : nullptr) {
        Enter(*next, next->fade);
    }

    const double before = _time;
    _time += Time::Delta();
    _clock += Time::Delta();
    if (_mixer->IsWorthShowing()) Show();
    RaiseEvents(before, _time);
}

void Animator::Enter(const AnimatorState& state, float fade) {
    _state = &state;
    _clip = ChooseClip(state);
    _length = _clip ? _clip->Length() : 0;
    _time = 0;
    _fade = fade;
    _mixer->BeginFade();
}

void Animator::Follow(std::string_view trigger) {
    for (const AnimatorTransition& transition : _transitions) {
        if (transition.trigger != trigger || !Allows(transition)) continue;
        if (const AnimatorState* to = _graph.FindState(transition.to)) Enter(*to, transition.fade.value_or(to->fade));
        return;
    }
}

bool Animator::Allows(const AnimatorTransition& transition) const {
    // A condition that stays true must not restart its state every frame.
    if (transition.trigger.empty() && transition.to == _state->name) return false;
    if (!transition.from.empty() && std::ranges::count(transition.from, _state->name) == 0) return false;
    if (transition.when.empty()) return true;
    if (!transition.above && !transition.below) return GetBool(transition.when) == transition.is;
    const float value = GetFloat(transition.when);
    return (!transition.above || value > *transition.above) && (!transition.below || value < *transition.below);
}

const AnimationClip* Animator::ChooseClip(const AnimatorState& state) const {
    if (state.clips.empty()) return _graph.FindClip(state.name);
    // Three clips accept 0 to 2: 1.5 rounds to 2, 7 is held at 2 and -1 at 0.
    const float index = std::clamp(GetFloat(state.by), 0.f, static_cast<float>(state.clips.size() - 1));
    return _graph.FindClip(state.clips[std::lround(index)]);
}

void Animator::RaiseEvents(double from, double to) {
    if (!_clip) return;
    const bool loops = _state->Loops() && _length > 0;
    // A moment at the very end of a clip that plays once still belongs to it.
    if (!loops && to >= _length) to = std::nextafter(to, to + 1);
    // The step that reached the end has already raised the last moments; `from > 0` still lets a
    // clip of length 0 raise its own once.
    if (!loops && from > 0 && from >= _length) return;
    for (const AnimationClip::Moment& moment : _clip->events) {
        // The first round in which the moment is not yet past. With length 2, a moment at 0.5 and
        // a step from 4.4 to 4.6, that is round 2, due at 4.5.
        const double rounds = loops ? std::max(0.0, std::ceil((from - moment.time) / _length)) : 0;
        const double due = moment.time + rounds * _length;
        if (due < from || due >= to) continue;
        for (const Listener& listener : _listeners) {
            if (listener.event == moment.name) listener.actions.Raise();
        }
    }
}

void Animator::Show() {
    _mixer->Reset();
    for (const AnimationClip* clip : _always) _mixer->Sample(clip, _clock, true);
    // The clip underneath runs on the clock since enabling, so it does not restart when the state
    // above it changes.
    if (const AnimatorState* under = _graph.FindState(_state->over)) _mixer->Sample(ChooseClip(*under), _clock, true);
    _mixer->Sample(_clip, _time, _state->Loops());
    // A fade of 0 never reaches smoothstep, whose two edges must differ. Halfway through a fade
    // the weight is 0.5.
    _mixer->Apply(_time < _fade ? glm::smoothstep(0.f, _fade, static_cast<float>(_time)) : 1);
}
