#include "server/rest/rest_service_manager.h"

#include "server/rest/service_poco.h"

namespace plexo::server {

// Both walk a copy: a record removes itself, and whoever hears of it may send or abort.
void RestServiceManager::AbortAll(AbortReason reason) {
    for (const auto& record : std::vector(_activeServices)) {
        if (record->IsAbortable()) record->Abort(true, reason);
    }
}

void RestServiceManager::AbortAllForce(AbortReason reason) {
    for (const auto& record : std::vector(_activeServices)) record->Abort(true, reason);
}

bool RestServiceManager::IsSomethingRetrying() const {
    return std::ranges::any_of(_activeServices, &ServicePoco::IsRetrying);
}

bool RestServiceManager::IsSomethingReconnecting() const {
    return std::ranges::any_of(_activeServices, &ServicePoco::IsReconnecting);
}

ServicePoco& RestServiceManager::Create(RestRequest request, RestService& service) {
    return *_activeServices.emplace_back(_container->Create<ServicePoco>(std::move(request), service));
}

void RestServiceManager::ReadAnswer(Long number, FunctionRef<void()> hear) {
    const std::optional<Long> outer = std::exchange(_answerBeingRead, number);
    try {
        hear();
    } catch (...) {
        _answerBeingRead = outer;
        throw;
    }
    _answerBeingRead = outer;
}

void RestServiceManager::Remove(const ServicePoco& record) {
    std::erase_if(_activeServices, [&](const auto& other) { return other.get() == &record; });
}

}  // namespace plexo::server
