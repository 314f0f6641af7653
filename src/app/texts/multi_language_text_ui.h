#pragma once

#include "app/texts/text_manager.h"
#include "engine/text/text.h"

namespace plexo::app {

/// Fills the Text of its node with a translation when it starts.
class MultiLanguageTextUi final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("textId", _textId); }

    const std::string& TextId() const { return _textId; }
    /// Shown at once if it has started.
    void SetTextId(std::string id);

private:
    void OnLoaded() override;
    void Start() override;

    Inject<ITextManager> _textManager;
    std::string _textId;
    Handle<Text> _text;
};

}  // namespace plexo::app
