/*
 * Decides on creation whether the current release's panel is still due, by a flag stored under the
 * release's own key, then shows it at the start or once a running tutorial completes. Hiding the
 * panel ends the claim that keeps other pop-ups away.
 */
#include "services/engagement/ListWhatNew.h"

#include "core/Storage.h"
#include "progression/tutorial/TutorialController.h"

REGISTER_COMPONENT(ListWhatNew);

void ListWhatNew::WhatNew::Describe(Fields& fields) {
    fields.Required("key", key);
    fields.Required("newObject", newObject);
}

void ListWhatNew::Describe(Fields& fields) {
    fields.Required("listNews", _listNews);
    fields.Required("currentWhatNew", _currentWhatNew);
    fields.Check(CurrentPanel(), "a release without a panel would keep the other pop-ups away for good");
    fields.Action("HideWhatNew", &ListWhatNew::HideWhatNew);
}

// Known from the scene's waking on, so that it does not matter which pop-up starts first.
void ListWhatNew::OnCreate() {
    _instance = this;
    _showNew = Storage::Get<int>(_currentWhatNew) != 1;
}

void ListWhatNew::OnStart() {
    if (TutorialController::IsActiveTutorial()) {
        TutorialController::OnCompleteTutorial.Add(this, &ListWhatNew::ShowWhatNew);
    } else {
        ShowWhatNew();
    }
}

void ListWhatNew::ShowWhatNew() {
    // After a tutorial this ends the subscription, so that a later completion does not open the
    // panel again.
    TutorialController::OnCompleteTutorial.RemoveAll(this);
    if (!_showNew) return;
    CurrentPanel()->SetActive(true);
    // The flag is stored on showing, not on closing. _showNew stays true until HideWhatNew, so
    // other pop-ups still wait while the panel is open.
    Storage::Set(_currentWhatNew, 1, false, false);
}

void ListWhatNew::HideWhatNew() {
    CurrentPanel()->SetActive(false);
    _showNew = false;
}

Ref<SceneObject> ListWhatNew::CurrentPanel() const {
    const auto news = std::ranges::find(_listNews, _currentWhatNew, &WhatNew::key);
    return news == _listNews.end() ? nullptr : news->newObject;
}
