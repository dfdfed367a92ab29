#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/content/Fields.h"

/// A value at a time, written "time value". The value is numbers, or a word: a choice, a colour, a picture, a flag.
struct AnimationKey {
    float time = 0;
    Vec4 value{0};
    std::string word;
};
void ReadField(const FieldValue& source, AnimationKey& key);

/// The course of one character parameter, or of one property of an object.
struct AnimationTrack {
    /// Position and rotation are added to the object's own, and scale multiplies its own.
    enum class Property { Parameter, Position, Rotation, Scale, Color, Alpha, Sprite, Active };
    enum class Flow { Smooth, Linear, Step };

    void Describe(Fields& fields);

    std::string parameter;
    std::string target;
    Property property = Property::Parameter;
    std::vector<AnimationKey> keys;
    Flow flow = Flow::Smooth;
    /// When above 0, the keys repeat after this many seconds, whatever the clip does.
    float repeat = 0;
    /// A sine wave of this amplitude is added to the keys. The phase is a fraction of the period.
    Vec3 wave{0};
    float period = 1;
    float phase = 0;
};

/// A parameter held at one value, written "Name value".
struct AnimationPose {
    AnimationTrack track;
};
void ReadField(const FieldValue& source, AnimationPose& pose);

/// Curves that play together, and named moments.
struct AnimationClip {
    struct Moment {
        void Describe(Fields& fields);

        float time = 0;
        std::string name;
    };

    void Describe(Fields& fields);
    /// As authored, or else up to the last key or moment.
    float Length() const;

    std::string name;
    float length = 0;
    std::vector<AnimationPose> poses;
    std::vector<AnimationTrack> curves;
    std::vector<Moment> events;
};

/// Plays one of its clips: in a loop, or once when it has a `next` state or is to `hold` its end.
struct AnimatorState {
    void Describe(Fields& fields);
    bool Loops() const { return next.empty() && !hold; }

    std::string name;
    /// The clip of the state's own name when empty.
    std::vector<std::string> clips;
    /// The float whose value is the index of the clip. A looping state follows it; any other reads it on entry.
    std::string by;
    /// Enters this state from any state.
    std::string trigger;
    std::string next;
    /// The state whose clip supplies what this one's leaves out.
    std::string over;
    bool hold = false;
    float fade = 0.15f;
};

/// A way from some states (from all, when none is named) to another, taken when all that it names holds.
struct AnimatorTransition {
    void Describe(Fields& fields);

    std::vector<std::string> from;
    std::string to;
    std::string trigger;
    /// A boolean that must equal `is`, or a float that must lie between `above` and `below`.
    std::string when;
    bool is = true;
    std::optional<float> above;
    std::optional<float> below;
    /// The fade of the state entered, when not given.
    std::optional<float> fade;
};

/// The value that a float has until the game sets it.
struct AnimatorFloat {
    void Describe(Fields& fields);

    std::string name;
    float value = 0;
};

/// The states, transitions and clips of an animator. It may build on another graph, whose states and clips of the
/// same names it replaces.
class AnimatorGraph : public Settings {
public:
    void Describe(Fields& fields) override;

    const AnimationClip* FindClip(std::string_view name) const;
    const AnimatorState* FindState(std::string_view name) const;

    Ref<AnimatorGraph> base;
    /// Clips that run all the time, under whatever the states play.
    std::vector<std::string> always;
    std::vector<AnimatorFloat> floats;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<AnimationClip> clips;

private:
    /// The first state or clip that is named but missing; empty when there is none.
    std::string FirstUnknownName() const;
};
