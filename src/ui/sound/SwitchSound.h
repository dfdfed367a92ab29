#pragma once

#include "platform/audio/AudioSource.h"

/// The background music: one track of the main playlist, or a mini-game's theme. What plays is never restarted.
class SwitchSound : public Component {
public:
    static inline Ref<SwitchSound> instance;

    void Describe(Fields& fields) override;

    bool IsPlayMainTheme() const { return _isPlayMainTheme; }
    void ShowMainTheme();
    void ShowMiniGameTheme() { ShowGameTheme(minigameTheme); }
    void ShowMiniGameRunnerTheme() { ShowGameTheme(minigameRunnerTheme); }
    /// Replaces the main playlist, unless with an empty one, and leaves the playing track alone.
    void ResetMainAudio(std::vector<Ref<AudioClip>> clips);

    Ref<AudioClip> minigameTheme;
    Ref<AudioClip> minigameRunnerTheme;
    Ref<AudioSource> source;

private:
    void OnCreate() override;
    void ShowGameTheme(Ref<AudioClip> theme);
    void Play(Ref<AudioClip> clip);

    std::vector<Ref<AudioClip>> _listMainTheme;
    bool _isPlayMainTheme = true;
};
