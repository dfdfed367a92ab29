#pragma once

#include "platform/scene/Component.h"

/// Keeps a set of objects hidden until every screen that hid them has shown them again.
class CountedHiding : public Component {
public:
    void Describe(Fields& fields) override;

    void HideInterface();
    void ShowInterface();
    /// Shows or hides the objects without counting.
    void Activate(bool value);

private:
    std::vector<Ref<SceneObject>> _listActivateObjects;
    int _countHide = 0;
};

/// Hides the main screen's controls while full-screen windows are open.
class HideMainInterface : public CountedHiding {
public:
    static inline Ref<HideMainInterface> instance;

private:
    void OnCreate() override { instance = this; }
};
