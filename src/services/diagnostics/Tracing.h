#pragma once

#include <deque>
#include <string>

#include "platform/device/Log.h"
#include "platform/scene/Component.h"

class Label;

// Components that a developer puts on an object for a while, to see what it does.

/// Writes the latest log messages into a label while it is enabled.
class MyLog : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override { Log::OnMessage.Add(this, &MyLog::Append); }
    void OnDisable() override { Log::OnMessage.Remove(this, &MyLog::Append); }
    void OnStart() override;
    void Append(LogLevel level, const std::string& message);

    Ref<Label> _label;
    std::deque<std::string> _queue;
};

/// Logs when its object is created and when it starts.
class LogStartAwake : public Component {
protected:
    void Trace(std::string_view moment) const;

private:
    void OnCreate() override { Trace("Create"); }
    void OnStart() override { Trace("Start"); }
};

/// Also logs each time it is enabled or disabled.
class LogDisableEnable : public LogStartAwake {
    void OnEnable() override { Trace("Enable"); }
    void OnDisable() override { Trace("Disable"); }
};

/// Logs an authored message from any event.
class SendDebug : public Component {
public:
    void Describe(Fields& fields) override;
    void SendLog();

private:
    std::string _message;
};

/// Keeps its object, and the tracing components on it, across scenes.
class DevDebug : public Component {
    void OnCreate() override { Object().KeepAcrossScenes(); }
};

/// Hides an object that is in the content only as a guide for its author.
class DeactivateObjectOnAndroid : public Component {
    void OnCreate() override { Object().SetActive(false); }
};
