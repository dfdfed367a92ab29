#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

/// Plays one clip of its own and any number of one-shots over it, all at its volume. It is silent while it is
/// disabled or its object inactive.
class AudioSource : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<AudioClip> Clip() const { return _clip; }
    /// Takes effect at the next `Play`.
    void SetClip(Ref<AudioClip> clip) { _clip = clip; }
    float Volume() const { return _volume; }
    /// From 0 to 1; it also reaches what is playing already.
    void SetVolume(float volume);

    /// Plays the source's clip from the start.
    void Play();
    /// Plays a clip once, on top of whatever plays. An empty one plays nothing.
    void PlayOneShot(Ref<AudioClip> clip);
    /// Stops the clip and the one-shots.
    void Stop();

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    bool CanPlay(const AudioClip* clip) const;

    Ref<AudioClip> _clip;
    float _volume = 1;
    bool _loop = false;
    bool _stream = false;
    bool _playOnEnable = false;
};
