/*
 * Plays clips on a scene object and on its character model, if it has one. Binding resolves each
 * track to a channel, through which one property of one target is written, and turns the keys into
 * vectors. The channels are then reset, sampled from a clip and applied, in that order, blending
 * from the values caught when a fade began. Clips are found by address and tracks are kept by
 * pointer, so a bound clip must stay where it is.
 */
#include "platform/animation/AnimationMixer.h"

#include <numbers>

#include "platform/animation/CharacterModel.h"
#include "platform/device/Log.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"

namespace {

using Property = AnimationTrack::Property;
using Flow = AnimationTrack::Flow;

Vec4 ToVector(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// The slope of a smooth curve at a key: level at the ends and at every turn, so that it never overshoots a key.
Vec4 Slope(const std::vector<AnimationKey>& keys, const std::vector<Vec4>& values, std::size_t at) {
    Vec4 slope(0);
    if (at == 0 || at + 1 == keys.size()) return slope;
    // The floor under the time step keeps two keys at the same time from dividing by zero.
    const Vec4 in = (values[at] - values[at - 1]) / std::max(keys[at].time - keys[at - 1].time, 1e-4f);
    const Vec4 out = (values[at + 1] - values[at]) / std::max(keys[at + 1].time - keys[at].time, 1e-4f);
    for (int i = 0; i < Vec4::length(); ++i) {
        // The harmonic mean leans towards the flatter side: slopes of 1 and 3 give 1.5, not 2.
        if (in[i] * out[i] > 0) slope[i] = 2 * in[i] * out[i] / (in[i] + out[i]);
    }
    return slope;
}

Vec4 Interpolate(const std::vector<AnimationKey>& keys, const std::vector<Vec4>& values, float time, Flow flow) {
    // Finds the first key later than `time`, so the keys have to be in order of time, and `span`
    // below is above zero. Of two keys at the same time, the later in the list counts. With keys
    // at 0 and 2, a time of 0.5 gives t = 0.25.
    const std::size_t next = std::ranges::upper_bound(keys, time, {}, &AnimationKey::time) - keys.begin();
    if (next == 0) return values.front();
    const std::size_t last = next - 1;
    if (next == keys.size() || flow == Flow::Step) return values[last];

    const float span = keys[next].time - keys[last].time;
    const float t = (time - keys[last].time) / span;
    if (flow == Flow::Linear) return glm::mix(values[last], values[next], t);
    // A cubic Hermite curve: the first term is level at both keys, and the second bends it to the
    // slopes there while adding nothing at the keys themselves.
    return glm::mix(values[last], values[next], t * t * (3 - 2 * t)) +
           span * t * (1 - t) * (Slope(keys, values, last) * (1 - t) - Slope(keys, values, next) * t);
}

/// Calls `use` with the first of these components that the object has.
template <class... Candidate, class Use>
void WithFirstOf(const SceneObject& object, Use use) {
    const auto attempt = [&](auto component) {
        if (component) use(component);
        return component != nullptr;
    };
    if (!(attempt(object.Get<Candidate>()) || ...)) throw std::runtime_error("the object has nothing to show it with");
}

}  // namespace

AnimationMixer::AnimationMixer(SceneObject& root) : _root(root), _model(root.GetInChildren<CharacterModel>()) {}

void AnimationMixer::Bind(const AnimationClip& clip) {
    BoundClip& bound = _clips[&clip];
    bound.length = clip.Length();
    const auto add = [&](const AnimationTrack& track) {
        try {
            bound.tracks.push_back(BindTrack(track));
        } catch (const std::exception& error) {
            Log::Fault("{}: clip {}, curve of \"{}{}\": {}", _root.Path(), clip.name, track.parameter, track.target,
                       error.what());
        }
    };
    // Poses go first: where a curve drives the same channel, `Sample` runs it later and its value
    // stands.
    for (const AnimationPose& pose : clip.poses) add(pose.track);
    for (const AnimationTrack& curve : clip.curves) add(curve);
}

AnimationMixer::BoundTrack AnimationMixer::BindTrack(const AnimationTrack& track) {
    Channel wanted = track.property == Property::Parameter ? ParameterChannel(track) : ObjectChannel(track);
    const auto known = std::ranges::find_if(_channels, [&](const Channel& channel) {
        return channel.target == wanted.target && channel.property == track.property;
    });
    BoundTrack bound{&track, static_cast<std::size_t>(known - _channels.begin()), {}};
    // Done before the channel is added, since a bad word throws here and would otherwise leave a
    // channel without a track. For a new channel the index above is already the place it will
    // take.
    for (const AnimationKey& key : track.keys) bound.values.push_back(ValueOf(track, key));
    // A known channel keeps its first rest values. Those just read are dropped, as they may come
    // from an object that an animation has already changed.
    if (known == _channels.end()) {
        wanted.property = track.property;
        wanted.shown = wanted.rest;
        _channels.push_back(std::move(wanted));
    }
    return bound;
}

AnimationMixer::Channel AnimationMixer::ParameterChannel(const AnimationTrack& track) const {
    CharacterParameter* parameter = _model ? _model->Parameter(track.parameter) : nullptr;
    if (!parameter) throw std::runtime_error("the model has no such parameter");
    Channel channel;
    channel.target = parameter;
    channel.discrete = !parameter->choices.empty();
    channel.rest = Vec4(parameter->value);
    channel.write = [parameter, model = _model](Vec4 value) {
        if (model) parameter->value = value.x;
    };
    return channel;
}

AnimationMixer::Channel AnimationMixer::ObjectChannel(const AnimationTrack& track) {
    const Ref<SceneObject> object = track.target.empty() ? Ref(&_root) : _root.Find(track.target);
    if (!object) throw std::runtime_error("there is no such object");
    _drivesObjects = true;

    Channel channel;
    channel.target = object.Get();
    std::function<void(Vec4)> write;
    // Position, rotation and scale are relative to the layout found at binding: on a scale of 2, a
    // value of 1.5 shows 3. Colour, alpha, sprite and activity replace what is there.
    switch (track.property) {
        case Property::Position:
            write = [object, rest = object->AnchoredPosition()](Vec4 by) {
                object->SetAnchoredPosition(rest + Vec2(by));
            };
            break;
        case Property::Rotation:
            write = [object, rest = object->LocalRotation()](Vec4 by) {
                object->SetLocalRotation(rest * FromEuler({0, 0, by.x}));
            };
            break;
        case Property::Scale:
            channel.rest = Vec4(1);
            write = [object, rest = object->LocalScale()](Vec4 by) {
                object->SetLocalScale(rest * Vec3(by.x, by.y, 1));
            };
            break;
        case Property::Color:
            WithFirstOf<SpriteRenderer, Image, CharacterRenderer>(*object, [&](auto shown) {
                channel.rest = ToVector(shown->GetColor());
                write = [shown](Vec4 c) { shown->SetColor({c.r, c.g, c.b, c.a}); };
            });
            break;
        case Property::Alpha:
            if (const Ref<CanvasGroup> group = object->Get<CanvasGroup>()) {
                channel.rest = Vec4(group->Alpha());
                write = [group](Vec4 alpha) { group->SetAlpha(Clamp01(alpha.x)); };
                break;
            }
            WithFirstOf<SpriteRenderer, Image, CharacterRenderer>(*object, [&](auto shown) {
                channel.rest = Vec4(shown->GetColor().a);
                // Reads the colour anew at each write, so that the red, green and blue from a
                // colour channel stay. Where an object has both channels, the one added later
                // decides the alpha.
                write = [shown](Vec4 alpha) { shown->SetColor(shown->GetColor().WithAlpha(Clamp01(alpha.x))); };
            });
            break;
        case Property::Sprite:
            channel.discrete = true;
            WithFirstOf<SpriteRenderer, Image>(*object, [&](auto shown) {
                channel.rest = Vec4(PictureNumber(shown->GetSprite()));
                // The number is an index into `_pictures`. The captured `this` ties the channel to
                // the mixer, which therefore must not move.
                write = [this, shown](Vec4 number) { shown->SetSprite(_pictures[std::lround(number.x)]); };
            });
            break;
        default:
            channel.discrete = true;
            channel.rest = Vec4(object->ActiveSelf());
            write = [object](Vec4 active) { object->SetActive(active.x != 0); };
    }
    channel.write = [object, write](Vec4 value) {
        if (object) write(value);
    };
    return channel;
}

Vec4 AnimationMixer::ValueOf(const AnimationTrack& track, const AnimationKey& key) {
    // A sprite key goes by its word even when that is empty, because its value has to be an index
    // into `_pictures`.
    if (key.word.empty() && track.property != Property::Sprite) return key.value;
    const FieldValue word(key.word);
    switch (track.property) {
        case Property::Parameter: {
            const std::vector<std::string>& choices = _model->Parameter(track.parameter)->choices;
            const auto found = std::ranges::find(choices, key.word);
            if (found == choices.end()) throw std::runtime_error("there is no choice " + key.word);
            return Vec4(found - choices.begin());
        }
        case Property::Color: {
            Color color;
            ReadField(word, color);
            return ToVector(color);
        }
        case Property::Sprite: return Vec4(PictureNumber(Resources::Find<Sprite>(key.word)));
        default: {
            bool flag = false;
            ReadField(word, flag);
            return Vec4(flag);
        }
    }
}

float AnimationMixer::PictureNumber(Ref<Sprite> picture) {
    _pictures.push_back(picture);
    return static_cast<float>(_pictures.size() - 1);
}

bool AnimationMixer::IsWorthShowing() const {
    // Parameters show only on the model, so a model off screen needs no work, unless some track
    // also drives scene objects.
    return _drivesObjects || !_model || !_model->IsOffScreen();
}

void AnimationMixer::Reset() {
    // `Sample` writes only the channels of its own clip; without this, the others would keep what
    // an earlier clip gave them.
    for (Channel& channel : _channels) channel.sampled = channel.rest;
}

void AnimationMixer::Sample(const AnimationClip* clip, double time, bool loop) {
    const auto found = _clips.find(clip);
    if (found == _clips.end()) return;
    const BoundClip& bound = found->second;
    for (const auto& [track, index, values] : bound.tracks) {
        Channel& channel = _channels[index];
        // A track's own repeat goes before the clip's loop; with neither, time runs on and the
        // last key holds. A repeat of 2 turns time 5 into 1.
        const float round = track->repeat > 0 ? track->repeat : (loop ? bound.length : 0);
        const auto at = static_cast<float>(round > 0 ? std::fmod(time, round) : time);
        const Flow flow = channel.discrete ? Flow::Step : track->flow;
        channel.sampled = values.empty() ? channel.rest : Interpolate(track->keys, values, at, flow);
        if (channel.discrete || track->wave == Vec3(0)) continue;
        // Takes the unwrapped time, so the wave does not restart when the keys do. With a period
        // of 4 and no phase, time 1 is a quarter turn, where the full wave is added.
        const double turns = time / track->period + track->phase;
        channel.sampled += Vec4(track->wave, 0) * static_cast<float>(std::sin(2 * std::numbers::pi * turns));
    }
}

void AnimationMixer::BeginFade() {
    // Starts from what is shown and not from the old clip, so a fade that cuts into another does
    // not jump.
    for (Channel& channel : _channels) channel.fadeFrom = channel.shown;
}

void AnimationMixer::Apply(float weight) {
    for (Channel& channel : _channels) {
        // Discrete channels switch at once, as nothing lies between two choices. The others blend:
        // from 2 to 6 at weight 0.25 shows 3.
        channel.shown = channel.discrete ? channel.sampled : glm::mix(channel.fadeFrom, channel.sampled, weight);
        channel.write(channel.shown);
    }
    if (_model) _model->Invalidate();
}
