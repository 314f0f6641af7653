/*
 * Sets up a complete session on top of the engine test, with the host's services replaced by
 * temporary folders and an in-process development server. Requests leave through the HTTP client,
 * which is polled once in each frame's receive phase, so answers arrive only while a test runs
 * frames. Listeners and helpers write into the shared log, reports and error members, which tests
 * then check or empty.
 */
#pragma once

#include <gmock/gmock.h>

#include "app/application_model.h"
#include "app/system_actions.h"
#include "devserver/core/server.h"
#include "devserver/transport/in_process_client.h"
#include "managers/input/last_touch_clock.h"
#include "managers/routines/coroutine_manager.h"
#include "platform/files/files.h"
#include "platform/files/folders.h"
#include "platform/files/temporary_folder.h"
#include "platform/json/json_mapping.h"
#include "server/files/files_installer.h"
#include "server/rest/rest_installer.h"
#include "server/session/anonymous_login_interactor.h"
#include "server/session/end_points.h"
#include "server/session/session_bindings.h"
#include "server/session/user_model.h"
#include "server/storage/device_info_interactors.h"
#include "server/storage/storage_installer.h"
#include "tests/support/engine_test.h"

namespace plexo::test {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Reads the list that ships with the content, found relative to the program's folder, so the tests
// use the real endpoint names.
inline EndPointsResponseDto PackedEndPoints() {
    return FromJsonText<EndPointsResponseDto>(ReadFile(ProgramFolder() / "../content/server/EndPoints.json"));
}

/// What the game's host provides. It is a base so as to outlive the engine.
struct Host {
    // The order of these members matters: the folder comes first because the others keep their
    // files in it, and the server precedes the client that refers to it. Destruction runs the
    // other way round.
    TemporaryFolder root;
    Folders folders = Folders::Under(root.Path());
    FilePreferences preferences{root / "preferences.json"};
    FileProtectedStore secrets{root / "protected"};
    Device device;
    devserver::Server server{{.resources = root / "resources"}};
    devserver::InProcessClient http{server};
};

/// The session, storage and files against the development server. What is heard goes into `log`, in order.
class SessionTest : protected Host, public EngineTest {
protected:
    using Texts = std::vector<std::string>;

    SessionTest() {
        Container& project = Project();
        project.BindReference(folders);
        project.BindReference<IPreferences>(preferences);
        project.BindReference<IProtectedStore>(secrets);
        project.BindReference<IDevice>(device);
        project.BindReference<IHttpClient>(http);
        project.Bind<CoroutineManager, ICoroutineManager>();
        project.Bind<LastTouchClock>();
        project.Bind<ApplicationModel, IApplicationModel>();
        InstallRest(project);
        InstallSession(container);
        InstallStorage(container, {.track = "track", .agentUser = "agent"});
        InstallFiles(container);
        // Comes after all the installers, and the listeners below resolve their services from the
        // started container.
        container.Start();

        engine->Get<Loop>().On(Phase::Receive).Add(this, [this] { http.Poll(engine->Get<Clock>().RealTime()); });
        Get<IEndPointsModel>().SetEndPoints(MapEndPoints(PackedEndPoints(), "http://game.test/"));
        Get<DoAnErrorReportSignal>().Add(this, [this](const ReportErrorVO& report) {
            // Gives texts such as "DownloadImageError: " followed by the message, which tests
            // match by their start.
            reports.push_back(report.exceptionType + ": " + report.message);
        });
    }

    template <class T>
    T& Get() {
        return container.Resolve<T>();
    }

    template <class S>
    void Hear(const char* name) {
        // The pointer is kept, not the text, so the name must outlive the listener, as a literal
        // does.
        Get<S>().Add(this, [this, name] { log.push_back(name); });
    }

    /// Sends the request and lets a second pass. Nothing, and `error` set, when it fails.
    template <class Request, class Response>
    std::optional<Response> Ask(Interactor<Request, Response>& interactor,
                                const std::type_identity_t<Request>& request) {
        // Shared with the callback because an answer may come after this function has returned,
        // when a local variable would be gone.
        const auto answer = std::make_shared<std::optional<Response>>();
        // Cleared first, so an error left by an earlier request is not taken for this one's.
        error.reset();
        interactor.Call(
            this, request, [answer](const Response& response) { *answer = response; },
            [this](const ResponseErrorVo& failure) { error = failure; },
            [this](const ResponseErrorVo& failure) { error = failure; });
        Run(1);
        return *answer;
    }

    // The request's type follows from the interactor, which is why {} is enough here. A failed
    // request throws at value().
    DeviceInfo ReadDevice() { return Ask(Get<GetDeviceInfoInteractor>(), {}).value().deviceInfo; }

    std::optional<LoginResponseVo> LogIn() {
        // Has to come before the request is built, as the request reads the device from this
        // store.
        Get<IDeviceInfoData>().SetDeviceInfo(ReadDevice());
        AnonymousLoginRequestVo request(Get<IEndPointsModel>().Common().annonymousLogin,
                                        Get<IDeviceInfoData>().GetDeviceInfo(), LanguageType::es_ES, {});
        request.deviceName = "desk";
        const auto login = Ask(Get<AnonymousLoginInteractor>(), request);
        // A refused login leaves the token as it was and returns nothing, with the reason in
        // `error`.
        if (login) Get<IUserModel>().SetBearerToken(login->bearerToken);
        return login;
    }

    devserver::Request LastRequest(std::string_view target) {
        // The index is the count less one, so at least one request to the target must have been
        // sent.
        return server.Requests(target).at(Sent(target) - 1).request;
    }
    std::size_t Sent(std::string_view target) { return server.Requests(target).size(); }
    Texts TakeLog() { return std::exchange(log, {}); }

    Container& container = NewContainer();
    std::optional<ResponseErrorVo> error;
    Texts log;
    Texts reports;
};

}  // namespace plexo::test
