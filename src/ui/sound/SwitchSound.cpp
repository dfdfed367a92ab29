/*
 * Keeps one audio source on a random track of the main playlist or on a mini-game's theme. A
 * request is first compared with the source's current clip, so asking again for the same music
 * changes nothing.
 */
#include "ui/sound/SwitchSound.h"

#include "platform/device/Random.h"
#include "ui/sound/SoundSettings.h"

REGISTER_COMPONENT(SwitchSound);

void SwitchSound::Describe(Fields& fields) {
    fields.Required("source", source);
    fields.Optional("listMainTheme", _listMainTheme);
    fields.Required("minigameTheme", minigameTheme);
    fields.Required("minigameRunnerTheme", minigameRunnerTheme);
}

void SwitchSound::OnCreate() {
    instance = this;
    // The volume comes first, or muted music would be heard for an instant at every launch.
    SoundSettings::Follow(*source, SoundTypeSettings::Music);
    ShowMainTheme();
}

void SwitchSound::ShowMainTheme() {
    _isPlayMainTheme = true;
    // After `ResetMainAudio` the current track may no longer be listed; then this call moves on to
    // the new playlist.
    const bool playing = std::ranges::find(_listMainTheme, source->Clip().Get()) != _listMainTheme.end();
    if (!playing && !_listMainTheme.empty()) Play(Random::Pick(_listMainTheme));
}

void SwitchSound::ShowGameTheme(Ref<AudioClip> theme) {
    if (source->Clip() == theme) return;
    _isPlayMainTheme = false;
    Play(theme);
}

void SwitchSound::ResetMainAudio(std::vector<Ref<AudioClip>> clips) {
    if (!clips.empty()) _listMainTheme = std::move(clips);
}

void SwitchSound::Play(Ref<AudioClip> clip) {
    source->SetClip(clip);
    source->Play();
}
