#pragma once

#include "foundation/language.h"
#include "platform/device/device.h"
#include "platform/text/number_format.h"
#include "plexo.h"

namespace plexo::foundation {

/// How numbers are written for the player. It follows the device until the player's language is set.
class Culture final : public Object {
public:
    const NumberFormat& Get() const { return *_format; }
    bool IsUsa() const { return _format->cultureName == "en-US"; }
    LanguageType Language() const { return _language; }
    void Set(LanguageType language) {
        _language = language;
        _format = &NumberFormat::Of(ToIsoString(language));
    }

    /// The default of the language setting.
    LanguageType DeviceLanguage() const;

private:
    void OnInjected() override { Set(DeviceLanguage()); }

    InjectOptional<IDevice> _device;
    LanguageType _language = LanguageType::en_US;
    const NumberFormat* _format = &NumberFormat::Of("en-US");
};

namespace Format {
/// From a thousand up the value is floored and, with `useZur`, shortened: "1,999" or "1K".
std::string Number(const Culture& culture, float value, int decimalDigits, bool useZur = false);
/// A store price: always in the US form.
std::string Currency(double value, int decimalDigits = 2);
}  // namespace Format

namespace Parse {
/// -1 for anything but a decimal digit.
constexpr int GetNumericValue(char character) {
    return character >= '0' && character <= '9' ? character - '0' : -1;
}
}  // namespace Parse

}  // namespace plexo::foundation
