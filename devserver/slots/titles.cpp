/*
 * Builds the slot titles, each with one machine for the base game and one for the free games. A
 * Mix says how many of each symbol a reel holds, Lay turns it into a strip with a seeded shuffle,
 * and Build does so for all five reels. Changing a seed, a mix or the order of the shuffles moves
 * the symbols under positions that are already stored.
 */
#include "devserver/slots/titles.h"

#include <algorithm>

namespace plexo::devserver::slots {
namespace {

using enum Symbol;

// S01 to S04 come in stacks of this height, the other paying symbols singly.
constexpr int kPictureStack = 2;

/// What goes onto one strip.
struct Mix {
    /// How many of S01 to S09.
    std::array<int, kPayingSymbols> paying;
    // SW1, cut into stacks of wildStack.
    int wilds = 0;
    // SW2, always single.
    int specials = 0;
    int scatters = 3;
    /// So many of those scatters are SWS.
    int scatterWilds = 0;
    int wildStack = 1;
};

/// Shuffles the stacks, then spreads the scatters so that no window shows two.
Strip Lay(const Mix& mix, Dice& dice) {
    std::vector<std::vector<Symbol>> stacks;
    const auto add = [&](Symbol symbol, int count, int height) {
        // The last stack takes the remainder: 3 symbols at height 2 give one stack of two and one
        // of one.
        for (int left = count; left > 0; left -= height) stacks.emplace_back(std::min(left, height), symbol);
    };
    for (int index = 0; index < kPayingSymbols; ++index) {
        const auto symbol = static_cast<Symbol>(index);
        add(symbol, mix.paying[index], symbol < S05 ? kPictureStack : 1);
    }
    add(SW1, mix.wilds, mix.wildStack);
    add(SW2, mix.specials, 1);
    dice.Shuffle(stacks);

    Strip strip;
    int scatters = 0;
    for (std::size_t index = 0; index < stacks.size(); ++index) {
        // Spaces the scatters evenly between the stacks: 3 scatters among 30 stacks go in before
        // stacks 0, 10 and 20. The SWS come first.
        if (scatters < mix.scatters && index * mix.scatters >= scatters * stacks.size())
            strip.symbols.push_back(scatters++ < mix.scatterWilds ? SWS : SS1);
        strip.symbols.insert(strip.symbols.end(), stacks[index].begin(), stacks[index].end());
    }

    // A window never wraps, so the strip ends as it begins: every symbol is as likely in every row.
    strip.stops = static_cast<int>(strip.symbols.size());
    for (int row = 0; row < kRows - 1; ++row) strip.symbols.push_back(Symbol(strip.symbols[row]));
    return strip;
}

/// The seed is fixed, since stored games point into these strips.
Machine Build(Rule rule, std::uint64_t seed, const std::array<Mix, kColumns>& mixes) {
    // One generator serves all reels in turn, so a changed mix also alters the reels to its right.
    Dice dice(seed);
    Machine machine{.rule = rule};
    for (int column = 0; column < kColumns; ++column) {
        machine.strips[column] = Lay(mixes[column], dice);
        std::vector<Symbol>& symbols = machine.strips[column].symbols;
        // These lie beyond the stops, so no draw shows them; only a respin, which goes to
        // LastPosition, gets there.
        if (rule == Rule::Respins && mixes[column].specials > 0) symbols.insert(symbols.end(), kRows, SW2);
    }
    return machine;
}

using Counts = std::array<int, kPayingSymbols>;
constexpr Counts kUsual{3, 3, 4, 4, 5, 6, 7, 9, 15};
constexpr Counts kRich{8, 8, 8, 8, 5, 5, 5, 5, 5};
/// Side by side, these two seldom match.
constexpr Counts kOdds{5, 1, 6, 1, 10, 1, 14, 1, 21};
constexpr Counts kEvens{1, 5, 1, 6, 1, 20, 1, 24, 3};

constexpr Mix kPlain{kUsual};
constexpr Mix kWithWilds{.paying = kUsual, .wilds = 2};

Title Quelmora() {
    constexpr Mix kRespinning{.paying = kEvens, .specials = 1};
    // Nothing but SW1, so this reel is wild in every row at every stop.
    constexpr Mix kWhollyWild{.paying = {}, .wilds = 6, .scatters = 0};
    return {"Quelmora", Build(Rule::Plain, 11, {kPlain, kWithWilds, kWithWilds, kWithWilds, kWithWilds}),
            Build(Rule::Respins, 12, {Mix{kOdds}, kRespinning, kWhollyWild, kRespinning, Mix{kEvens}})};
}

Title Vantorel() {
    constexpr Mix kFalling{.paying = kUsual, .wilds = 2, .scatterWilds = 1, .wildStack = 2};
    // Seven wilds in stacks of two make three pairs and a single one.
    constexpr Mix kPouring{.paying = kUsual, .wilds = 7, .scatterWilds = 1, .wildStack = 2};
    return {"Vantorel", Build(Rule::FallingWilds, 21, {kPlain, kFalling, kFalling, kFalling, kFalling}),
            Build(Rule::FallingWilds, 22, {kPlain, kPouring, kPouring, kPouring, kPouring})};
}

Title Brastelle() {
    constexpr Mix kLavish{.paying = kRich, .wilds = 4};
    return {"Brastelle", Build(Rule::AnyTail, 31, {kPlain, kWithWilds, kWithWilds, kWithWilds, kWithWilds}),
            Build(Rule::AnyTail, 32, {Mix{kRich}, kLavish, kLavish, kLavish, kLavish})};
}

Title Solmarra() {
    constexpr Mix kExpanding{.paying = kUsual, .specials = 3};
    return {"Solmarra", Build(Rule::Plain, 41, {kPlain, kWithWilds, kWithWilds, kWithWilds, kWithWilds}),
            Build(Rule::ExpandingWilds, 42, {kPlain, kExpanding, kExpanding, kExpanding, Mix{kUsual, 5}})};
}

}  // namespace

std::span<const Title> Titles() {
    // Built on the first call and kept until the program ends, so the pointers that FindTitle
    // returns stay valid.
    static const std::array kTitles{Quelmora(), Vantorel(), Brastelle(), Solmarra()};
    return kTitles;
}

const Title* FindTitle(std::string_view roomName) {
    const std::span<const Title> titles = Titles();
    // Compares with the full room name: "Quelmora_Base" is found, "Quelmora" is not.
    const auto found = std::ranges::find(titles, roomName, &Title::RoomName);
    return found != titles.end() ? &*found : nullptr;
}

}  // namespace plexo::devserver::slots
