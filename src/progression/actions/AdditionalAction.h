#pragma once

#include <memory>

#include "progression/actions/AdditionalActionSettings.h"

/// A scripted action that runs once. Its owner drops it at once, so one that waits for an event keeps itself alive by
/// capturing `shared_from_this()` in its listener.
class AdditionalAction : public Tracked, public std::enable_shared_from_this<AdditionalAction> {
public:
    void Init(const AdditionalActionSettings& settings) { _additionalSettings = settings; }
    virtual void Activate() = 0;

protected:
    const AdditionalActionSettings& Definition() const { return _additionalSettings; }

private:
    AdditionalActionSettings _additionalSettings;
};

class AdditionActionStrategy {
public:
    /// The action for the record's kind; a kind that has none is logged.
    static std::shared_ptr<AdditionalAction> CreateTask(const AdditionalActionSettings& settings);
    /// Activates an action for each record in order, and passes over those that yield none.
    static void Run(const std::vector<AdditionalActionSettings>& actions);
};
