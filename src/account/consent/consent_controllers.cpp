// Asks for the consent that the server does not have yet, and sends the answers. Nothing is kept on the device.
#include "account/consent/consent_signals.h"
#include "app/popups/popup_signals.h"
#include "app/startup/steps.h"
#include "engine/scene/installer.h"
#include "foundation/configuration.h"
#include "foundation/error_report.h"
#include "marketing/marketing_signals.h"
#include "server/rest/rest_interactor.h"
#include "server/session/end_points.h"
#include "server/session/user_model.h"

namespace plexo::account {
namespace {

struct SetTarvoPolicyRequestDto : RestRequestDto {
    // The body is built with this default and nothing changes it, so the request can only accept
    // the policy; there is no way to send a refusal.
    bool tarvoPolicy = true;

    void Describe(JsonFields& fields) { fields("tarvoPolicy", tarvoPolicy); }
};

class SetTarvoPolicyInteractor final : public RestInteractor<RestRequestVo, NothingResponseVo> {
public:
    void Interact(const RestRequestVo& request) override {
        // The mapper ignores its argument, since the request carries nothing but its method and
        // address.
        SendWithBody<NothingRestResponseDto>(
            request, [](const RestRequestVo&) { return SetTarvoPolicyRequestDto(); }, ToNothingVo);
    }
};

struct ThirdPartyAcceptationRequestVo : RestRequestVo {
    ThirdPartyAcceptationPoco answers;
};

struct ThirdPartyAcceptationRequestDto : RestRequestDto {
    ThirdPartyAcceptationPoco answers;

    // The JSON names differ from the members' names, so take care not to cross them: with
    // commercialPolicy true and thirdParty false, the body holds commercialMailingPolicy true and
    // thirdPartyPolicy false.
    void Describe(JsonFields& fields) {
        fields("commercialMailingPolicy", answers.commercialPolicy);
        fields("thirdPartyPolicy", answers.thirdParty);
    }
};

class SetThirPartyPolicyInteractor final : public RestInteractor<ThirdPartyAcceptationRequestVo, NothingResponseVo> {
public:
    void Interact(const ThirdPartyAcceptationRequestVo& request) override {
        SendWithBody<NothingRestResponseDto>(
            request, [](const auto& vo) { return ThirdPartyAcceptationRequestDto{.answers = vo.answers}; },
            ToNothingVo);
    }
};

enum class PrefabType { TarvoPolicy, Commercial };

/// Content: "GDPRConfiguration", bound by the consent installer.
struct GDPRConfiguration {
    struct PopUpConfiguration {
        PrefabType popupName{};  // the popup's type: the table looks its entries up by this member
        TemplateName prefabName;
        SortingLayer sortingLayer = SortingLayer::Popup;

        void Describe(Fields& fields) {
            fields.Required("type", popupName);
            fields.Required("prefabName", prefabName);
            fields.Required("sortingLayer", sortingLayer);
        }
    };

    PopupTable<PopUpConfiguration> popupConfigurations;

    void Describe(Fields& fields) { fields.Required("popupConfigurations", popupConfigurations); }

    /// Null when the list has no entry of the type.
    const PopUpConfiguration* GetPopupConfiguration(PrefabType type) const { return popupConfigurations.Find(type); }
};

// Decides which questions are still open and queues a popup for each. The start of the application
// and the Facebook login share it and differ in how they treat its exceptions.
class ConsentPopups {
public:
    /// They wait for whatever is on the screen. Only a Facebook user has personal data to ask about. Throws when the
    /// configuration lacks a popup that is asked for.
    void Queue(const ShowGDPRPopupInfoPoco& info) const {
        // The two questions are checked separately, so none, one or both may be queued, this one
        // first. With neither answered yet, an anonymous user gets only this popup and a Facebook
        // user gets both.
        if (!info.IsTarvoPolicyInformed())
            Insert(PrefabType::TarvoPolicy, DynamicObjectsConfiguration::kTarvoPolicyPopup);
        if (!info.isAnonymous && !info.IsPersonalInformationInformed())
            Insert(PrefabType::Commercial, DynamicObjectsConfiguration::kCommercialPolicyPopup);
    }

private:
    // A missing entry throws before anything is fired for that type, but a popup queued by an
    // earlier call stays queued: if only the Commercial entry is missing, the policy popup is
    // still shown.
    void Insert(PrefabType type, DynamicObjectOptions options) const {
        const GDPRConfiguration::PopUpConfiguration* const popup = _configuration->GetPopupConfiguration(type);
        if (!popup)
            throw BaseException(fmt::format("GDPRConfiguration has no popup of type {}", platform::EnumName(type)));
        // The type and the options are fixed here; the configuration chooses only the template and
        // the layer.
        _insertPopup->Fire({.prefabUrl = popup->prefabName,
                            .moduleType = ModuleType::CommonApplication,
                            .dynamicType = DynamicObjectType::PriorizedDelayed,
                            .options = options,
                            .sortingLayer = popup->sortingLayer});
    }

    Inject<InsertPopupAction> _insertPopup;
    Inject<GDPRConfiguration> _configuration;
};

class ShowGDPRPopupOnInitializeApplicationController final : public SequentialController<ShowGDPRPopupInfoPoco> {
public:
    /// The questions can wait for another login, the start cannot.
    void Execute(const ShowGDPRPopupInfoPoco& info) override {
        // Catches every std::exception, not just the one for a missing entry, because one that
        // escaped would skip EndedHandler below.
        try {
            _popups.Queue(info);
        } catch (const std::exception& error) {
            _report->Fire(
                {ReportErrorExceptionTypes::kInitializeApplicationError,
                 fmt::format("INIT_APP: There is a problem when inserting a GDPR popus,  exception message: {}",
                             error.what())});
        }
        // Reached after success and failure alike. It ends the step once the popups are queued,
        // without waiting for the user's answers.
        EndedHandler();
    }

    Inject<DoAnErrorReportSignal> _report;
    ConsentPopups _popups;
};

class ShowGDPRPopupOnFacebookLoginController final : public Object {
public:
    void Execute(const ShowGDPRPopupInfoPoco& info) {
        try {
            // A Facebook login has just taken place, so false is passed for isAnonymous whatever
            // info says; otherwise the personal question could be skipped.
            _popups.Queue({false, info.gdprInfoPoco});
        } catch (const BaseException& error) {
            // No startup step has to be ended here, so the failure is only logged and the login is
            // not disturbed.
            Log::Error("The consent popups cannot be queued: {}", error.what());
        }
    }

private:
    ConsentPopups _popups;
};

// Sends the acceptance and passes the outcome to the user model, which is where others learn of
// it.
class AcceptTarvoPolicyController final : public Object {
public:
    void Execute() {
        // One handler serves both failure callbacks of Call, so the user model hears of an error
        // without its kind.
        const auto failed = [this] { _user->TarvoPolicyGDPRError(); };
        _send.Call(
            this, {HttpRequestMethod::Post, _endPoints->Common().setTarvoGDPRPolicy},
            [this] { _user->TarvoPolicyGDPRSetted(); }, failed, failed);
    }

private:
    Inject<IUserModel> _user;
    Inject<IEndPointsModel> _endPoints;
    // A member and not a local of Execute, so that it is still there when the answer comes after
    // Execute has returned.
    SetTarvoPolicyInteractor _send;
};

// Sends both answers in one request, so they are accepted or fail together, and tells marketing of
// them as well.
class ThirdPartyPolicyAccepteationController final : public Object {
public:
    void Execute(const ThirdPartyAcceptationPoco& answers) {
        const auto failed = [this] { _user->ErrorOnThirdPartyAcceptation(); };
        _send.Call(
            this, {{HttpRequestMethod::Post, _endPoints->Common().setThirdPartyGDPR}, answers},
            [this] { _user->ThirdPartyAccepted(); }, failed, failed);
        // Fired right after the request is handed over and not from its success callback: the
        // event carries what the user chose, whatever the server then answers. The values go by
        // position, commercial first.
        _sendEvent->Fire({answers.commercialPolicy, answers.thirdParty});
    }

private:
    Inject<IUserModel> _user;
    Inject<IEndPointsModel> _endPoints;
    Inject<marketing::SendGDPREventAction> _sendEvent;
    SetThirPartyPolicyInteractor _send;
};

class ConsentInstaller final : public Installer {
    void Describe(Fields& fields) override { fields.Required("configuration", _configuration); }

    void InstallBindings(Container& container) override {
        // ConsentPopups injects this configuration, so both controllers that show the questions
        // depend on this binding.
        container.BindValue(_configuration);
        // The same controller is bound twice: as a step of the startup sequence and, below, as the
        // handler of the action that asks for the popups.
        BindStep<ShowGDPRPopupOnInitializeApplicationController>(container,
                                                                 StartupStep::ShowGDPRPopupOnInitializeApplication);
        container
            .BindHandler<ShowGDPRPopupOninitializeApplicationAction, ShowGDPRPopupOnInitializeApplicationController>();
        // A handler of its own, since a login has no sequence to continue and forces the user to
        // count as not anonymous.
        container.BindHandler<ShowGDPRPopupOnFacebookLoginAction, ShowGDPRPopupOnFacebookLoginController>();
        container.BindHandler<AcceptTarvoPoliciesAction, AcceptTarvoPolicyController>();
        container.BindHandler<ThirdPartyPolicyAccepteationAction, ThirdPartyPolicyAccepteationController>();
    }

    GDPRConfiguration _configuration;
};
PLEXO_COMPONENT(ConsentInstaller);

}  // namespace
}  // namespace plexo::account
