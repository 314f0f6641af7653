#pragma once

#include "server/rest/response_error.h"

namespace plexo::server {

/// The registry of the requests under way.
class IRestServiceManager {
public:
    /// Ends the requests that are abortable; each raises OnAborted with the reason.
    virtual void AbortAll(AbortReason reason = AbortReason::Stopped) = 0;
    virtual void AbortAllForce(AbortReason reason = AbortReason::Stopped) = 0;
    /// Whether any request is waiting for the answer to one of its copies.
    virtual bool IsSomethingRetrying() const = 0;

    /// Once it is set, no request is sent again.
    virtual bool ShowingRestartPopup() const = 0;
    virtual void SetShowingRestartPopup(bool showing) = 0;

protected:
    ~IRestServiceManager() = default;
};

class RestService;
class ServicePoco;
struct RestRequest;

/// It owns the requests, so that one sent as a scene closes still reaches the server.
class RestServiceManager final : public Object, public IRestServiceManager {
public:
    void AbortAll(AbortReason reason) override;
    void AbortAllForce(AbortReason reason) override;
    bool IsSomethingRetrying() const override;
    bool ShowingRestartPopup() const override { return _showingRestartPopup; }
    void SetShowingRestartPopup(bool showing) override { _showingRestartPopup = showing; }

    ServicePoco& Create(RestRequest request, RestService& service);
    void Remove(const ServicePoco& record);

private:
    Inject<Container> _container;
    std::vector<std::shared_ptr<ServicePoco>> _activeServices;
    bool _showingRestartPopup = false;
};

}  // namespace plexo::server
