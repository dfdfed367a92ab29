#pragma once

#include <string>

#include "platform/device/Json.h"

/// The two receivers of reports: the game's own statistics, and install attribution.
enum class AnalyticsService { Events, Attribution };

/// Reports of what happens in the game. Whatever is sent before the player has consented is dropped.
class Analytics {
public:
    virtual ~Analytics() = default;
    static Analytics& Current();

    /// Consent is not remembered here: the game gives it in every run.
    virtual void SetConsent(bool given) = 0;
    /// `parameters` is an object.
    virtual void Send(AnalyticsService service, const std::string& name, const Json& parameters) = 0;
};
