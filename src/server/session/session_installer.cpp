/*
 * Keeps the session's two catalogues of URLs and binds them, the user model and the session's
 * requests in the container. Both models start out empty and serve whatever was last set, so the
 * lists have to be loaded before a request relies on them. A CheckTokenExpirationAction is bound
 * to its controller, which takes the refresh URL from the endpoint model and sends the request.
 */
#include "app/application_model.h"
#include "engine/scene/installer.h"
#include "foundation/exceptions.h"
#include "server/session/anonymous_login_interactor.h"
#include "server/session/end_points.h"
#include "server/session/external_urls.h"
#include "server/session/min_version_interactor.h"
#include "server/session/refresh_token.h"
#include "server/session/session_bindings.h"

namespace plexo::server {
namespace {

class EndPointsModel final : public IEndPointsModel {
public:
    const CommonEndPointsPoco& Common() const override { return _endPoints.common; }
    const VideoBingoEndPointsPoco& VideoBingo() const override { return _endPoints.videoBingo; }
    const SlotsEndPointsPoco& Slots() const override { return _endPoints.slots; }
    const CasinoEndPointsPoco& Casino() const override { return _endPoints.casino; }
    void SetEndPoints(EndPointsResponseVo endPoints) override { _endPoints = std::move(endPoints); }

private:
    EndPointsResponseVo _endPoints;
};

class ExternalUrlsModel final : public IExternalUrlsModel {
public:
    void Set(ExternalUrls urls) override { _urls = std::move(urls); }

    std::string Get(UrlType type) const override {
        // The enumerator's name is the key: UrlType::terms_en looks up "terms_en". Renaming an
        // enumerator therefore changes what is found.
        const auto url = _urls.find(EnumName(type));
        if (url != _urls.end()) return url->second;
        Log::Warning("The external URLs lack {}", EnumName(type));
        return {};
    }

private:
    ExternalUrls _urls;
};

class CheckTokenExpirationController final {
public:
    void Execute() {
        // Before the application is initialized the check is dropped, not postponed. The URL is
        // read at each call, so a catalogue set in the meantime is followed.
        if (_application->IsInitialized()) _refresh.Interact({HttpMethod::Get, _endPoints->Common().refreshToken});
    }

private:
    Inject<IApplicationModel> _application;
    Inject<IEndPointsModel> _endPoints;
    RefreshTokenInteractor _refresh;
};

}  // namespace

void InstallSession(Container& container) {
    BindUserModel(container);
    container.Bind<EndPointsModel, IEndPointsModel>();
    container.Bind<ExternalUrlsModel, IExternalUrlsModel>();
    container.Bind<MinVersionInteractor>();
    container.Bind<AnonymousLoginInteractor>();
    container.BindHandler<CheckTokenExpirationAction, CheckTokenExpirationController>();
}

// Lets the same bindings be run as an installer, while InstallSession can also be called directly
// with a container.
class SessionInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override { InstallSession(container); }
};
PLEXO_COMPONENT(SessionInstaller);

}  // namespace plexo::server
