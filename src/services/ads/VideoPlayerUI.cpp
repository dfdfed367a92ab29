/*
 * Registers itself as the player of `RewardedVideo`, which starts `Play` through the callback. The
 * routine runs the countdown frame by frame, and both its end and `Skip` go through `End`, which
 * reports the result.
 */
#include "services/ads/VideoPlayerUI.h"

#include "platform/scene/Time.h"
#include "platform/widgets/Label.h"
#include "ui/widgets/ProgressBarUI.h"

REGISTER_COMPONENT(VideoPlayerUI);

void VideoPlayerUI::Describe(Fields& fields) {
    fields.Required("holder", _holder);
    fields.Required("screen", _screen);
    fields.Required("film", _film);
    fields.Required("countdown", _countdown);
    fields.Required("progress", _progress);
    fields.Optional("seconds", _seconds);
    fields.Check(_seconds > 0, "seconds must be positive");
    fields.Action("Skip", &VideoPlayerUI::Skip);
}

void VideoPlayerUI::OnCreate() {
    RewardedVideo::Current().SetPlayer([this] { _playing = StartRoutine(Play()); });
}

Routine VideoPlayerUI::Play() {
    _holder->SetActive(true);
    _playingFilm = _film->Clone(_screen);
    for (float left = _seconds; left > 0; left -= Time::Delta()) {
        _countdown->SetText(fmt::format("{}", std::ceil(left)));
        // With 5 seconds in all and 2 left, the bar stands at 1 - 2 / 5 = 0.6.
        _progress->SetProgress(1 - left / _seconds);
        co_await NextFrame();
    }
    End(VideoResult::Completed);
}

void VideoPlayerUI::End(VideoResult result) {
    // Ignores a skip when no film is playing, so `Finish` is not called without a showing.
    if (!_playing) return;
    _playing.Stop();
    _playingFilm->Destroy();
    _holder->SetActive(false);
    RewardedVideo::Current().Finish(result);
}
