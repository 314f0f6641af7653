#pragma once

#include "server/rest/interactor.h"
#include "server/rest/rest_service.h"
#include "server/storage/local_storage.h"

namespace plexo::server {

struct CountryRequestVo {
    /// Of the ipstack, ip_api and ip_amazon services, in that order.
    std::array<std::string, 3> urls;
};

struct CountryResponseVo {
    std::string ip;
    /// Empty when it is not known.
    std::string countryCode;
    /// It came from local storage.
    bool isLocal = false;
};

/// Answers from local storage while that holds a valid address, and otherwise asks the geo-IP services in turn. It
/// stays with a service that cannot be reached for as long as it takes, and passes over one with no usable URL.
class GetCountryInteractor final : public Interactor<CountryRequestVo, CountryResponseVo> {
public:
    GetCountryInteractor();

    void Interact(const CountryRequestVo& request) override;
    bool IsBusy() const override { return _service.IsBusy(); }

private:
    void Ask(std::size_t service);
    void OnAnswer(const RestAnswer& answer);
    void OnRefusal(const ResponseErrorDto& error);
    bool IsLastService() const { return _tryNumber + 1 == _request.urls.size(); }

    Inject<PlayerPrefStorageInteractor> _storage;
    Inject<DoAnErrorReportSignal> _report;
    RestService _service;
    CountryRequestVo _request;
    std::size_t _tryNumber = 0;
};

}  // namespace plexo::server
