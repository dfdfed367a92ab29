/*
 * Turns a component's play, volume and stop requests into calls on the shared `Mixer`, passing
 * itself as the key by which the mixer finds its sounds again. The source keeps no record of what
 * is playing.
 */
#include "platform/audio/AudioSource.h"

#include <fstream>

#include "platform/audio/Mixer.h"

REGISTER_COMPONENT(AudioSource);

AudioClip::AudioClip(std::filesystem::path file) : _file(std::move(file)) {
    std::string magic(4, '\0');
    // A missing file, or one shorter than four bytes, leaves zeros in `magic` and so is refused
    // below as well.
    std::ifstream(_file, std::ios::binary).read(magic.data(), std::ssize(magic));
    if (magic != "OggS") throw std::runtime_error("not an Ogg file");
}

void AudioSource::Describe(Fields& fields) {
    fields.Optional("clip", _clip);
    fields.Optional("volume", _volume);
    fields.Check(_volume >= 0 && _volume <= 1, "volume runs from 0 to 1");
    fields.Optional("loop", _loop);
    fields.Optional("stream", _stream);
    fields.Optional("playOnEnable", _playOnEnable);
    fields.Action("Play", &AudioSource::Play);
    fields.Action("Stop", &AudioSource::Stop);
}

void AudioSource::OnEnable() {
    if (_playOnEnable) Play();
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    Mixer::SetVolume(this, _volume);
}

// Not `IsRunning`: a component that wakes earlier in the same scene may already play through this one.
bool AudioSource::CanPlay(const AudioClip* clip) const {
    return clip && Enabled() && Object().ActiveInHierarchy();
}

void AudioSource::Play() {
    if (CanPlay(_clip))
        Mixer::Play(this, *_clip, {.volume = _volume, .replace = true, .loop = _loop, .stream = _stream});
}

void AudioSource::PlayOneShot(Ref<AudioClip> clip) {
    // Without `replace`, this neither cuts off the source's clip nor is cut off by its next
    // `Play`.
    if (CanPlay(clip)) Mixer::Play(this, *clip, {.volume = _volume});
}

void AudioSource::Stop() {
    Mixer::Stop(this);
}
