/*
 * Builds, wires and closes the views made from a request. Construct stores the request, connects
 * the close buttons and then lets the derived view fill itself in. A button press goes through
 * OnClosePopup to ClosePopup, which only fires an action; the view itself goes when its owner
 * calls Close.
 */
#include "app/popups/dynamic_game_object.h"

#include "app/popups/popup_signals.h"
#include "app/ui/base_buttons.h"
#include "engine/core/loop.h"
#include "engine/graphics/graphic.h"
#include "engine/ui/button.h"
#include "foundation/exceptions.h"
#include "foundation/scenes_properties.h"
#include "managers/scenes/scenes_manager.h"

namespace plexo::app {

// Turns a literal into a std::string, so the payload owns its text. The pointer must not be null.
Poco::Poco(const char* text) : Poco(std::string(text)) {}

void Poco::ThrowMismatch(const TypeInfo& wanted) const {
    // A missing payload is reported first, because the message below reads the stored type.
    if (!_value) throw DynamicGameObjectExeption("The requested poco is null");
    throw DynamicGameObjectExeption(fmt::format("The requested type ({}) is incorrect, the saved poco type is ({}) ",
                                                wanted.Name(), _type->Name()));
}

std::string DynamicGameObjectCreatorData::ToString() const {
    // A request without a layer prints an empty field; otherwise the layer appears as its number.
    const std::string layer = sortingLayer ? std::to_string(static_cast<int>(*sortingLayer)) : std::string();
    return fmt::format("PrefabUrl: {}, SortingLayerID: {}, DynamicAssetBundleNames: {}, _windowPoco.type: {}",
                       prefabUrl, layer, EnumName(moduleType), poco.TypeName());
}

void DynamicGameObject::Construct(const DynamicGameObjectCreatorData& request) {
    // Stored before the two calls below, so that both can read the request and its payload.
    _request = request;
    WireControls();
    OnConstructed();
}

void DynamicGameObject::Close() {
    // The flag is set before the cleanup runs, so a second Close or a ClosePopup from inside it
    // does nothing.
    if (std::exchange(_closed, true)) return;
    // A view that fails to tidy up must still go, or it would cover the game for good.
    GetContainer().Resolve<Loop>().Guard([this] { OnDeInstanciated(); });
    GetNode().Destroy();
}

Color DynamicGameObject::SceneColor() const {
    const SceneName scene = GetContainer().Resolve<IScenesManager>().GetCurrentScene();
    return GetContainer().Resolve<ScenesPropertiesConfiguration>().GetColorFromScene(scene);
}

void DynamicPopup::ClosePopup() {
    if (IsClosed()) return;
    // The actions name no view, so the kind of request decides which current object is closed. The
    // default covers the three queued kinds of popup.
    switch (Request().dynamicType) {
        case DynamicObjectType::System: return GetContainer().Resolve<CloseSystemPopupAction>().Fire();
        case DynamicObjectType::Window: return GetContainer().Resolve<CloseWindowAction>().Fire();
        default: return GetContainer().Resolve<ClosePopupAction>().Fire();
    }
}

void DynamicPopup::WireControls() {
    if (_closeButton) Wire(*_closeButton);
    // A list that is present but empty still turns off the search for "Close", which leaves only
    // the sprite button, if there is one.
    if (_closeButtons) {
        for (const Handle<Button>& button : *_closeButtons) button->OnClick.Add(this, &DynamicPopup::OnClosePopup);
    } else if (const Handle<Node> close = GetNode().Find("Close")) {
        close->GetComponent<Button>()->OnClick.Add(this, &DynamicPopup::OnClosePopup);
    }
}

// ClosesOnPress is asked once, while wiring; a later change of its answer has no effect.
void DynamicPopup::Wire(BaseButtonMonobehaviour& button) {
    (ClosesOnPress() ? button.OnButtonPressed : button.OnButtonReleased).Add(this, &DynamicPopup::OnClosePopup);
}

void DynamicPopup::Describe(Fields& fields) {
    fields.Optional("closeButtons", _closeButtons);
    fields.Optional("closeButton", _closeButton);
}
PLEXO_COMPONENT(DynamicPopup);

void ColoredPopup::Describe(Fields& fields) {
    // Without the base call the close buttons would no longer be read from the template.
    DynamicPopup::Describe(fields);
    fields.Optional("tinted", _tinted);
}

void ColoredPopup::Tint(Color color) const {
    for (const Handle<Graphic>& graphic : _tinted) graphic->SetColor(color);
}
PLEXO_COMPONENT(ColoredPopup);

}  // namespace plexo::app
