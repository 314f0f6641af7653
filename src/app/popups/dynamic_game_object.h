// The bases of every popup and window view. See docs/popups.md.
#pragma once

#include "app/popups/popup_request.h"

namespace plexo::engine {
class Button;
class Graphic;
}  // namespace plexo::engine

namespace plexo::app {

class BaseButtonMonobehaviour;

/// A view built from a request, which it keeps. Its component sits on the root of its template.
class DynamicGameObject : public Component {
public:
    void Construct(const DynamicGameObjectCreatorData& request);
    /// For whoever built it: runs OnDeInstanciated and destroys the view. A managed view asks to be closed instead.
    void Close();

    const DynamicGameObjectCreatorData& Request() const { return _request; }
    /// Throws DynamicGameObjectExeption when the payload is missing or of another type.
    template <class T>
    const T& GetPoco() const {
        return _request.poco.Get<T>();
    }

protected:
    /// Injected and given its request, but not yet awake. An exception here fails the build.
    virtual void OnConstructed() {}
    /// When it starts, later in the same frame.
    virtual void OnInstanciated() {}
    /// When it is closed, even if that is before it could start; not when it goes with a restart.
    virtual void OnDeInstanciated() {}

    bool IsClosed() const { return _closed; }
    /// The colour of the current scene.
    Color SceneColor() const;

private:
    virtual void WireControls() {}
    void Start() final { OnInstanciated(); }

    DynamicGameObjectCreatorData _request;
    bool _closed = false;
};

/// A view that the popup manager shows, as a popup of any kind or as a window. Content may use it as it is.
///
/// The button named "Close" closes it, unless the field `closeButtons` lists others. The sprite button that
/// `closeButton` may name closes it as the press ends, or as it begins for a view that says so.
class DynamicPopup : public DynamicGameObject {
public:
    void Describe(Fields& fields) override;

    /// Asks the manager to close it. Once it is closed this does nothing, so it never closes the next one.
    void ClosePopup();

protected:
    /// A close button was clicked, or its sprite button pressed or released.
    virtual void OnClosePopup() { ClosePopup(); }
    /// Whether a sprite close button acts on the press rather than on its end.
    virtual bool ClosesOnPress() const { return false; }

private:
    void WireControls() override;
    void Wire(BaseButtonMonobehaviour& button);

    std::optional<std::vector<Handle<Button>>> _closeButtons;
    Handle<BaseButtonMonobehaviour> _closeButton;
};

using DynamicWindow = DynamicPopup;

/// A popup that gives the scene's colour to the graphics listed in `tinted`.
class ColoredPopup : public DynamicPopup {
public:
    void Describe(Fields& fields) override;

protected:
    void Tint(Color color) const;
    void Awake() override { Tint(SceneColor()); }

private:
    std::vector<Handle<Graphic>> _tinted;
};

/// Builds a view outside every queue. Whoever asks also closes it.
class IDynamicGameObjectCreator {
public:
    /// With no parent it goes under its container's root. Throws PresentationLayerException for a missing template.
    virtual Handle<DynamicGameObject> Create(const DynamicGameObjectCreatorData& request,
                                             const Handle<Node>& parent = {}) = 0;

protected:
    ~IDynamicGameObjectCreator() = default;
};

}  // namespace plexo::app
