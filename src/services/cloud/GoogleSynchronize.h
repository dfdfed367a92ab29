#pragma once

#include <string>

#include "platform/scene/Component.h"

class Label;
class ProgressBarUI;

/// The boot scene's panel with the status and the progress of a download.
class GoogleSynchronize : public Component {
public:
    static inline Ref<GoogleSynchronize> instance;

    void Describe(Fields& fields) override;

    void SetStatus(const std::string& text);
    void SetProgress(float progress);
    void ActivateProgress(bool active);
    void ActivateStatus(bool active) { _holder->SetActive(active); }

private:
    void OnCreate() override { instance = this; }

    Ref<Label> _status;
    Ref<ProgressBarUI> _progressBarUI;
    Ref<SceneObject> _holder;
};

/// A tester's label that shows how far the sign-in has come.
class AutorizationStatus : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Ref<Label> _status;
    bool _loadData = false;
};
