#pragma once

#include "platform/scene/Component.h"

class AudioSource;
class Slider;
class Toggle;

enum class SoundTypeSettings { None, Sound, Music };

/// One sound channel's switch and volume slider in the settings window, and the stored values behind them.
class SoundSettings : public Component {
public:
    static constexpr int FULL_VOLUME = 100;

    /// The volume that the channel is heard at, from 0 to `FULL_VOLUME`.
    static int GetSoundValue(SoundTypeSettings channel);
    /// Gives the source the channel's volume, now and whenever the settings window closes.
    static void Follow(AudioSource& source, SoundTypeSettings channel);
    static void MuteAllSound();

    void Describe(Fields& fields) override;

    void OnActivateSound();
    void OnChangeSound();

private:
    void OnEnable() override;

    SoundTypeSettings _keyStorageSound = SoundTypeSettings::None;
    Ref<Toggle> _toggle;
    Ref<Slider> _slider;
};

/// Keeps an audio source at the volume of the effects channel.
class SoundsValueEffect : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

    Ref<AudioSource> _source;
};
