#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/tree.h"
#include "games/slots/presentation/display_models.h"
#include "games/slots/presentation/reels/reel_view.h"
#include "tests/journeys/slots/flow_journey.h"

namespace plexo::test {

using namespace games::slots;

/// What a player sees and hears of a slot room.
class SlotScreen : public SlotFlow {
protected:
    static constexpr Int kColumns = 5;
    static constexpr Int kRows = 3;

    Node& Reel(Int column) { return *Find("Machine").Find(fmt::format("Reel{}", column)); }

    /// Those inside the window, column after column.
    std::vector<Handle<ReelSymbolView>> SlotsInSight() {
        const Rect window = Find("Machine/Window").WorldRect();
        auto slots = Find("Machine/Window").GetComponentsInChildren<ReelSymbolView>(true);
        std::erase_if(slots, [&](const auto& slot) { return !window.Contains(slot->GetNode().WorldPosition()); });
        return slots;
    }

    Symbols WindowInSight() {
        Symbols symbols;
        for (const auto& slot : SlotsInSight()) symbols.push_back(slot->SymbolId());
        return symbols;
    }

    /// The cells whose symbols are marked as winning.
    std::vector<Int> LitCells() {
        std::vector<Int> cells;
        for (Int cell = 0; const auto& slot : SlotsInSight()) {
            if (slot->GetNode().Find("Box")->IsActiveSelf()) cells.push_back(cell);
            ++cell;
        }
        return cells;
    }

    /// The ids of the lines that are drawn.
    std::vector<Int> LinesInSight() {
        std::vector<Int> lines;
        for (const Handle<Node>& line : Find("Machine").Find("Lines")->Children()) {
            if (line->IsActiveSelf()) lines.push_back(static_cast<Int>(line->SiblingIndex()));
        }
        return lines;
    }

    std::vector<Int> CellsOfLine(Int lineId, Int length) {
        std::vector<Int> cells;
        for (Int column = 0; column < length; ++column)
            cells.push_back(column * kRows +
                            Get<IReelsWindowModel>().GetReelWindowLinesPositions().at(lineId).at(column));
        return cells;
    }

    /// The server's answer to the last base spin.
    const SpinResultPoco& Answer() { return Get<SlotsTemporalGameInfoModel>().lastIdleSpin.value(); }

    bool Hears(std::string_view clip) {
        return std::ranges::any_of(
            Get<engine::Tree>().Root().GetComponentsInChildren<AudioSource>(),
            [&](const auto& source) { return source->IsPlaying() && source->GetClip()->Name() == clip; });
    }

    /// For an outcome that the server never draws: changes the prizes of the spin that is turning.
    void ReplacePrizes(ObtainedLinePrizes lines) {
        SceneContainer().Resolve<IMarkPrizesModel>(kMarkPrizesModel).SetObtainedPrizes({}, std::move(lines));
    }
};

}  // namespace plexo::test
