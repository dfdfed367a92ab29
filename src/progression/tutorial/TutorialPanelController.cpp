/*
 * Steers an overlay that covers the screen except for a hole over one object. SetOnRect opens the
 * hole at once; SetOnTag first raises the full blocker and waits until the tag manager has a shown
 * object, then swaps the blocker for the hole. While the hole is open, its edges are measured
 * again in each late update. Both covers are switched through SetCover, which keeps the escape
 * lock in step with them.
 */
#include "progression/tutorial/TutorialPanelController.h"

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "progression/tutorial/TutorialHand.h"
#include "ui/EscapeController.h"
#include "ui/tags/MultiTag.h"

REGISTER_COMPONENT(TutorialAdditionalPanel);
REGISTER_COMPONENT(TutorialPanelController);

namespace {

constexpr std::size_t ARROW_ANCHORS = 8;
constexpr float HIGHLIGHT_OPACITY = 0.5f;

}  // namespace

void TutorialAdditionalPanel::ActivateAdditionalPanel(int index) {
    // An index outside the list is ignored: with three panels, 0 to 2 work, while -1 and 3 do
    // nothing.
    if (index >= 0 && index < std::ssize(_additionalObjects)) _additionalObjects[index]->SetActive(true);
}

void TutorialAdditionalPanel::DeactivateAll() {
    for (const Ref<SceneObject>& panel : _additionalObjects) panel->SetActive(false);
}

void TutorialPanelController::Describe(Fields& fields) {
    fields.Required("center", _center);
    fields.Required("leftUp", _leftUp);
    fields.Required("leftDown", _leftDown);
    fields.Required("rightUp", _rightUp);
    fields.Required("rightDown", _rightDown);
    fields.Required("panel", _panel);
    fields.Required("container", _container);
    fields.Required("topPanel", _topPanel);
    fields.Required("botPanel", _botPanel);
    fields.Required("listText", _listText);
    fields.Required("arrowObject", _arrowObject);
    fields.Required("listPoints", _listPoints);
    fields.Required("skipButton", _skipButton);
    fields.Required("tutorialHand", _tutorialHand);
    fields.Required("tutorialAdditionalPanel", _tutorialAdditionalPanel);
    fields.Check(_listPoints.size() == ARROW_ANCHORS, "the arrow needs its eight anchors");
    fields.Action("Click", &TutorialPanelController::Click);
}

void TutorialPanelController::OnCreate() {
    instance = this;
    MultiTagManager::OnAddMultiTag.Add(this, &TutorialPanelController::TryAwaitedTag);
}

void TutorialPanelController::OnLateUpdate() {
    if (_rectTransform && _container->ActiveSelf()) UpdatePanels();
}

void TutorialPanelController::SetCover(SceneObject& cover, bool shown) {
    cover.SetActive(shown);
    // Computed from both covers after the switch, so hiding one while the other is still up keeps
    // the lock.
    EscapeController::instance->SetLocked(_panel->ActiveSelf() || _container->ActiveSelf());
}

void TutorialPanelController::SetOnRect(Ref<SceneObject> rect) {
    _rectTransform = rect;
    // The panels are placed before the container is shown, so the hole does not appear at its
    // previous place.
    UpdatePanels();
    SetCover(*_container, true);
}

void TutorialPanelController::SetOnTag(const std::string& tag) {
    HideRect();
    ShowBlockPanel();
    _awaitedTag = tag;
    // The object may be on screen already, so no event need come. This must run last: on success
    // it hides the blocker that was raised above.
    TryAwaitedTag();
}

void TutorialPanelController::StopWaiting() {
    _awaitedTag.clear();
}

void TutorialPanelController::TryAwaitedTag() {
    if (_awaitedTag.empty()) return;
    const Ref<SceneObject> target = MultiTagManager::instance->GetShownObject(_awaitedTag);
    if (!target) return;
    StopWaiting();
    HideBlockPanel();
    SetOnRect(target);
}

// The four panels turn about the hole like the sails of a windmill.
void TutorialPanelController::UpdatePanels() {
    // Example: a 100 by 60 container and a hole from (-10, -5) to (20, 10). Left-down spans (-50,
    // -30) to (20, -5), left-up (-50, -5) to (-10, 30), right-up (-10, 10) to (50, 30), right-down
    // (20, -30) to (50, 10). They meet without overlap and leave just the hole.
    const Rect target = _rectTransform->WorldRect();
    const Vec2 low = _container->ToLocal(Vec3(target.min, 0));
    const Vec2 high = _container->ToLocal(Vec3(target.max, 0));
    const Vec2 edge = _container->Size() / 2.f;
    _center->Object().SetOffsets(low, high);
    _leftDown->SetOffsets(-edge, {high.x, low.y});
    _leftUp->SetOffsets({-edge.x, low.y}, {low.x, edge.y});
    _rightUp->SetOffsets({low.x, high.y}, edge);
    _rightDown->SetOffsets({high.x, -edge.y}, {edge.x, high.y});
}

void TutorialPanelController::BlockCenter(bool value) {
    _center->SetTouch(value);
}

void TutorialPanelController::ShowCircle(bool value) {
    _center->SetColor(Color::White().WithAlpha(value ? HIGHLIGHT_OPACITY : 0));
}

void TutorialPanelController::ShowText(TutorialTypePanel type, const std::string& text) {
    HideTextPanel();
    for (const Ref<Label>& label : _listText) label->SetText(text);
    _topPanel->SetActive(type == TutorialTypePanel::Top);
    _botPanel->SetActive(type == TutorialTypePanel::Bot);
}

void TutorialPanelController::HideTextPanel() {
    _topPanel->SetActive(false);
    _botPanel->SetActive(false);
}

void TutorialPanelController::SetArrow(ArrowTypePoint position) {
    // The enum's number is the index into the anchors, so their order in the data matters.
    // Position and rotation are zeroed after the change of parent, because they are relative to
    // it.
    _arrowObject->SetParent(_listPoints.at(static_cast<std::size_t>(position)).Get(), false);
    _arrowObject->SetLocalPosition(Vec3(0));
    _arrowObject->SetLocalEuler(Vec3(0));
    _arrowObject->SetActive(true);
}

TutorialHand& TutorialPanelController::Hand() const {
    return *_tutorialHand;
}
