/*
 * Copies references into static fields when the components are created, so that other code reaches
 * the canvases, cameras and sky without a search. The fields are empty before that, and a later
 * instance replaces the earlier one's values.
 */
#include "ui/widgets/SceneReferences.h"

#include "platform/graphics/Camera.h"
#include "platform/widgets/Canvas.h"

REGISTER_COMPONENT(CanvasReference);
REGISTER_COMPONENT(MainGameCamera);
REGISTER_COMPONENT(BackGroundSystem);

void CanvasReference::Describe(Fields& fields) {
    fields.Required("mainCanvas", _mainCanvas);
    fields.Optional("backgroundCanvas", _backgroundCanvas);
}

void CanvasReference::OnCreate() {
    MainCanvas = _mainCanvas;
    BackgroundCanvas = _backgroundCanvas;
}

void MainGameCamera::Describe(Fields& fields) {
    fields.Required("mainCanvasCamera", _mainCanvasCamera);
}

void MainGameCamera::OnCreate() {
    mainCamera = Object().Get<Camera>();
    mainCanvasCamera = _mainCanvasCamera;
}
