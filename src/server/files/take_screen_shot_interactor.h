#pragma once

#include "engine/graphics/sprite.h"
#include "engine/graphics/window.h"
#include "managers/routines/coroutine_manager.h"
#include "server/rest/interactor.h"

namespace plexo::server {

struct ScreenShotResponseVo {
    Asset<Sprite> screenTexture;
};

/// Answers with the screen as it stands at the end of this frame.
class TakeScreenShotInteractor final : public Interactor<NothingRequestVo, ScreenShotResponseVo> {
public:
    void Interact(const NothingRequestVo& = {}) override { _coroutines->StartCoroutine(this, TakeScreenshot()); }

private:
    Routine TakeScreenshot() {
        EndWith([this] { return ScreenShotResponseVo{Sprite::FromBitmap(_window->Capture())}; });
        co_return;
    }

    Inject<ICoroutineManager> _coroutines;
    Inject<Window> _window;
};

}  // namespace plexo::server
