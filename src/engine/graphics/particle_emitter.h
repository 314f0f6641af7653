#pragma once

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/sprite.h"

namespace plexo::engine {

/// Throws out small pictures, which move in its node's space. Lengths are design pixels and angles degrees.
class ParticleEmitter final : public Graphic {
public:
    ParticleEmitter() : Graphic(false) {}
    void Describe(Fields& fields) override;

    /// Starts emitting from the beginning. Particles in flight go on.
    void Play();
    /// Emits no more. Particles in flight go on.
    void Stop() { _emitting = false; }
    void Clear() { _particles.clear(); }
    void Emit(int count);
    /// Emitting, or with particles in flight.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    std::size_t ParticleCount() const { return _particles.size(); }

    Vec2 PreferredSize(std::optional<float> = std::nullopt) const override { return {}; }
    void Draw(Painter& painter) const override;

private:
    struct Burst {
        float time = 0;
        int count = 0;

        void Describe(Fields& fields);
    };

    /// As it was born: all else follows from its age, so only drawing pays for the motion.
    struct Particle {
        float age;
        float lifetime;
        Vec2 position;
        Vec2 velocity;
        float size;
        float rotation;
        float spin;
        Color color;
        std::size_t sprite;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void EmitDue(float from, float to);
    float Pick(Vec2 range) { return _random.Range(range.x, range.y); }

    Inject<Clock> _clock;
    Inject<Random> _seeds;

    /// Null is a plain square.
    std::vector<Asset<Sprite>> _sprites{nullptr};
    std::vector<Burst> _bursts;
    float _rate = 0;
    float _duration = 1;
    bool _loop = false;
    bool _playOnEnable = true;
    bool _unscaled = false;
    bool _additive = false;
    int _maxParticles = 500;
    // Each particle draws its own value from these ranges.
    Vec2 _lifetime{1, 1};
    Vec2 _speed{300, 300};
    Vec2 _angle{0, 360};
    Vec2 _size{32, 32};
    Vec2 _rotation;
    Vec2 _spin;
    std::vector<Color> _colors;
    float _gravity = 0;
    float _drag = 0;
    std::vector<Color> _colorOverLife;
    std::vector<float> _sizeOverLife;

    Random _random{0};
    std::vector<Particle> _particles;
    bool _emitting = false;
    float _time = 0;
    float _owed = 0;
};

}  // namespace plexo::engine
