#pragma once

#include "platform/scene/Component.h"

/// The stack of open windows: the back key closes the one opened last. A window has at most one entry, and the entry
/// is gone before its action runs, so the action may register again.
class EscapeController : public Component {
public:
    static inline Ref<EscapeController> instance;

    /// A window that already has an entry keeps its place and its action.
    void RegisterOnEscape(Tracked* obj, Action action);
    void UnregisterOnEscape(const Tracked* obj);
    /// While locked, the back key does nothing.
    void SetLocked(bool locked) { _locked = locked; }

private:
    struct ObjectAction {
        Ref<Tracked> monoObject;
        Action action;
    };

    void OnCreate() override { instance = this; }
    void OnUpdate() override;

    std::vector<ObjectAction> _listSequences;
    bool _locked = false;
};
