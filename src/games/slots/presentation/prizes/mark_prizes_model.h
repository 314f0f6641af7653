#pragma once

#include "games/slots/presentation/display_models.h"
#include "games/slots/presentation/slots_configuration.h"
#include "games/slots/presentation/slots_signals.h"

namespace plexo::games::slots {

/// Finds the server's prizes on reels that have just stopped. One that cannot be placed is logged and left unmarked.
class MarkPrizesModel : public Object, public IMarkPrizesModel {
public:
    void SetObtainedPrizes(ObtainedScatterPrizes scatterPrizes, ObtainedLinePrizes linePrizes) override;
    void MarkPrizes(const LinePrizeTable& prizeTable, const ReelWindowLines& lines) override;
    void StopPrizeAnimation() override { _stop->Fire(); }

    bool ExistingPrizes() const override { return !_linePrizes.empty() || !_scatterPrizes.empty(); }
    const ObtainedScatterPrizes& GetObtainedScatterPrizes() const override { return _scatterPrizes; }
    const MarkPrizesPoco& GetMarkPrizesPoco() const override { return _marks; }

protected:
    /// The slot that shows the window's top row.
    virtual Int TopSlot() const { return 0; }
    /// The slots of a line that make a combination; nothing when the line does not hold it.
    virtual std::optional<std::vector<ReelPrizePoco>> GetReelPrizePocos(const Symbols& combination,
                                                                        const std::vector<Int>& line) const;

private:
    MarkLinePrizePoco FindLinePrizes(const LinePrizeTable& prizeTable, const ReelWindowLines& lines) const;
    std::vector<ScatterPrizePositionPoco> FindScatters(const ObtainedScatterPrizeDomainLayerPoco& prize) const;
    bool IsInWindow(Int column, Int row) const;

    Inject<SlotsGeneralGameConfiguration> _configuration;
    Inject<SlotsMarkPrizesNotification> _mark;
    Inject<SlotsStopPrizeAnimationNotification> _stop;

    ObtainedScatterPrizes _scatterPrizes;
    ObtainedLinePrizes _linePrizes;
    MarkPrizesPoco _marks;
};

/// For a restored window, whose reels rest one symbol higher.
class RestoreMarkPrizesModel : public MarkPrizesModel {
protected:
    Int TopSlot() const override { return 1; }
};

}  // namespace plexo::games::slots
