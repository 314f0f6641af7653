/*
 * Writes the translation of a text id into the Text component on the same node.
 */
#include "app/texts/multi_language_text_ui.h"

namespace plexo::app {

PLEXO_COMPONENT(MultiLanguageTextUi);

void MultiLanguageTextUi::SetTextId(std::string id) {
    _textId = std::move(id);
    // Before the start, storing the id is enough, since Start reads it then.
    if (HasStarted()) Start();
}

void MultiLanguageTextUi::OnLoaded() {
    _text = GetNode().GetComponent<Text>();
    if (!_text) throw ContentError("MultiLanguageTextUi " + GetNode().Name() + " without text component");
}

void MultiLanguageTextUi::Start() {
    _text->SetText(_textManager->GetText(_textId));
}

}  // namespace plexo::app
