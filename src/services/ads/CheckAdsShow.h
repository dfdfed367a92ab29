#pragma once

#include "platform/scene/Component.h"

/// Counts the videos watched to the end, and reports the count whenever the day of the month has changed.
class CheckAdsShow : public Component {
public:
    static constexpr const char* DAY_KEY = "SADSBJKADBJWUBWUBUBWDK&@@E@EB@JJKSDD";
    static constexpr const char* COUNT_KEY = "SADSBJKADBJWUBWUBUB33r3r3r3rr33r3rWDK&@@E@EB@JJKSDD";

private:
    void OnCreate() override;
    void CheckDay();
    void CountVideo();
};
