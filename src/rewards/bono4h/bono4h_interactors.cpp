/*
 * Sends the four-hour bonus's requests and turns their JSON answers into the values that the rest
 * of the program reads. Each DTO's Describe ties its fields to their JSON names, and each Interact
 * hands the base class a mapping from the DTO to the result. The play alone goes through
 * SendWithBody, and it also names the error code that counts as already done.
 */
#include "rewards/bono4h/bono4h_interactors.h"

namespace plexo::rewards {
namespace {

struct Bono4HAvaiabilityResponseDto {
    Long nextIntervalBonusMillis = 0;
    Long intervalBonusDuration = 0;

    void Describe(JsonFields& fields) {
        fields("nextIntervalBonusMillis", nextIntervalBonusMillis);
        fields("intervalBonusDuration", intervalBonusDuration);
    }
};

struct Bono4HPrizeDto {
    Long credits = 0;
    PowerUpItemData powerUp;

    void Describe(JsonFields& fields) {
        fields("credits", credits);
        fields("powerUp", powerUp);
    }
};

struct PlayBono4HResponseDto {
    std::optional<Bono4HPrizeDto> prize;
    std::optional<BalanceResponseDto> balance;

    void Describe(JsonFields& fields) {
        fields("prize", prize);
        fields("balance", balance);
    }
};

/// The bonus is not ready: an earlier copy of the play may have taken it.
constexpr std::string_view kNotReady[] = {"ERR-0003"};

}  // namespace

void CheckIfAvaiableBono4HInteractor::Interact(const RestRequestVo& request) {
    Send<Bono4HAvaiabilityResponseDto>(request, [](const Bono4HAvaiabilityResponseDto& dto) {
        // The cast comes before the division, so parts of a second survive: 1500 gives 1.5, where
        // whole numbers would give 1.
        return Bono4HAvaiabilityResponseVo{static_cast<Float>(dto.nextIntervalBonusMillis) / 1000,
                                           static_cast<Float>(dto.intervalBonusDuration) / 1000};
    });
}

void GetBono4HCollectorDataInteractor::Interact(const RestRequestVo& request) {
    Send<NothingRestResponseDto>(request, ToNothingVo);
}

void PlayBono4HInteractor::Interact(const RestRequestVo& request) {
    SendWithBody<PlayBono4HResponseDto>(request, ToNothingDto,
                                        [](const PlayBono4HResponseDto& dto) {
                                            // The prize is demanded because the result is built
                                            // from it, while the balance is handed on still
                                            // optional.
                                            const Bono4HPrizeDto& prize = Required(dto.prize);
                                            return PlayBono4HResponseVo{{prize.powerUp, prize.credits},
                                                                        MapBalance(dto.balance)};
                                        },
                                        {.alreadyDone = kNotReady});
}

}  // namespace plexo::rewards
