#pragma once

#include "platform/host/RewardedVideo.h"
#include "platform/scene/Component.h"

class ProgressBarUI;
class Label;

/// Plays the rewarded video: a copy of an animated template, with a countdown and a way to skip it.
class VideoPlayerUI : public Component {
public:
    void Describe(Fields& fields) override;
    void Skip() { End(VideoResult::Skipped); }

private:
    void OnCreate() override;
    void OnDestroy() override { RewardedVideo::Current().SetPlayer({}); }
    Routine Play();
    void End(VideoResult result);

    Ref<SceneObject> _holder;
    Ref<SceneObject> _screen;
    Ref<SceneObject> _film;
    Ref<Label> _countdown;
    Ref<ProgressBarUI> _progress;
    float _seconds = 5;

    Ref<SceneObject> _playingFilm;
    RoutineHandle _playing;
};
