/*
 * Reads the authored form of clips, states and transitions, checks it, and answers look-ups by
 * name. Keys and poses are short texts split at the first space, while the larger types list their
 * fields and state the rules between them. A graph checks its names last, once its own lists and
 * its base are in place, because each look-up tries the graph itself and then goes down the chain.
 */
#include "platform/animation/AnimatorGraph.h"

#include "platform/content/ContentNode.h"
#include "platform/content/Registry.h"
#include "platform/graphics/Sprite.h"

REGISTER_SETTINGS(AnimatorGraph);

namespace {

// "0.5 1 2 3" gives "0.5" and "1 2 3". Both parts are views, so they last no longer than the text
// they were cut from.
std::pair<std::string_view, std::string_view> SplitFirstWord(const FieldValue& source) {
    const std::string_view text = Trim(source.Text());
    const std::size_t space = text.find(' ');
    if (space == std::string_view::npos) source.Fail("a value is missing");
    return {text.substr(0, space), Trim(text.substr(space))};
}

/// The numbers of `part`, a piece of the text of `source`, which takes the blame for a malformed one.
std::vector<float> NumbersOf(const FieldValue& source, std::string_view part, std::size_t most) {
    try {
        return FieldValue(part).Numbers(1, most);
    } catch (const std::exception&) {
        source.Fail("\"" + std::string(part) + "\" is not a usable number");
    }
}

void ReadValue(const FieldValue& source, std::string_view text, AnimationKey& key) {
    // The first character alone decides: "-1" and ".5" are read as numbers, while "+1" is kept as
    // a word. A choice or picture whose name starts with a digit cannot be written here.
    if (text.find_first_of("-.0123456789") != 0) {
        key.word = text;
        return;
    }
    const std::vector<float> numbers = NumbersOf(source, text, 3);
    // A single number fills all four components, so "2" serves as an even scale; "1 2" gives 1, 2,
    // 0, 0.
    key.value = Vec4(numbers.size() == 1 ? numbers[0] : 0);
    for (std::size_t i = 0; i < numbers.size(); ++i) key.value[static_cast<int>(i)] = numbers[i];
}

}  // namespace

void ReadField(const FieldValue& source, AnimationKey& key) {
    const auto [time, value] = SplitFirstWord(source);
    key.time = NumbersOf(source, time, 1)[0];
    ReadValue(source, value, key);
}

void ReadField(const FieldValue& source, AnimationPose& pose) {
    const auto [parameter, value] = SplitFirstWord(source);
    pose.track.parameter = parameter;
    // The pose becomes a track with one key at time 0, so it can be bound and sampled like a
    // curve.
    ReadValue(source, value, pose.track.keys.emplace_back());
}

void AnimationTrack::Describe(Fields& fields) {
    fields.Optional("parameter", parameter);
    fields.Optional("target", target);
    fields.Optional("property", property);
    fields.Optional("keys", keys);
    fields.Optional("flow", flow);
    fields.Optional("repeat", repeat);
    fields.Optional("wave", wave);
    fields.Optional("period", period);
    fields.Optional("phase", phase);
    // Exactly one of the two must be given: the default property means a parameter, which then
    // needs its name, and any other property forbids one.
    fields.Check(parameter.empty() != (property == Property::Parameter), "name either a parameter or a property");
    fields.Check(period > 0, "period must be positive");
    // Equal times are allowed. Length relies on this order when it takes the last key as the
    // latest.
    fields.Check(std::ranges::is_sorted(keys, {}, &AnimationKey::time), "keys must be in order of time");
    const auto isPicture = [](const AnimationKey& key) { return Resources::Find<Sprite>(key.word) != nullptr; };
    fields.Check(property != Property::Sprite || std::ranges::all_of(keys, isPicture), "a key names no picture");
}

void AnimationClip::Moment::Describe(Fields& fields) {
    fields.Required("time", time);
    fields.Required("name", name);
}

void AnimationClip::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Optional("length", length);
    fields.Optional("pose", poses);
    fields.Optional("curve", curves);
    fields.Optional("event", events);
}

// Curves that repeat by themselves do not count, nor do poses. With keys up to 1.2 and a moment at
// 1.5 the length is 1.5; with nothing to measure it is 0, and the animator then raises moments as
// for a clip that plays once.
float AnimationClip::Length() const {
    if (length > 0) return length;
    float last = 0;
    for (const AnimationTrack& curve : curves) {
        if (!curve.keys.empty() && curve.repeat <= 0) last = std::max(last, curve.keys.back().time);
    }
    for (const Moment& moment : events) last = std::max(last, moment.time);
    return last;
}

void AnimatorState::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Optional("clips", clips);
    fields.Optional("by", by);
    fields.Optional("trigger", trigger);
    fields.Optional("next", next);
    fields.Optional("over", over);
    fields.Optional("hold", hold);
    fields.Optional("fade", fade);
}

void AnimatorTransition::Describe(Fields& fields) {
    fields.Optional("from", from);
    fields.Required("to", to);
    fields.Optional("trigger", trigger);
    fields.Optional("when", when);
    fields.Optional("is", is);
    fields.Optional("above", above);
    fields.Optional("below", below);
    fields.Optional("fade", fade);
    // With neither, the animator would take the transition on any frame spent in a state it may
    // leave, since an empty trigger matches and an empty condition passes.
    fields.Check(!trigger.empty() || !when.empty(), "a transition needs a trigger or a condition");
}

void AnimatorFloat::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Required("value", value);
}

void AnimatorGraph::Describe(Fields& fields) {
    fields.Optional("graph", base);
    fields.Optional("always", always);
    fields.Optional("float", floats);
    fields.Optional("state", states);
    fields.Optional("transition", transitions);
    fields.Optional("clip", clips);
    // A chain of graphs that comes back to this one would make every look-up go round for ever.
    for (const AnimatorGraph* below = base; below; below = below->base) {
        if (below != this) continue;
        fields.Check(false, "the graph builds on itself");
        // Cutting the link leaves the look-ups finite and also ends this loop, whose next step
        // reads the same field.
        base = nullptr;
    }
    const std::string unknown = FirstUnknownName();
    fields.Check(unknown.empty(), "there is no state or clip \"" + unknown + "\"");
}

// The graph's own entry hides one of the same name further down, and of two in one graph the first
// counts. The pointer leads into the list and is lost if that list grows.
const AnimationClip* AnimatorGraph::FindClip(std::string_view name) const {
    const auto own = std::ranges::find(clips, name, &AnimationClip::name);
    if (own != clips.end()) return &*own;
    return base ? base->FindClip(name) : nullptr;
}

const AnimatorState* AnimatorGraph::FindState(std::string_view name) const {
    const auto own = std::ranges::find(states, name, &AnimatorState::name);
    if (own != states.end()) return &*own;
    return base ? base->FindState(name) : nullptr;
}

// Checks the references made in this graph, but resolves them through the whole chain, so a state
// may lead to one that only the base defines.
std::string AnimatorGraph::FirstUnknownName() const {
    std::vector<std::string> clipNames = always;
    std::vector<std::string> stateNames;
    for (const AnimatorState& state : states) {
        // Such a state plays the clip of its own name, so that clip must exist.
        if (state.clips.empty()) clipNames.push_back(state.name);
        clipNames.insert(clipNames.end(), state.clips.begin(), state.clips.end());
        stateNames.insert(stateNames.end(), {state.next, state.over});
    }
    for (const AnimatorTransition& transition : transitions) {
        stateNames.push_back(transition.to);
        stateNames.insert(stateNames.end(), transition.from.begin(), transition.from.end());
    }
    for (const std::string& name : clipNames) {
        if (!FindClip(name)) return name;
    }
    for (const std::string& name : stateNames) {
        // An empty `next` or `over` means that there is none, which is no fault.
        if (!name.empty() && !FindState(name)) return name;
    }
    return {};
}
