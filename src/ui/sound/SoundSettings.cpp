/*
 * Stores a switch and a volume for a sound channel and turns the pair into the single level that
 * audio sources use. The controls write to storage as they change, while a followed source reads
 * it once at the start and again when `SettingsPanel` raises `OnChangeSound`.
 */
#include "ui/sound/SoundSettings.h"

#include "core/Storage.h"
#include "platform/audio/AudioSource.h"
#include "platform/widgets/Controls.h"
#include "ui/sound/SettingsPanel.h"

REGISTER_COMPONENT(SoundSettings);
REGISTER_COMPONENT(SoundsValueEffect);

namespace {

std::string SwitchKey(SoundTypeSettings channel) {
    // The enumerator's name is part of the key, so renaming a channel would lose its stored
    // setting.
    return "SDJJFUEFUGFNAFNFNasdaFGJAGui@$Y@HFAF*73ASNFI" + std::string(EnumName(channel));
}

std::string VolumeKey(SoundTypeSettings channel) {
    return "SDJJFUEFUGFAFWBUG@@*(YHFAF*Y@RHUJNAFNFNASNFI" + std::string(EnumName(channel));
}

}  // namespace

int SoundSettings::GetSoundValue(SoundTypeSettings channel) {
    const std::optional<int> on = Storage::Find<int>(SwitchKey(channel));
    const std::optional<int> volume = Storage::Find<int>(VolumeKey(channel));
    if (!on && !volume) return FULL_VOLUME;
    // Switch 1 and volume 40 give 40; switch 0 and volume 40 give 0; switch 1 alone gives 100.
    return on == 1 ? volume.value_or(FULL_VOLUME) : 0;
}

void SoundSettings::Follow(AudioSource& source, SoundTypeSettings channel) {
    const auto apply = [&source, channel] {
        // The cast comes before the division, so 40 gives 0.4 where whole numbers would give 0.
        source.SetVolume(static_cast<float>(GetSoundValue(channel)) / FULL_VOLUME);
    };
    apply();
    SettingsPanel::OnChangeSound.Add(&source, apply);
}

void SoundSettings::MuteAllSound() {
    for (SoundTypeSettings channel : {SoundTypeSettings::Music, SoundTypeSettings::Sound}) {
        Storage::Set(VolumeKey(channel), 0, true, false);
    }
}

void SoundSettings::Describe(Fields& fields) {
    fields.Required("keyStorageSound", _keyStorageSound);
    fields.Required("toggle", _toggle);
    fields.Required("slider", _slider);
    fields.Action("OnActivateSound", &SoundSettings::OnActivateSound);
    fields.Action("OnChangeSound", &SoundSettings::OnChangeSound);
}

void SoundSettings::OnEnable() {
    // The controls are filled silently; the two calls at the end do the storing. A missing switch
    // counts as on.
    _toggle->SetOnWithoutNotify(Storage::Find<int>(SwitchKey(_keyStorageSound)).value_or(1) == 1);
    const int volume = Storage::Find<int>(VolumeKey(_keyStorageSound)).value_or(FULL_VOLUME);
    _slider->SetValueWithoutNotify(static_cast<float>(volume));
    // Both are stored from here on: a volume without its switch would read as off.
    OnActivateSound();
    OnChangeSound();
}

void SoundSettings::OnActivateSound() {
    Storage::Set(SwitchKey(_keyStorageSound), _toggle->IsOn() ? 1 : 0, false, false);
}

void SoundSettings::OnChangeSound() {
    // The cast drops the fraction: 40.9 is stored as 40.
    Storage::Set(VolumeKey(_keyStorageSound), static_cast<int>(_slider->Value()), false, false);
}

void SoundsValueEffect::Describe(Fields& fields) {
    fields.Required("source", _source);
}

void SoundsValueEffect::OnCreate() {
    SoundSettings::Follow(*_source, SoundTypeSettings::Sound);
}
