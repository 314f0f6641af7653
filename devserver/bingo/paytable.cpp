/*
 * Turns cards and drawn balls into prizes. Shape packs each drawing in the table into a bit mask,
 * Picture::Of matches the masks against the drawn cells of every card, and the other Picture
 * methods filter or add up the hits it found. Deal and IsDeal make and check sets of cards that
 * share out the numbers. Hits point into the static table that Paytable returns.
 */
#include "devserver/bingo/paytable.h"

#include <algorithm>
#include <bit>
#include <bitset>
#include <stdexcept>
#include <string>

namespace plexo::devserver::bingo {
namespace {

constexpr std::int64_t kAverageBonusGame = 38;
constexpr std::int64_t kAverageMysteryMultiplier = 4;

// Spaces only part the rows and take no cell: "00100 01110 11111" sets bits 2, 6 to 8 and 10 to
// 14.
constexpr Cells Shape(std::string_view rows) {
    Cells cells = 0;
    int cell = 0;
    for (const char mark : rows) {
        if (mark != ' ') cells |= (mark == '1') << cell++;
    }
    return cells;
}

constexpr bool Covers(Cells whole, Cells part) {
    return (whole & part) == part;
}

/// A bonus always pays; any other pattern only while no larger one around it is complete.
bool Pays(const Prize& prize, Cells pattern, Cells marked) {
    if (prize.kind != Prize::Kind::Plain) return true;
    for (const Prize& other : Paytable()) {
        for (const Cells larger : other.patterns) {
            // A complete middle row pays no Line once the Mystery cross around it is complete,
            // though the cross itself still pays inside complete Pillars.
            if (larger != pattern && Covers(larger, pattern) && Covers(marked, larger)) return false;
        }
    }
    return true;
}

}  // namespace

// A Bonus is worth 10 + 38 = 48 and a Mystery 6 * 4 = 24, where Picture::Value counts 10 and 6.
std::int64_t Prize::Worth() const {
    if (kind == Kind::Mystery) return value * kAverageMysteryMultiplier;
    return kind == Kind::Bonus ? value + kAverageBonusGame : value;
}

// The bingo must stay first, as the jackpot is tied to front(). Hits keep the addresses of
// entries, which holds because the vector is built once and then left unchanged.
const std::vector<Prize>& Paytable() {
    static const std::vector<Prize> kPrizes{
        {"Bingo", 1500, {Shape("11111 11111 11111")}},
        {"Frame", 600, {Shape("11111 10001 11111")}},
        {"Pillars", 300, {Shape("10101 11111 10101")}},
        {"DoubleLine", 100, {Shape("11111 11111 00000"), Shape("11111 00000 11111"), Shape("00000 11111 11111")}},
        {"Pyramid", 80, {Shape("00100 01110 11111")}},
        {"Bonus", 10, {Shape("10101 01010 10101")}, Prize::Kind::Bonus},
        {"Mystery", 6, {Shape("00100 11111 00100")}, Prize::Kind::Mystery},
        {"Line", 4, {Shape("11111 00000 00000"), Shape("00000 11111 00000"), Shape("00000 00000 11111")}},
        {"Vee", 2, {Shape("10001 01010 00100"), Shape("00100 01010 10001")}},
    };
    return kPrizes;
}

const Prize& PrizeNamed(std::string_view id) {
    const auto found = std::ranges::find(Paytable(), id, &Prize::id);
    if (found == Paytable().end()) throw std::invalid_argument("No prize is called " + std::string(id));
    return *found;
}

Picture Picture::Of(const Cards& cards, std::span<const int> balls) {
    std::bitset<kNumbers + 1> drawn;
    for (const int ball : balls) drawn.set(ball);

    Picture picture;
    for (int card = 0; card < kCards; ++card) {
        Cells marked = 0;
        for (int cell = 0; cell < kCells; ++cell) marked |= drawn.test(cards.at(card).at(cell)) << cell;

        for (const Prize& prize : Paytable()) {
            for (int index = 0; const Cells pattern : prize.patterns) {
                const int missing = std::popcount<Cells>(pattern & ~marked);
                // A near pattern is judged as if its last cell were marked. With the top two rows
                // full but for cell 9, DoubleLine is near and the second Line is not, while the
                // first Line still pays.
                if (missing <= 1 && Pays(prize, pattern, marked | pattern))
                    picture.hits.push_back({&prize, card, index, missing == 1});
                ++index;
            }
        }
    }
    return picture;
}

std::vector<Hit> Picture::Wins() const {
    std::vector<Hit> wins = hits;
    std::erase_if(wins, [](const Hit& hit) { return hit.isNear; });
    return wins;
}

std::int64_t Picture::Value() const {
    std::int64_t value = 0;
    for (const Hit& win : Wins()) value += win.prize->value;
    return value;
}

std::int64_t Picture::Worth() const {
    std::int64_t worth = 0;
    for (const Hit& win : Wins()) worth += win.prize->Worth();
    return worth;
}

int Picture::MajorNears() const {
    return std::ranges::count_if(hits, [](const Hit& hit) { return hit.isNear && hit.prize->IsMajor(); });
}

int Picture::Count(Prize::Kind kind) const {
    return std::ranges::count_if(hits, [kind](const Hit& hit) { return !hit.isNear && hit.prize->kind == kind; });
}

Cards Deal(Dice& dice) {
    Balls numbers = Remaining({});
    dice.Shuffle(numbers);
    Cards cards(kCards, std::vector<int>(kCells));
    for (int card = 0; card < kCards; ++card) {
        const std::span<int> own = std::span(numbers).subspan(card * kCells, kCells);
        std::ranges::sort(own);
        // Ranks run down the columns while cells run along the rows: rank 4 goes to row 1, column
        // 1, which is cell 1 * 5 + 1 = 6.
        for (int rank = 0; rank < kCells; ++rank) cards[card][rank % kRows * kColumns + rank / kRows] = own[rank];
    }
    return cards;
}

bool IsDeal(const Cards& cards) {
    Balls numbers;
    for (const std::vector<int>& card : cards) {
        if (card.size() != kCells) return false;
        numbers.insert(numbers.end(), card.begin(), card.end());
    }
    std::ranges::sort(numbers);
    // Rules out duplicates, gaps, numbers beyond 60 and, at fifteen per card, any count of cards
    // but four. The order within a card is not checked.
    return numbers == Remaining({});
}

Balls NumbersUnder(const std::vector<int>& card, Cells pattern) {
    Balls numbers;
    for (int cell = 0; cell < kCells; ++cell) {
        if (pattern >> cell & 1) numbers.push_back(card.at(cell));
    }
    return numbers;
}

// The rising order matters: IsDeal compares with it, and PlaceWildBall runs a binary search on it.
Balls Remaining(const Balls& drawn) {
    Balls remaining;
    for (int number = 1; number <= kNumbers; ++number) {
        if (std::ranges::find(drawn, number) == drawn.end()) remaining.push_back(number);
    }
    return remaining;
}

}  // namespace plexo::devserver::bingo
