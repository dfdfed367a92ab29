#pragma once

#include "platform/scene/Component.h"

class Image;
class Label;

/// A bar that shows a progress from 0 to 1.
class ProgressBarUI : public Component {
public:
    void Describe(Fields& fields) override;
    void SetProgress(float progress);
    void ActivateProgress(bool active) { Object().SetActive(active); }

private:
    Ref<Image> _progressBar;
};

/// A progress bar with a caption.
class ProgressWithTextUI : public Component {
public:
    void Describe(Fields& fields) override;
    void SetProgress(float progress, const std::string& text);
    void ActivateProgress(bool active);

private:
    Ref<ProgressBarUI> _progressBarUI;
    Ref<Label> _textProgress;
};
