#include "foundation/configuration.h"

namespace plexo::foundation {

engine::Asset<engine::Sound> SoundClip::Get() const {
    if (_sound) return _sound;
    if (const auto source = _source.lock()) _sound = source->Find<engine::Sound>(_name);
    if (!_sound) throw engine::ContentError(fmt::format("{}: there is no sound '{}' open", _where, _name));
    return _sound;
}

engine::Asset<engine::Sound> SoundClip::Find() const {
    try {
        return Get();
    } catch (const engine::ContentError& missing) {
        engine::Log::Error("{}", missing.what());
        return nullptr;
    }
}

void ReadField(const engine::Field& field, SoundClip& value) {
    value = SoundClip();
    value._name = field.Reference(SoundClip::kKind);
    value._where = field.Where();
    if (const engine::AssetSource* source = field.Context().source) value._source = source->weak_from_this();
}

}  // namespace plexo::foundation
