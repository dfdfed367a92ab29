#pragma once

#include <random>
#include <vector>

#include "platform/graphics/Drawable.h"
#include "platform/graphics/Sprite.h"

/// Emits small pictures that fly, turn and fade in the object's local units. Disabling it removes them at once.
class ParticleSystem : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list, const Mat4& toScreen) override;

    /// Begins a round of emission; a looping system that is playing just goes on.
    void Play();
    /// Ends the emission and lets the particles live out.
    void Stop();
    /// Whether it emits or still shows particles.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

private:
    struct Particle {
        Ref<Sprite> sprite;
        Color color;
        Vec2 position, velocity;
        float size, angle, spin, swayPhase, lifetime;
        float age = 0;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void Simulate(float seconds);
    void Emit(int count);
    float Between(Vec2 range);

    std::vector<Ref<Sprite>> _sprites;
    std::vector<Color> _colors;
    bool _additive = false;
    bool _playOnEnable = true;
    bool _loop = false;
    bool _prewarm = false;
    float _duration = 1;
    int _burst = 0;
    float _rate = 0;
    Vec2 _area{0};
    float _direction = 90;
    float _spread = 360;
    // Each particle draws its own value between the two numbers.
    Vec2 _lifetime{1};
    Vec2 _speed{0};
    Vec2 _size{32};
    Vec2 _rotation{0};
    Vec2 _spin{0};
    Vec2 _gravity{0};
    float _drag = 0;
    float _sway = 0;
    float _endScale = 1;
    float _fadeIn = 0.1f;
    float _fadeOut = 0.4f;

    std::vector<Particle> _particles;
    /// Apart from the game's random numbers, so that decoration never changes what happens.
    std::minstd_rand _random;
    bool _emitting = false;
    bool _burstDue = false;
    float _roundTime = 0;
    /// The fraction of a particle that the rate has earned and not yet emitted.
    float _owed = 0;
};
