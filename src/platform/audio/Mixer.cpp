/*
 * Plays decoded effects on a fixed set of channels and streamed clips on a single music track,
 * through SDL_mixer. `Open` creates the `Output` for the run; while there is none, the other calls
 * make no sound. `_channels` remembers which source started a channel and in which frame, and
 * replacing, volume changes and stopping find their channels through it.
 */
#include "platform/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/AudioClip.h"
#include "platform/device/Log.h"
#include "platform/scene/PerRun.h"
#include "platform/scene/Time.h"

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_FRAMES = 1024;
constexpr int CHANNEL_COUNT = 24;

int MixerVolume(float volume) {
    // Rounds up, so that a faint volume is not lost: 0.001 of 128 gives 1, and only 0 is silent.
    return static_cast<int>(std::ceil(volume * MIX_MAX_VOLUME));
}

void ReportUnplayable(const AudioClip& clip) {
    Log::Fault("Cannot play {}: {}", clip.Path(), Mix_GetError());
}

/// An open sound device, with the effects decoded for it so far.
class Output {
public:
    Output() { Mix_AllocateChannels(CHANNEL_COUNT); }
    Output(const Output&) = delete;
    ~Output() {
        // Effects and music must be freed while the device is open; left to the members' own
        // destructors, that would come after `Mix_CloseAudio`.
        _music.reset();
        _effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Stream(const Tracked* source, const AudioClip& clip, Mixer::Playback playback) {
        // Replacing the old music frees it, which stops it, even when the new file cannot be
        // loaded.
        _music.reset(Mix_LoadMUS(clip.File().c_str()));
        _musicSource = source;
        if (!_music) return ReportUnplayable(clip);
        Mix_VolumeMusic(MixerVolume(playback.volume));
        Mix_PlayMusic(_music.get(), playback.loop ? -1 : 0);
    }

    void Play(const Tracked* source, const AudioClip& clip, Mixer::Playback playback) {
        Mix_Chunk* chunk = Decoded(clip);
        if (!chunk) return;
        bool doubled = false;
        // One pass halts what this call replaces and notes whether the source began the same clip
        // in this very frame. Other sources are not looked at.
        ForChannelsOf(source, [&](int channel) {
            if (playback.replace && _channels[channel].replaceable) {
                Mix_HaltChannel(channel);
            } else if (Mix_GetChunk(channel) == chunk && _channels[channel].frame == Time::FrameCount()) {
                doubled = true;
            }
        });
        // Twenty cards turning in one frame are one sound, not one twenty times as loud.
        if (doubled && !playback.replace) return;

        // Comes after the halting, so a replaced clip's channel is free again. When all 24 are
        // busy the new sound is dropped and none is cut short.
        const int channel = Mix_GroupAvailable(-1);
        if (channel < 0) return;
        _channels[channel] = {source, Time::FrameCount(), playback.replace};
        Mix_Volume(channel, MixerVolume(playback.volume));
        Mix_PlayChannel(channel, chunk, playback.loop ? -1 : 0);
    }

    void SetVolume(const Tracked* source, float volume) {
        ForChannelsOf(source, [&](int channel) { Mix_Volume(channel, MixerVolume(volume)); });
        if (_musicSource == source) Mix_VolumeMusic(MixerVolume(volume));
    }

    void Stop(const Tracked* source) {
        ForChannelsOf(source, Mix_HaltChannel);
        if (_musicSource == source) _music.reset();
    }

private:
    struct Channel {
        Ref<const Tracked> source;
        std::int64_t frame = 0;
        bool replaceable = false;
    };
    struct Free {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };

    Mix_Chunk* Decoded(const AudioClip& clip) {
        // A clip that fails to load keeps its empty entry, so the fault is logged once and the
        // file is not tried again.
        const auto [entry, isNew] = _effects.try_emplace(clip.Path());
        if (isNew) {
            entry->second.reset(Mix_LoadWAV(clip.File().c_str()));
            if (!entry->second) ReportUnplayable(clip);
        }
        return entry->second.get();
    }

    template <class Visit>
    void ForChannelsOf(const Tracked* source, Visit visit) {
        for (int channel = 0; channel < CHANNEL_COUNT; ++channel) {
            // A finished channel keeps its old entry, hence the second test.
            if (_channels[channel].source == source && Mix_Playing(channel)) visit(channel);
        }
    }

    std::array<Channel, CHANNEL_COUNT> _channels;
    std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, Free>> _effects;
    std::unique_ptr<Mix_Music, Free> _music;
    Ref<const Tracked> _musicSource;
};

PerRun<std::optional<Output>> output;

}  // namespace

void Mixer::Open() {
    if (*output) return;
    const bool hasAudio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasAudio && Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_FRAMES) == 0) {
        output->emplace();
        return;
    }
    Log::Warning("There is no sound device, so the game runs silent: {}", SDL_GetError());
    // When only opening the device failed, the subsystem is up and has to be closed here, as no
    // `Output` will do it.
    if (hasAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::SetPaused(bool paused) {
    if (!*output) return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

void Mixer::Play(const Tracked* source, const AudioClip& clip, Playback playback) {
    // Raised first, so listeners also hear of clips on a silent run and of one-shots that are
    // dropped as doubled.
    OnClipStarted.Raise(clip.Path());
    if (!*output) return;
    if (playback.stream) {
        (*output)->Stream(source, clip, playback);
    } else {
        (*output)->Play(source, clip, playback);
    }
}

void Mixer::SetVolume(const Tracked* source, float volume) {
    if (*output) (*output)->SetVolume(source, volume);
}

void Mixer::Stop(const Tracked* source) {
    if (*output) (*output)->Stop(source);
}
