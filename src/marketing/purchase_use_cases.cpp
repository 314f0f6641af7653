// The start and the end of each purchase, with its price in dollars.
#include "app/startup/steps.h"
#include "foundation/global_constants.h"
#include "managers/routines/coroutine_manager.h"
#include "marketing/base_send_event_use_case.h"
#include "server/rest/rest_configuration.h"
#include "server/rest/rest_interactor.h"
#include "server/session/end_points.h"

namespace plexo::marketing {
namespace {

/// Units of each currency to the dollar.
struct ExchangeRatesRepository {
    // Empty until a fetch succeeds, which is how PurchaseUseCases tells whether it must fetch
    // first.
    std::map<std::string, Float> rates;

    void Describe(JsonFields& fields) { fields("rates", rates); }
};

class ExchangeRatesInteractor final : public RestInteractor<NothingRequestVo, ExchangeRatesRepository> {
public:
    void Interact(const NothingRequestVo&) override {
        // The answer is stored as it came, hence std::identity. Popups are off because the fetch
        // runs in the background and its failure is handled without the player.
        Send<ExchangeRatesRepository>({HttpRequestMethod::Get, _endPoints->Common().getExchangeRates}, std::identity(),
                                      {.showsDisconectionPopups = false});
    }

private:
    Inject<IEndPointsModel> _endPoints;
};

/// Fetches the rates into the repository, and ends whether or not they came.
class GetExchangeRatesController final : public SequentialController<> {
public:
    void Execute() override {
        // A call during a fetch adds no second request; whoever waits for OnEnded is served by the
        // one under way.
        if (_interactor.IsBusy()) return;
        // Started before the request, so that End has a timer to stop however soon the answer
        // comes.
        _timeout = _coroutines->StartCoroutine(this, GiveUpInTime());
        _interactor.Call(this, {}, &GetExchangeRatesController::OnRates, &GetExchangeRatesController::OnFailed,
                         &GetExchangeRatesController::End);
    }

private:
    // A request without disconnection popups would wait for ever.
    Routine GiveUpInTime() {
        // End stops this wait, so a timer left from an answered request cannot abort a later one.
        co_await Wait::RealSeconds(_rest->retryTimeoutTime);
        _interactor.Abort();
    }

    // The rates are stored before End, because End wakes the listeners that price purchases with
    // them.
    void OnRates(const ExchangeRatesRepository& answer) {
        *_repository = answer;
        End();
    }

    // The repository keeps what it had, and the end is raised as after a success.
    void OnFailed(const ResponseErrorVo& error) {
        Log::Error("Error getting exchange rates : {}", error.message);
        End();
    }

    void End() {
        _timeout.Stop();
        EndedHandler();
    }

    ExchangeRatesInteractor _interactor;
    Inject<ExchangeRatesRepository> _repository;
    Inject<ICoroutineManager> _coroutines;
    Inject<RestConfiguration> _rest;
    RoutineHandle _timeout;
};

// Holds the start of a purchase back until the rates were fetched or the attempt failed, then
// reports its outcome with the same description.
class PurchaseUseCases final : public BaseSendEventUseCase {
    using Product = PurchaseProductMarketingEvent;

    void Initialize() override {
        On<SetInitPurchaseEventAction>([this](const Product& product) {
            // The later actions name no product, so they describe the purchase begun last. If none
            // has begun, value() throws.
            _product = product;
            _unannounced.push_back(product);
            // Without rates the purchase waits in the list until the fetch ends; with them it is
            // announced at once.
            _repository->rates.empty() ? _getRates.Execute() : AnnounceStarts();
        });
        // OnEnded also follows a failed fetch, so a start is delayed by it but not lost.
        _getRates.OnEnded.Add(this, &PurchaseUseCases::AnnounceStarts);

        On<SendSuccessfulPurchaseEventAction>([this] { SendConfirmed(_product.value()); });
        On<SendFailedPurchaseEventAction>([this](const PurchaseErrorMessage& error) { SendFailed(error); });
        On<SendCancelPurchaseEventAction>([this](const PurchaseErrorMessage& error) {
            // This exact reason alone counts as a cancel; any other is sent as a failure, with its
            // reason and message.
            if (error.reason != "UserCancelled") return SendFailed(error);
            SendBoth(EventsTokens::PurchaseCancel, EventsNames::PurchaseCancel, Describe(_product.value()));
        });
        On<SendStoreFailedInitializingEventAction>([this](const std::string& code) {
            Send(EventsNames::ShopInitializeError, {{Parameter::ShopInitializeError, code}});
        });
    }

    void AnnounceStarts() {
        // The list is emptied before the first send, so no purchase is announced twice.
        for (const Product& product : std::exchange(_unannounced, {})) {
            SendBoth(EventsTokens::PurchaseStart, EventsNames::PurchaseStart, Describe(product));
        }
    }

    void SendConfirmed(const Product& product) {
        const char* const key = GlobalConstants::PlayerPrefsKeys::kHasPurchasedPreviously;
        // Read before the sends and stored after them, so the first confirmed purchase is flagged
        // as first and the following ones are not.
        const bool first = !_storage->GetBool(key);
        EventParameters parameters = Describe(product);
        parameters.emplace_back(Parameter::FirstPurchase, Flag(first));
        // The event under the token also carries the price in the currency paid, whereas the
        // charge below is in dollars.
        Send(EventsTokens::PurchaseConfirmed, parameters, {{product.priceLocal, product.currency}});
        Send(EventsNames::PurchaseConfirmed, parameters);
        _dataEventSender->SendCharge(PriceUsd(product));
        if (first) _storage->SetBool(key, true);
    }

    void SendFailed(const PurchaseErrorMessage& error) {
        EventParameters parameters = Describe(_product.value());
        parameters.emplace_back(Parameter::PurchaseFailureReason, error.reason);
        parameters.emplace_back(Parameter::PurchaseFailureMessage, error.message);
        SendBoth(EventsTokens::PurchaseFailed, EventsNames::PurchaseFailed, parameters);
    }

    /// 0 without a usable rate.
    Float PriceUsd(const Product& product) const {
        if (product.currency == GlobalConstants::kDefaultCurrency) return product.priceLocal;
        // Rates are units to the dollar, so the price is divided: 10 at a rate of 4 gives 2.5.
        // Testing for more than 0 rules out a division by zero and negative prices.
        const auto rate = _repository->rates.find(product.currency);
        return rate != _repository->rates.end() && rate->second > 0 ? product.priceLocal / rate->second : 0;
    }

    // The dollar price is worked out at each call, so one purchase can start with 0 and be
    // confirmed with a price if the rates came in between.
    EventParameters Describe(const Product& product) const {
        return {{Parameter::PackName, product.productType},
                {Parameter::PackId, product.productId},
                {Parameter::PurchaseAmountUsd, ToJson(PriceUsd(product))},
                {Parameter::PurchaseAmountLocal, ToJson(product.priceLocal)},
                {Parameter::LocalIsoCurrencyCode, product.currency}};
    }

    Inject<ExchangeRatesRepository> _repository;
    // Its own controller, apart from the one bound as a startup step, so a purchase can try the
    // fetch again when the rates are still missing.
    GetExchangeRatesController _getRates;
    std::optional<Product> _product;
    /// Purchases that began while the rates were being fetched.
    std::vector<Product> _unannounced;
};

}  // namespace

void BindPurchaseUseCases(Container& container) {
    container.Bind<ExchangeRatesRepository>();
    container.Bind<PurchaseUseCases>();
    BindStep<GetExchangeRatesController>(container, StartupStep::GetExchangeRates);
}

}  // namespace plexo::marketing
