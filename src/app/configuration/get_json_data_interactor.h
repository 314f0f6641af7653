#pragma once

#include "app/configuration/deployment_settings.h"
#include "foundation/error_report.h"
#include "platform/json/json_mapping.h"
#include "server/rest/interactor.h"
#include "server/rest/json_data_request.h"

namespace plexo::app {

JsonDataRequestVo ToRequest(const JsonDataConfiguration& file);

/// Reads a configuration file from the resource server or, failing that, from the packed copy: the compiled half of
/// GetJsonDataInteractor.
class JsonFileReader final : public Object {
public:
    struct Steps {
        std::string valueName;
        /// These two throw for a file that they cannot take. Only one that does not parse is read again, locally.
        std::function<void(const Json&)> parse;
        std::function<void()> map;
        std::function<void()> onEnded;
        std::function<void(const ResponseErrorVo&)> onError;
    };

    JsonFileReader();
    ~JsonFileReader() override;

    void Read(JsonDataRequestVo request, Steps steps);

private:
    struct Services;

    Routine Run(JsonDataRequestVo request, Steps steps);
    std::optional<std::string> ReadPacked(const std::string& name, const Steps& steps);

    std::unique_ptr<Services> _services;
};

/// `ToVo` maps the file's DTO. Hold one by value, and Call it with ToRequest of the file's entry.
template <class ResponseVo, class ResponseDto, auto ToVo>
class GetJsonDataInteractor final : public Interactor<JsonDataRequestVo, ResponseVo> {
public:
    void Interact(const JsonDataRequestVo& request) override {
        _reader.Read(request, {.valueName = TypeName<ResponseVo>(),
                               .parse = [this](const Json& json) { _dto = FromJson<ResponseDto>(json); },
                               .map = [this] { _value = ToVo(std::exchange(_dto, {})); },
                               .onEnded = [this] { this->EndedHandler(*std::exchange(_value, std::nullopt)); },
                               .onError = [this](const ResponseErrorVo& error) { this->RaiseError(error); }});
    }

private:
    JsonFileReader _reader;
    ResponseDto _dto;
    std::optional<ResponseVo> _value;
};

}  // namespace plexo::app
