/*
 * Finds the sounds and sprites that a configuration names, and words the failures of popup tables.
 * Reading a field stores the name, where it was written and a weak link to the asset source; the
 * first Get that succeeds keeps what it found.
 */
#include "foundation/configuration.h"

namespace plexo::foundation {

engine::Asset<engine::Sound> SoundClip::Get() const {
    if (_sound) return _sound;
    // A miss is not remembered, so a later call looks again. A source that has gone ends in the
    // same error as a missing sound.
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

engine::Asset<engine::Sprite> LateSprite::Get() const {
    if (_sprite) return _sprite;
    if (const auto source = _source.lock()) _sprite = source->Find<engine::Sprite>(_name);
    if (!_sprite) throw engine::ContentError(fmt::format("{}: there is no sprite '{}' open", _where, _name));
    return _sprite;
}

void ReadField(const engine::Field& field, LateSprite& value) {
    // Starts afresh, or a sprite found under an earlier name would still be returned by Get.
    value = LateSprite();
    value._name = field.Reference(LateSprite::kKind);
    value._where = field.Where();
    if (const engine::AssetSource* source = field.Context().source) value._source = source->weak_from_this();
}

std::string MissingPopupMessage(std::string_view name, std::string_view missing) {
    // The ending brings its own leading space, so the two parts are joined without one.
    return fmt::format("popupName {}{}", name, missing);
}

std::string RepeatedPopupMessage(std::string_view name) {
    return fmt::format("An entry named {} is already in the popup dictionary", name);
}

void FailRepeatedPopup(const engine::Field& list, std::size_t index, std::string_view name) {
    // Fails at the repeated entry rather than the whole list; the index counts from zero.
    list.Inner(list.Items()[index], std::to_string(index)).Fail(fmt::format("the popup {} is listed twice", name));
}

void LogPopupMissing(std::string_view what, const char* error) {
    platform::Log::Error("The {} cannot be shown: {}", what, error);
}

void ReadField(const engine::Field& field, SoundClip& value) {
    value = SoundClip();
    value._name = field.Reference(SoundClip::kKind);
    value._where = field.Where();
    if (const engine::AssetSource* source = field.Context().source) value._source = source->weak_from_this();
}

}  // namespace plexo::foundation
