/*
 * Emits particles over time and draws them from their age. Play starts the clock; Update ages and
 * removes particles, then passes the stretch of time gone by to EmitDue, which turns rate and
 * bursts into a count for Emit. A particle keeps what it was born with, in design pixels, and its
 * age. Draw works out its place, size and colour afresh from these, so nothing is moved frame by
 * frame.
 */
#include "engine/graphics/particle_emitter.h"

#include "engine/graphics/painter.h"

namespace plexo::engine {

PLEXO_COMPONENT(ParticleEmitter);

void ParticleEmitter::Burst::Describe(Fields& fields) {
    fields.Optional("time", time);
    fields.Required("count", count);
}

void ParticleEmitter::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("sprites", _sprites);
    fields.Optional("bursts", _bursts);
    fields.Optional("rate", _rate);
    fields.Optional("duration", _duration);
    fields.Optional("loop", _loop);
    fields.Optional("playOnEnable", _playOnEnable);
    fields.Optional("unscaled", _unscaled);
    fields.Optional("additive", _additive);
    fields.Optional("maxParticles", _maxParticles);
    fields.Optional("lifetime", _lifetime);
    fields.Optional("speed", _speed);
    fields.Optional("angle", _angle);
    fields.Optional("size", _size);
    fields.Optional("rotation", _rotation);
    fields.Optional("spin", _spin);
    fields.Optional("colors", _colors);
    fields.Optional("gravity", _gravity);
    fields.Optional("drag", _drag);
    fields.Optional("colorOverLife", _colorOverLife);
    fields.Optional("sizeOverLife", _sizeOverLife);

    if (_sprites.empty()) fields.Fail("the list of sprites is empty");
    // Update takes the time modulo the duration, and Draw divides by a particle's lifetime.
    if (_duration <= 0 || _lifetime.x <= 0) fields.Fail("the duration and the lifetime must be above zero");
    for (const Burst& burst : _bursts) {
        if (burst.time < 0 || burst.time >= _duration) fields.Fail("a burst lies outside the duration");
    }
}

void ParticleEmitter::OnEnable() {
    _random = Random(_seeds->Next());
    if (_playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    Stop();
    Clear();
}

void ParticleEmitter::Play() {
    _emitting = true;
    _time = 0;
    _owed = 0;
}

void ParticleEmitter::Emit(int count) {
    const Rect area = GetNode().LocalRect();
    const float pixel = PixelSize();
    // What does not fit under the maximum is dropped, not owed.
    for (; count > 0 && std::ssize(_particles) < _maxParticles; --count) {
        _particles.push_back({
            .age = 0,
            .lifetime = Pick(_lifetime),
            .position = Vec2{Pick({area.min.x, area.max.x}), Pick({area.min.y, area.max.y})} / pixel,
            .velocity = Transform::From({}, Pick(_angle), {1, 1}).xAxis * Pick(_speed),
            .size = Pick(_size),
            .rotation = Pick(_rotation),
            .spin = Pick(_spin),
            .color = _colors.empty() ? Color() : _colors[_random.Next() % _colors.size()],
            .sprite = _random.Next() % _sprites.size(),
        });
    }
}

void ParticleEmitter::Update() {
    const float seconds = _unscaled ? _clock->UnscaledDeltaTime() : _clock->DeltaTime();
    for (Particle& particle : _particles) particle.age += seconds;
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!_emitting) return;

    const float from = std::exchange(_time, _time + seconds);
    // With a duration of 2, a step from 1.9 to 2.2 emits for 1.9 to 2 here and, when looping, for
    // 0 to 0.2 below. Whole rounds skipped by a longer step emit nothing.
    EmitDue(from, std::min(_time, _duration));
    if (_time < _duration) return;
    _emitting = _loop;
    _time = std::fmod(_time, _duration);
    if (_loop) EmitDue(0, _time);
}

void ParticleEmitter::EmitDue(float from, float to) {
    _owed += _rate * (to - from);
    int count = static_cast<int>(_owed);
    // At a rate of 10, a quarter of a second owes 2.5: 2 go out now and the half carries over, so
    // the next quarter gives 3.
    _owed -= static_cast<float>(count);
    for (const Burst& burst : _bursts) {
        // The end is left out, so a burst on the border between two frames goes off once.
        if (burst.time >= from && burst.time < to) count += burst.count;
    }
    if (count > 0) Emit(count);
}

void ParticleEmitter::Draw(Painter& painter) const {
    const float pixel = painter.PixelSize();
    painter.SetAdditive(_additive);
    // Sprite by sprite, so that each is one batch.
    for (std::size_t index = 0; index < _sprites.size() && !_particles.empty(); ++index) {
        const Asset<Sprite>& sprite = _sprites[index];
        // Goes on to the next sprite, so that a painting that is only gathering still asks for the
        // others.
        if (!painter.UseSprite(sprite, _size.y * pixel)) continue;
        // One wide, so a particle's size is its width: a 64 x 32 sprite is half as high.
        const Patch patch{Rect::Around({}, {1, sprite ? sprite->Size().y / sprite->Size().x : 1})};

        for (const Particle& particle : _particles) {
            if (particle.sprite != index) continue;
            const float age = particle.age;
            const float life = age / particle.lifetime;
            // Speed falls off exponentially, so the distance never passes speed / drag: with a
            // drag of 2, one second covers 0.43 of the speed. The fall from gravity is not slowed.
            const float travel = _drag > 0 ? (1 - std::exp(-_drag * age)) / _drag : age;
            const Vec2 position = particle.position + particle.velocity * travel - Vec2{0, _gravity * age * age / 2};
            const float size = particle.size * SampleStops(_sizeOverLife, life, 1.0f) * pixel;
            painter.Fill(patch,
                         Transform::From(position * pixel, particle.rotation + particle.spin * age, {size, size}),
                         GetColor() * particle.color * SampleStops(_colorOverLife, life, Color()));
        }
    }
}

}  // namespace plexo::engine
