#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

/// Shows the panel of the current release, once, and never during a tutorial.
class ListWhatNew : public Component {
public:
    struct WhatNew {
        std::string key;
        Ref<SceneObject> newObject;

        void Describe(Fields& fields);
    };

    /// True while a release's panel is due or open; the other pop-ups then stay away.
    static bool ShowNew() { return _instance && _instance->_showNew; }

    void Describe(Fields& fields) override;
    void HideWhatNew();

private:
    void OnCreate() override;
    void OnStart() override;
    void ShowWhatNew();
    Ref<SceneObject> CurrentPanel() const;

    static inline Ref<ListWhatNew> _instance;
    std::vector<WhatNew> _listNews;
    /// Also the key under which having shown the panel is stored.
    std::string _currentWhatNew;
    bool _showNew = false;
};
