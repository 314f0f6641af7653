/*
 * Binds the shared download and screenshot interactors, and routes each RemoteFileErrorSignal to a
 * handler that logs the error and opens the general error popup. The binding sits in a free
 * function, which the scene component at the end merely calls.
 */
#include "server/files/files_installer.h"

#include "app/system_actions.h"
#include "engine/scene/installer.h"
#include "server/files/download_remote_file_interactor.h"
#include "server/files/take_screen_shot_interactor.h"

namespace plexo::server {
namespace {

class RemoteFileErrorController final : public Object {
public:
    void Execute(const RemoteFileException& error) {
        Log::Error("{}", error.what());
        // The popup is given no details, so the log line above is where the error's text is kept.
        _showGeneralError->Fire();
    }

private:
    Inject<ShowGeneralErrorPopupAction> _showGeneralError;
};

}  // namespace

void InstallFiles(Container& container) {
    container.Bind<DownloadRemoteFileInteractor>();
    container.Bind<TakeScreenShotInteractor>();
    container.BindHandler<RemoteFileErrorSignal, RemoteFileErrorController>();
}

class FilesInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override { InstallFiles(container); }
};
PLEXO_COMPONENT(FilesInstaller);

}  // namespace plexo::server
