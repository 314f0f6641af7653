#pragma once

#include "app/popups/dynamic_game_object.h"
#include "app/texts/text_manager.h"
#include "engine/text/text.h"

namespace plexo::app {

/// A popup that says something under a title. The template fills whatever the view does not.
class MessagePopup : public ColoredPopup {
public:
    void Describe(Fields& fields) override {
        ColoredPopup::Describe(fields);
        fields.Required("title", _title);
        fields.Required("message", _message);
    }

protected:
    void Translate(const Handle<Text>& label, const std::string& key) const { label->SetText(_texts->GetText(key)); }
    void ShowTexts(const std::string& titleKey, const std::string& messageKey) const {
        Translate(_title, titleKey);
        Translate(_message, messageKey);
    }

    Inject<ITextManager> _texts;
    Handle<Text> _title;
    Handle<Text> _message;
};

}  // namespace plexo::app
