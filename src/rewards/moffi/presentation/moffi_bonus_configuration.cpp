/*
 * Loads the catch bonus's content into an array indexed by MoffiBonusType, and looks entries up in
 * it. The content is a map, walked here from 0 to kTypes - 1 so that a missing type is named, and
 * a lookup needs only a check of its index.
 */
#include "rewards/moffi/presentation/moffi_bonus_configuration.h"

namespace plexo::rewards {

void MoffiBonusConfiguration::Describe(Fields& fields) {
    std::map<MoffiBonusType, AbDynamicSceneInfo> infos;
    fields.Required("assetBundleInfos", infos);
    for (std::size_t type = 0; type < kTypes; ++type) {
        const auto info = infos.find(static_cast<MoffiBonusType>(type));
        if (info == infos.end()) fields.Fail("assetBundleInfos has no " + EnumName(static_cast<MoffiBonusType>(type)));
        assetBundleInfos[type] = info->second;
    }
    fields.Required("warningMoffi", warningMoffi);
    fields.Required("loopShowMoffi", loopShowMoffi);
    fields.Required("touchMoffi", touchMoffi);
    fields.Required("prizeMoffi", prizeMoffi);
    fields.Required("timeBetweenWarningAndSowMoffi", timeBetweenWarningAndSowMoffi);
}

const AbDynamicSceneInfo& MoffiBonusConfiguration::GetAssetBundleInfo(MoffiBonusType moffiBonusType) const {
    const auto index = static_cast<std::size_t>(moffiBonusType);
    // Touch is 11, so kTypes is 12 and 0 to 11 pass. A negative value becomes huge as std::size_t
    // and is refused too.
    if (index >= kTypes) {
        throw std::out_of_range(
            fmt::format("moffiBonusType: {} (Actual value was {})", EnumName(moffiBonusType), index));
    }
    return assetBundleInfos[index];
}

}  // namespace plexo::rewards
