#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/animation/AnimatorGraph.h"

class CharacterModel;
class Sprite;

/// Turns clips into values for one tree of objects: it finds what the curves drive, samples them and cross-fades.
/// Whatever a bound clip drives and the sampled ones leave out returns to the value it had when it was bound.
class AnimationMixer {
public:
    explicit AnimationMixer(SceneObject& root);

    /// A curve whose parameter or object is missing is a fault, and is left out. The clip must outlive the mixer.
    void Bind(const AnimationClip& clip);
    /// False when all that it drives is a model that nobody can see.
    bool IsWorthShowing() const;

    void Reset();
    /// Later samples replace earlier ones.
    void Sample(const AnimationClip* clip, double time, bool loop);
    /// Remembers what is shown now as the start of a cross-fade.
    void BeginFade();
    /// Shows the samples, `weight` of the way from the start of the fade.
    void Apply(float weight);

private:
    /// One thing that is driven.
    struct Channel {
        const void* target = nullptr;
        AnimationTrack::Property property{};
        std::function<void(Vec4)> write;
        /// A choice, a picture or a flag has nothing in between.
        bool discrete = false;
        Vec4 rest{0};
        Vec4 sampled{0};
        Vec4 shown{0};
        Vec4 fadeFrom{0};
    };
    struct BoundTrack {
        const AnimationTrack* track;
        std::size_t channel;
        std::vector<Vec4> values;
    };
    struct BoundClip {
        float length = 0;
        std::vector<BoundTrack> tracks;
    };

    BoundTrack BindTrack(const AnimationTrack& track);
    Channel ParameterChannel(const AnimationTrack& track) const;
    Channel ObjectChannel(const AnimationTrack& track);
    Vec4 ValueOf(const AnimationTrack& track, const AnimationKey& key);
    float PictureNumber(Ref<Sprite> picture);

    SceneObject& _root;
    Ref<CharacterModel> _model;
    std::vector<Channel> _channels;
    std::unordered_map<const AnimationClip*, BoundClip> _clips;
    std::vector<Ref<Sprite>> _pictures;
    bool _drivesObjects = false;
};
