// The two outside services that marketing reports to. Their desktop forms only remember what they were told.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/json/json.h"

namespace plexo::platform {

/// Where an installation came from.
struct AttributionSource {
    std::string network;
    std::string campaign;
    std::string adgroup;
    std::string creative;
};

struct AttributionOptions {
    std::string appToken;
    /// The secret's id and its four numbers.
    std::array<std::int64_t, 5> appSecret{};
    bool production = false;
    std::string logLevel;
    std::function<void(const AttributionSource&)> onAttributionChanged;
};

struct AttributionEvent {
    struct Revenue {
        double amount;
        std::string currency;
    };

    std::string token;
    /// An object of texts.
    Json parameters;
    std::optional<Revenue> revenue;
};

class IAttribution {
public:
    virtual ~IAttribution() = default;

    virtual void Start(AttributionOptions options) = 0;
    virtual void Track(const AttributionEvent& event) = 0;
    virtual void SetPushToken(const std::string& token) = 0;
};

class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void Track(const std::string& event, const Json& properties) = 0;
    virtual void Identify(const std::string& userId) = 0;
    virtual void Reset() = 0;
    virtual void Flush() = 0;

    // The profile of the identified user.
    virtual void Set(const Json& properties) = 0;
    virtual void Union(const std::string& list, const std::string& item) = 0;
    virtual void TrackCharge(double dollars) = 0;
    /// The address at which an iPhone receives notifications.
    virtual void SetPushDeviceToken(const std::vector<std::uint8_t>& token) = 0;
};

/// The latest calls, oldest first, each as {"call": name, ...}.
class CallRecord {
public:
    const std::deque<Json>& Calls() const { return _calls; }

protected:
    void Record(const char* call, Json::Object arguments = {});

private:
    std::deque<Json> _calls;
};

class RecordingAttribution final : public IAttribution, public CallRecord {
public:
    void Start(AttributionOptions options) override;
    void Track(const AttributionEvent& event) override;
    void SetPushToken(const std::string& token) override { Record("pushToken", {{"token", token}}); }

    /// Plays the service's part.
    void ChangeAttribution(const AttributionSource& source) const;
    /// The next start throws this.
    void FailStart(std::string reason) { _startFailure = std::move(reason); }

private:
    std::function<void(const AttributionSource&)> _onAttributionChanged;
    std::optional<std::string> _startFailure;
};

class RecordingAnalytics final : public IAnalytics, public CallRecord {
public:
    void Track(const std::string& event, const Json& properties) override {
        Record("track", {{"event", event}, {"properties", properties}});
    }
    void Identify(const std::string& userId) override { Record("identify", {{"userId", userId}}); }
    void Reset() override { Record("reset"); }
    void Flush() override { Record("flush"); }
    void Set(const Json& properties) override { Record("set", {{"properties", properties}}); }
    void Union(const std::string& list, const std::string& item) override {
        Record("union", {{"list", list}, {"item", item}});
    }
    void TrackCharge(double dollars) override { Record("charge", {{"dollars", dollars}}); }
    void SetPushDeviceToken(const std::vector<std::uint8_t>& token) override {
        Record("pushDeviceToken", {{"bytes", static_cast<std::int64_t>(token.size())}});
    }
};

}  // namespace plexo::platform
