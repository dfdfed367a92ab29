#pragma once

#include "platform/scene/Component.h"

class CanvasGroup;
class Image;
class Label;
class ParticleSystem;
class ReturnToMonoPool;
class UIAnimator;

/// A streak that is drawn behind the hammer's swing and then fades.
class WhackAMoleHitTrail : public Component {
public:
    void Describe(Fields& fields) override;

    void Play();
    void Stop();

private:
    Ref<Image> _image;
    Ref<CanvasGroup> _canvasGroup;
};

/// The toy hammer. It is unseen between blows: its sequence fades it in and out.
class WhackAMoleHammer : public Component {
public:
    void Describe(Fields& fields) override;

    void Play();
    void Stop();
    void Reset();

private:
    Ref<UIAnimator> _animation;
    Ref<CanvasGroup> _canvasGroup;
    std::vector<Ref<WhackAMoleHitTrail>> _listHitTrail;
};

/// What a blow leaves behind for a moment. It goes back to its pool by itself.
class WhackEffect : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("returnToMonoPool", _returnToMonoPool); }

    /// Shows it at a point of the world, for its whole time.
    void ShowAt(Vec3 position);

private:
    Ref<ReturnToMonoPool> _returnToMonoPool;
};

/// The burst of stars at a blow.
class ParticleWhack : public WhackEffect {
public:
    void Describe(Fields& fields) override;
    void Play();

private:
    Ref<ParticleSystem> _particleSystem;
};

/// The "+1" or "-1" that floats up from a blow.
class WhackResultUI : public WhackEffect {
public:
    void Describe(Fields& fields) override;
    void SetText(std::string_view text, Color color);

private:
    Ref<Label> _text;
};
