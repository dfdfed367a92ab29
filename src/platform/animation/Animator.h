#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimatorGraph.h"
#include "platform/scene/Component.h"

class AnimationMixer;

/// Plays a graph of states on the objects and the character model at and below its own object. It begins in the
/// graph's first state whenever it is enabled; a graph without states loops its first clip.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    void Describe(Fields& fields) override;

    /// The trigger counts at the animator's next frame, and is forgotten if no transition takes it then.
    void SetTrigger(std::string_view name);
    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    /// 0 until the graph or the game sets it.
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

    std::string_view StateName() const;
    std::string_view ClipName() const;

private:
    /// What content does at a clip's named moment.
    struct Listener {
        void Describe(Fields& fields);

        std::string event;
        Event<> actions;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _triggers.clear(); }
    void OnUpdate() override;

    void Enter(const AnimatorState& state, float fade);
    /// Takes the first transition that this trigger allows; for an empty one, the first that needs none.
    void Follow(std::string_view trigger);
    bool Allows(const AnimatorTransition& transition) const;
    const AnimationClip* ChooseClip(const AnimatorState& state) const;
    void RaiseEvents(double from, double to);
    void Show();

    AnimatorGraph _graph;
    std::vector<Listener> _listeners;

    std::unique_ptr<AnimationMixer> _mixer;
    std::vector<const AnimationClip*> _always;
    std::vector<AnimatorTransition> _transitions;
    std::map<std::string, float, std::less<>> _floats;
    std::vector<std::string> _triggers;

    AnimatorState _onlyState;
    const AnimatorState* _first = nullptr;
    const AnimatorState* _state = nullptr;
    const AnimationClip* _clip = nullptr;
    float _length = 0;
    float _fade = 0;
    /// Seconds since the clip began, and since the animator was enabled.
    double _time = 0;
    double _clock = 0;
};
