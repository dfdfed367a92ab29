#include "flower/ShownFlowerView.h"

#include "flower/FlowerController.h"
#include "flower/FlowerObject.h"

void ShownFlowerView::OnCreate() {
    FlowerController::OnChangeFlower.Add(this, &ShownFlowerView::Follow);
    // A view in a window wakes only when that first opens.
    if (FlowerObject* shown = FlowerController::Shown()) Follow(shown, nullptr);
}

void ShownFlowerView::Follow(FlowerObject* newFlower, FlowerObject*) {
    for (EventBase* event : std::exchange(_watched, {})) {
        if (_currentFlower) event->RemoveAll(this);
    }
    _currentFlower = newFlower;
    OnChangeFlower(*newFlower);
}
