/*
 * Shows the hammer's blow and the effects it leaves. The hammer starts and stops its trails in the
 * same calls as its own animation. The star burst and the result text share ShowAt, which resets
 * their return to the pool, places them and then makes them visible.
 */
#include "minigames/moles/WhackEffects.h"

#include "platform/graphics/ParticleSystem.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/animation/UIAnimator.h"
#include "ui/pools/MiniPoolMono.h"

REGISTER_COMPONENT(WhackAMoleHitTrail);
REGISTER_COMPONENT(WhackAMoleHammer);
REGISTER_COMPONENT(ParticleWhack);
REGISTER_COMPONENT(WhackResultUI);

namespace {

constexpr float TRAIL_DRAW_SECONDS = 0.15f;
constexpr float TRAIL_FADE_SECONDS = 0.2f;

}  // namespace

void WhackAMoleHitTrail::Describe(Fields& fields) {
    fields.Required("image", _image);
    fields.Required("canvasGroup", _canvasGroup);
}

void WhackAMoleHitTrail::Play() {
    Tween::Fade(_canvasGroup, 1, TRAIL_DRAW_SECONDS).SetTarget(this);
    // The streak fills and appears together in 0.15 s, then fades in 0.2 s. Stop has to run before
    // the next Play, as only it puts the fill back to 0.
    Tween::Property(_image, &Image::FillAmount, &Image::SetFillAmount, 1, TRAIL_DRAW_SECONDS)
        .SetTarget(this)
        .OnComplete([this] { Tween::Fade(_canvasGroup, 0, TRAIL_FADE_SECONDS).SetTarget(this); });
}

void WhackAMoleHitTrail::Stop() {
    // Killed first, or a running tween would write over the zeros below.
    Tween::Kill(this);
    _image->SetFillAmount(0);
    _canvasGroup->SetAlpha(0);
}

void WhackAMoleHammer::Describe(Fields& fields) {
    fields.Required("animation", _animation);
    fields.Required("canvasGroup", _canvasGroup);
    fields.Optional("listHitTrail", _listHitTrail);
}

void WhackAMoleHammer::Play() {
    _animation->Play();
    for (WhackAMoleHitTrail* trail : _listHitTrail) trail->Play();
}

void WhackAMoleHammer::Stop() {
    _animation->Stop();
    for (WhackAMoleHitTrail* trail : _listHitTrail) trail->Stop();
}

void WhackAMoleHammer::Reset() {
    Stop();
    // Stop clears the trails but leaves the hammer's own alpha wherever the animation was cut off.
    _canvasGroup->SetAlpha(0);
}

void WhackEffect::ShowAt(Vec3 position) {
    _returnToMonoPool->Reset();
    // Moved while not yet activated, so it does not appear at the place of its last use.
    Object().SetPosition(position);
    Object().SetActive(true);
}

void ParticleWhack::Describe(Fields& fields) {
    WhackEffect::Describe(fields);
    fields.Required("particleSystem", _particleSystem);
}

void ParticleWhack::Play() {
    _particleSystem->Play();
}

void WhackResultUI::Describe(Fields& fields) {
    WhackEffect::Describe(fields);
    fields.Required("text", _text);
}

void WhackResultUI::SetText(std::string_view text, Color color) {
    _text->SetText(text);
    _text->SetColor(color);
}
