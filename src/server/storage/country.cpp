/*
 * Finds the player's country and IP address through a lookup given three service URLs, and reports
 * them to the game server until it has accepted them once. The lookup writes its result to the
 * user model and to the preferences; the sender reads it from the model alone, so it has nothing
 * to send until a lookup has succeeded. A flag in the preferences, set when the server accepts,
 * ends the reporting.
 */
#include "server/storage/country.h"

#include "app/startup/steps.h"
#include "foundation/global_constants.h"
#include "server/rest/rest_interactor.h"
#include "server/session/end_points.h"
#include "server/session/external_urls.h"
#include "server/session/user_model.h"
#include "server/storage/get_country_interactor.h"

namespace plexo::server {
namespace {

namespace Keys = GlobalConstants::PlayerPrefsKeys;

/// As a step it ends at once: start-up neither waits for the lookup nor fails with it.
class GetCountryController final : public SequentialController<> {
public:
    void Execute() override {
        EndedHandler();
        Log::Info("GetCountryController execute");
        const CountryRequestVo request{
            {_urls->Get(UrlType::ipstack), _urls->Get(UrlType::ip_api), _urls->Get(UrlType::ip_amazon)}};
        // Serves as both failure handlers. Nothing is stored, so the model keeps the country and
        // IP that it had.
        const auto failed = [](const ResponseErrorVo& error) {
            Log::Error("Country interactor error {}", error.message);
        };
        _lookup.Call(this, request, &GetCountryController::OnFound, failed, failed);
    }

private:
    void OnFound(const CountryResponseVo& found) {
        _user->SetCountry(found.countryCode);
        _user->SetIp(found.ip);
        _storage->SetString(Keys::kPlayerIp, found.ip);
        _storage->SetString(Keys::kCountry, found.countryCode);
    }

    Inject<IUserModel> _user;
    Inject<IExternalUrlsModel> _urls;
    Inject<PlayerPrefStorageInteractor> _storage;
    GetCountryInteractor _lookup;
};

struct SendCountryRequestDto : RestRequestDto {
    std::string ipAddress;
    std::string country;

    // These names are the keys of the JSON body, so changing one changes what the server receives.
    void Describe(JsonFields& fields) {
        fields("ipAddress", ipAddress);
        fields("country", country);
    }
};

struct SendCountryRequestVo : RestRequestVo {
    SendCountryRequestDto location;
};

class SendCountryToServerInteractor final : public RestInteractor<SendCountryRequestVo, NothingResponseVo> {
public:
    void Interact(const SendCountryRequestVo& request) override {
        // Only the location becomes the body; the method and URL stay in the request's base part.
        SendWithBody<NothingRestResponseDto>(request, std::mem_fn(&SendCountryRequestVo::location), ToNothingVo);
    }
};

class SendCountryToServerController final : public Object {
public:
    void Execute() {
        if (_storage->GetBool(Keys::kCountrySentToServer)) return Log::Info("Country Already Sended");
        // Nothing here waits for the lookup or tries again: the action has to be fired once more
        // after the IP is set.
        if (_user->Ip().empty()) return Log::Warning("Ip still null or empty");

        // The first braces fill the base request, the second the location, whose own empty base
        // takes the inner pair. Both strings go by position, IP before country, and swapping them
        // would still compile.
        const SendCountryRequestVo request{{HttpMethod::Post, _endPoints->Common().setLocation},
                                           {{}, _user->Ip(), _user->Country()}};
        _send.Call(this, request, &SendCountryToServerController::OnSent, &SendCountryToServerController::OnRefused,
                   &SendCountryToServerController::OnRefused);
    }

private:
    // A refusal leaves the flag unset, so the next run sends again.
    void OnSent() { _storage->SetBool(Keys::kCountrySentToServer, true); }
    void OnRefused(const ResponseErrorVo& error) {
        _report->Fire(
            {ReportErrorExceptionTypes::kNotCountryIsSent, "Send Country to Server Error: " + error.ToString()});
    }

    Inject<IUserModel> _user;
    Inject<IEndPointsModel> _endPoints;
    Inject<PlayerPrefStorageInteractor> _storage;
    Inject<DoAnErrorReportSignal> _report;
    SendCountryToServerInteractor _send;
};

}  // namespace

void BindCountry(Container& container) {
    // One controller serves both the action and the start-up step, so the lookup can also be run
    // outside start-up.
    container.BindHandler<GetCountryAction, GetCountryController>();
    BindStep<GetCountryController>(container, StartupStep::GetCountry);
    container.BindHandler<SendCountryToServerAction, SendCountryToServerController>();
}

}  // namespace plexo::server
