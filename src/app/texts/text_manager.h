#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "plexo.h"

namespace plexo::app {

using Texts = std::unordered_map<std::string, std::string>;

/// The texts of the player's language, by translation key.
class ITextManager {
public:
    static constexpr char kDummyText[] = "Dummy text";

    virtual ~ITextManager() = default;

    virtual void Initialize(Texts texts) = 0;
    virtual bool IsInitialized() const = 0;
    /// An unknown key gives the dummy text.
    virtual std::string GetText(const std::string& id) const = 0;
    /// An entry whose key exists replaces its text.
    virtual void MergeTranslations(const Texts& texts) = 0;

    /// Each value takes the place of the first "###" that is left.
    template <class... Values>
    std::string GetTextWithValues(const std::string& id, const Values&... values) const {
        return FillMarkers(GetText(id), std::vector<std::string>{fmt::to_string(values)...});
    }
    std::string GetTextWithValues(const std::string& id, const std::vector<std::string>& values) const;

private:
    static std::string FillMarkers(std::string text, const std::vector<std::string>& values);
};

class TextManager final : public ITextManager {
public:
    void Initialize(Texts texts) override { _texts = std::move(texts); }
    bool IsInitialized() const override { return !_texts.empty(); }
    std::string GetText(const std::string& id) const override;
    void MergeTranslations(const Texts& texts) override;

private:
    Texts _texts;
};

}  // namespace plexo::app
