/*
 * Keeps the list of requests under way, so that they can be aborted together and asked what wait
 * they show. Create lists a record before RestService starts it, and Remove takes it out.
 * ReadAnswer also marks which answer is being heard while its listeners run.
 */
#include "server/rest/rest_service_manager.h"

#include "server/rest/service_poco.h"

namespace plexo::server {
namespace {

/// Set only while an answer is heard, and given back as it ends.
thread_local const std::optional<AnswerCopy>* copyBeingReadHere = nullptr;

}  // namespace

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

WaitShown RestServiceManager::ShownWait() const {
    // The order of the enumerators is the ranking, and an empty list gives kNothing.
    WaitShown most = WaitShown::kNothing;
    for (const auto& record : _activeServices) most = std::max(most, record->ShownWait());
    return most;
}

ServicePoco& RestServiceManager::Create(RestRequest request, RestService& service) {
    // The reference is to the record, not to its place in the list, so it outlasts the list's
    // growth.
    return *_activeServices.emplace_back(_container->Create<ServicePoco>(std::move(request), service));
}

std::optional<AnswerCopy> RestServiceManager::CopyBeingReadHere() {
    // The pointer is per thread: code on another thread gets nothing while an answer is heard
    // here.
    return copyBeingReadHere ? *copyBeingReadHere : std::nullopt;
}

void RestServiceManager::ReadAnswer(Long number, bool readsOnly, FunctionRef<void()> hear) {
    // Readings may nest. If hearing answer 3 leads to answer 5 being read, 5 is current until it
    // ends and then 3 is again. The last number sent is taken now, before listeners can send more.
    const std::optional<AnswerCopy> outer = std::exchange(_answerBeingRead, AnswerCopy{number, _lastSent, readsOnly});
    const std::optional<AnswerCopy>* const outerHere = std::exchange(copyBeingReadHere, &_answerBeingRead);
    const auto restore = [&] {
        _answerBeingRead = outer;
        copyBeingReadHere = outerHere;
    };
    try {
        hear();
    } catch (...) {
        // Without this, a listener that throws would leave its answer marked as still being read.
        restore();
        throw;
    }
    restore();
}

void RestServiceManager::Remove(const ServicePoco& record) {
    // Matches by address; a record no longer listed changes nothing.
    std::erase_if(_activeServices, [&](const auto& other) { return other.get() == &record; });
}

}  // namespace plexo::server
