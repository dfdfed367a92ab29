#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "services/diagnostics/ErrorCatcher.h"

class Image;
class Label;
class MiniPoolMono;

/// One message in the console, with a box that unfolds to show its call stack.
class ErrorUI : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const LogErrorInfo& info);
    void ShowHideCallStack1() { ToggleCallStack(_logErrorInfo.stackTrace); }
    void ShowHideCallStack2() { ToggleCallStack(_logErrorInfo.simpleStackTrace); }
    void CopyError();

private:
    void ToggleCallStack(const std::string& stack);
    void ShowCallStack(bool show, const std::string& stack);

    /// For a fault, a warning and an error.
    std::vector<Color> _colors;
    Ref<Label> _textError;
    Ref<Label> _fullCallStack;
    /// What the box shows, as it came: what is copied has no breaks put in.
    std::string _shownStack;
    LogErrorInfo _logErrorInfo;
};

/// The console's window: every captured message but plain information. A tester can freeze the list to read it.
class ErrorShowerUI : public Component {
public:
    void Describe(Fields& fields) override;

    void Clear();
    void SubscribeUnsubscribeButton() { SetSubscribed(!_isSubscribe); }

private:
    void OnCreate() override;
    void OnEnable() override { SetSubscribed(true); }
    void OnLateUpdate() override;
    void SetSubscribed(bool subscribed);
    void Refresh();

    Ref<MiniPoolMono> _miniPoolMono;
    /// White while the list is live, red while it is frozen.
    Ref<Image> _image;
    std::vector<Ref<ErrorUI>> _errorUIs;
    bool _isSubscribe = false;
    bool _isStale = true;
};
