/*
 * Sends the four power-up requests (inventory, activation, the running one, saving) and maps their
 * answers to value objects. The DTOs in the unnamed namespace fix the JSON shape, and each
 * Interact hands its mapping to Send or SendWithBody. Answers with an active power-up go through
 * MapPowerUp, with the clock read at the time of mapping, because the server sends time left and
 * not a moment.
 */
#include "rewards/powerups/domain/power_up_interactors.h"

namespace plexo::rewards {
namespace {

struct InventoryPowerUpItemDataPoco : PowerUpItemData {
    Int amount = 0;
    Int amountNotSeen = 0;

    void Describe(JsonFields& fields) {
        PowerUpItemData::Describe(fields);
        fields("amount", amount);
        fields("amountNotSeen", amountNotSeen);
    }
};

struct PowerUpsInventoryResponseDto {
    std::vector<InventoryPowerUpItemDataPoco> powerUps;

    void Describe(JsonFields& fields) { fields("powerUps", powerUps); }
};

struct ActivatePowerUpRequestDto : RestRequestDto {
    PowerUpItemData item;
    bool force = false;
    std::string runId;

    void Describe(JsonFields& fields) {
        // Writes the item's scope, type and rarity beside force and runId, in the same object and
        // not nested under a key of their own.
        item.Describe(fields);
        fields("force", force);
        fields("runId", runId);
    }
};

struct ActivatePowerUpResponseDto {
    std::optional<PowerUpResponseDto> powerUp;

    void Describe(JsonFields& fields) { fields("powerUp", powerUp); }
};

struct RunningPowerUpResponseDto {
    std::optional<PowerUpResponseDto> powerUp;

    void Describe(JsonFields& fields) { fields("powerUp", powerUp); }
};

struct SavePowerUpRequestDtoPoco {
    PowerUpItemData item;
    Int amount = 0;

    void Describe(JsonFields& fields) {
        item.Describe(fields);
        fields("amount", amount);
    }
};

struct SavePowerUpRequestDto : RestRequestDto {
    SavePowerUpRequestDtoPoco powerUp;

    // Here the item and its amount do sit under a "powerUp" key, unlike in the activation's body.
    void Describe(JsonFields& fields) { fields("powerUp", powerUp); }
};

/// One is active already, or the inventory has none left: an earlier copy of the activation may have done it.
constexpr std::string_view kTakenOrActive[] = {"USR-0013", "USR-0014"};
/// With one known to be running, only the inventory's.
constexpr std::string_view kTaken[] = {"USR-0014"};

}  // namespace

void GetPowerUpsInventoryInteractor::Interact(const RestRequestVo& request) {
    Send<PowerUpsInventoryResponseDto>(request, [](const PowerUpsInventoryResponseDto& dto) {
        return PowerUpsInventoryResponseVo{MapEach(dto.powerUps, [](const InventoryPowerUpItemDataPoco& entry) {
            // Copies just the base part of the entry. The count of unseen ones shrinks to a flag:
            // 3 unseen gives true, 0 gives false.
            return InventoryPowerUpItemData{entry, entry.amount, entry.amountNotSeen > 0};
        })};
    });
}

void ActivatePowerUpInteractor::Interact(const ActivatePowerUpRequestVo& request) {
    SendWithBody<ActivatePowerUpResponseDto>(
        request,
        [](const ActivatePowerUpRequestVo& vo) {
            return ActivatePowerUpRequestDto{.item = vo.item, .force = vo.force, .runId = vo.runId};
        },
        [this](const ActivatePowerUpResponseDto& dto) { return MapPowerUp(Required(dto.powerUp), _clock->RealTime()); },
        {.alreadyDone =
             request.anotherIsRunning && !request.force ? std::span<const std::string_view>(kTaken) : kTakenOrActive});
}

void GetRunningPowerUpInteractor::Interact(const RestRequestVo& request) {
    Send<RunningPowerUpResponseDto>(request, [this](const RunningPowerUpResponseDto& dto) {
        RunningPowerUpResponseVo running;
        // Without a power-up or its type, both members stay empty; otherwise both are set, so
        // callers find them together or not at all.
        if (dto.powerUp && dto.powerUp->type) {
            // The wire has the rarity as a number here, while an item holds it as text: 2 becomes
            // "2".
            running.item = PowerUpItemData{dto.powerUp->scope, *dto.powerUp->type, std::to_string(dto.powerUp->rarity)};
            running.powerUp = MapPowerUp(*dto.powerUp, _clock->RealTime());
        }
        return running;
    });
}

// A change of scene does not abort a save, which the player may well have pressed just before leaving; a new login or
// maintenance does.
void SavePowerUpInteractor::Interact(const SavePowerUpRequestVo& request) {
    SendWithBody<NothingRestResponseDto>(
        request, [](const SavePowerUpRequestVo& vo) { return SavePowerUpRequestDto{.powerUp = {vo.item, vo.amount}}; },
        ToNothingVo, {.isAbortable = false});
}

}  // namespace plexo::rewards
