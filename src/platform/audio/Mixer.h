#pragma once

#include <string>

#include "platform/scene/Event.h"

class AudioClip;

/// The sound output behind every `AudioSource`. Until it is opened, or without a sound device, it plays nothing.
class Mixer {
public:
    struct Playback {
        float volume = 1;
        /// Takes the place of what the same source last played this way.
        bool replace = false;
        bool loop = false;
        /// Decoded bit by bit as it plays and never kept, as music should be. Only one clip streams at a time.
        bool stream = false;
    };

    /// The path of every clip that starts, whether or not anyone can hear it.
    static inline Event<const std::string&> OnClipStarted;

    /// Opens the sound device until the run ends. Where there is none it logs that, and the game runs silent.
    static void Open();
    static void SetPaused(bool paused);

    static void Play(const Tracked* source, const AudioClip& clip, Playback playback);
    static void SetVolume(const Tracked* source, float volume);
    static void Stop(const Tracked* source);
};
