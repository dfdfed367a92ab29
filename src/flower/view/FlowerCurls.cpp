/*
 * Turns matching layers of a flower model into curls and fades each one as its health is combed
 * away. AddComponents runs on creation and has to come before MatchNeed, which reads the
 * FlowerAnimation it finds. Showing, hiding and combing all end in SetAlpha, so opacity follows
 * health.
 */
#include "flower/view/FlowerCurls.h"

#include <cctype>

#include "flower/FlowerObject.h"
#include "flower/view/FlowerAnimation.h"
#include "platform/animation/CharacterModel.h"
#include "platform/physics/Collider.h"

REGISTER_COMPONENT(FlowerCurl);
REGISTER_COMPONENT(FlowerCurls);

namespace {

/// What is left of a curl at this health counts as nothing.
constexpr float COMBED_HEALTH = 0.1f;

}  // namespace

void FlowerCurl::Init() {
    _dolvoRenderer = Object().Get<CharacterRenderer>();
    if (_boxCollider) return;
    _boxCollider = Object().Add<BoxCollider>();
    _boxCollider->SetEnabled(false);
}

Vec3 FlowerCurl::Position() const {
    return _dolvoRenderer->WorldCenter();
}

void FlowerCurl::ActivateBoxCurl(bool value) {
    SetEnabled(value);
    _boxCollider->SetEnabled(value);
}

// Sets full health or none without raising the event, so hiding a curl this way does not count as
// combing it.
void FlowerCurl::ActivateCurls(bool value) {
    _health = value ? 1 : 0;
    SetAlpha(_health);
}

void FlowerCurl::SetAlpha(float alpha) {
    _dolvoRenderer->SetColor(_dolvoRenderer->GetColor().WithAlpha(alpha));
}

void FlowerCurl::ChangeHealth(float health) {
    const bool wasCombed = IsCombed();
    _health -= health;
    // A health of 0.5 less 0.45 leaves 0.05, which is under the threshold and becomes 0. Further
    // passes over a combed curl raise nothing.
    if (_health <= COMBED_HEALTH) {
        _health = 0;
        if (!wasCombed) OnСombed.Raise();
    }
    SetAlpha(_health);
}

void FlowerCurls::ActivateCurls(bool value) {
    for (const Ref<FlowerCurl>& curl : _listCurls) curl->ActivateCurls(value);
}

void FlowerCurls::ActivateBoxCurls(bool value) {
    for (const Ref<FlowerCurl>& curl : _listCurls) curl->ActivateBoxCurl(value);
}

void FlowerCurls::MatchNeed() {
    const FlowerObject* flower = _flowerAnimation->CurrentFlower();
    ActivateCurls(flower && flower->IsDue(FlowerCareType::Combing));
}

void FlowerCurls::AddComponents() {
    _flowerAnimation = Object().Get<FlowerAnimation>();
    for (const Ref<CharacterRenderer>& layer : Object().GetAllInChildren<CharacterRenderer>()) {
        std::string name = layer->Object().Name();
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
        // Only the layer's name is lowered, so `curleName` has to be in lower case. A layer that
        // already has a FlowerCurl is passed over, so a second call lists none twice.
        if (name.find(_curleName) == std::string::npos || layer->Object().Get<FlowerCurl>()) continue;
        _listCurls.push_back(layer->Object().Add<FlowerCurl>());
        _listCurls.back()->Init();
    }
    ActivateCurls(false);
}
