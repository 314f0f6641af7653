/*
 * Holds the paying lines as one row number per column, turned from digit texts into numbers at
 * compile time.
 */
#include "devserver/slots/machine.h"

namespace plexo::devserver::slots {

const std::array<Line, kLineCount>& Lines() {
    static constexpr std::array<const char*, kLineCount> kRowsOfLines{
        "11111", "00000", "22222", "01210", "21012", "00100", "22122", "12221", "10001", "10101",
        "12121", "01010", "21212", "11011", "11211", "01110", "21112", "00122", "22100", "10121",
        "12101", "01222", "21000", "00011", "22211", "11000", "11222", "01100", "21122", "10011",
        "12211", "00111", "22111", "11100", "11122", "01211", "21011", "10012", "12210", "00121",
        "22101", "01112", "21110", "11012", "11210", "10111", "12111", "02020", "20202", "02220"};

    static constexpr auto kLines = [] {
        std::array<Line, kLineCount> lines{};
        for (int line = 0; line < kLineCount; ++line) {
            // The text "01210" becomes the rows 0, 1, 2, 1, 0. The order of the texts is the
            // numbering of the lines, since a LineWin carries the index.
            for (int column = 0; column < kColumns; ++column) lines[line][column] = kRowsOfLines[line][column] - '0';
        }
        return lines;
    }();
    return kLines;
}

}  // namespace plexo::devserver::slots
