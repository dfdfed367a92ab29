/*
 * Reads the run's progress once a frame and places a marker that far along the line between two
 * points.
 */
#include "minigames/runner/RunnerController.h"

/// A marker that travels between two points as the run goes on.
class PathPointUI : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("runner", _runner);
        fields.Required("startPoint", _startPoint);
        fields.Required("endPoint", _endPoint);
        fields.Required("slider", _slider);
    }

    void ChangePosition(float delta) {
        _slider->SetPosition(Lerp(_startPoint->Position(), _endPoint->Position(), delta));
    }

private:
    // Late, so that the controller's OnUpdate has already advanced this frame's time. At progress
    // 0.25 the marker stands a quarter of the way.
    void OnLateUpdate() override { ChangePosition(_runner->Progress()); }

    Ref<RunnerController> _runner;
    Ref<SceneObject> _startPoint;
    Ref<SceneObject> _endPoint;
    Ref<SceneObject> _slider;
};

REGISTER_COMPONENT(PathPointUI);
