/*
 * Turns UTC moments into Unix milliseconds or text and back, and finds the local clock's offset
 * from UTC. Parsing runs a Scanner over the trimmed text: its readers consume from the front and
 * only note a failure, so ParseDateTime can read straight through and ask for the verdict at the
 * end. Formatting walks the pattern in runs of one repeated character.
 */
#include "platform/text/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <stdexcept>

#include "platform/text/strings.h"

namespace plexo::platform {
namespace {

using namespace std::chrono;

/// Reads a text piece by piece and remembers whether anything was amiss.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _text(text) {}

    bool Succeeded() const { return !_failed && _text.empty(); }

    bool Take(char c) {
        if (!_text.starts_with(c)) return false;
        _text.remove_prefix(1);
        return true;
    }

    void Expect(char c) { _failed |= !Take(c); }

    // Wants exactly `digits` digits. Too few, or a value above `highest`, marks the scan as failed
    // but still returns what was read: "5:" read for two digits gives 5 and a failure.
    int Number(int digits, int highest) {
        int value = 0;
        for (; digits > 0 && AtDigit(); --digits) value = value * 10 + TakeDigit();
        _failed |= digits > 0 || value > highest;
        return value;
    }

    // Needs at least one digit. The weight falls 100, 10, 1, 0, so "5" is 500 ms, and digits after
    // the third are consumed but add nothing.
    milliseconds Fraction() {
        _failed |= !AtDigit();
        int value = 0;
        for (int weight = 100; AtDigit(); weight /= 10) value += weight * TakeDigit();
        return milliseconds(value);
    }

    // The colon may be left out, so "+05:30" and "+0530" read alike.
    minutes HoursAndMinutes() {
        const hours whole(Number(2, 23));
        Take(':');
        return whole + minutes(Number(2, 59));
    }

private:
    bool AtDigit() const { return !_text.empty() && _text.front() >= '0' && _text.front() <= '9'; }

    int TakeDigit() {
        const int digit = _text.front() - '0';
        _text.remove_prefix(1);
        return digit;
    }

    std::string_view _text;
    bool _failed = false;
};

}  // namespace

DateTime FromUnixMilliseconds(std::int64_t count) {
    const DateTime time{milliseconds(count)};
    if (time < sys_days(year(1) / 1 / 1) || time >= sys_days(year(10000) / 1 / 1)) {
        throw std::out_of_range(fmt::format("{} ms is outside the calendar", count));
    }
    return time;
}

std::int64_t ToUnixMilliseconds(DateTime time) {
    return time.time_since_epoch().count();
}

std::string FormatDateTime(DateTime time, std::string_view pattern) {
    // Rounds down rather than towards zero, which keeps the time of day from being negative before
    // 1970: -1 ms is 23:59:59.999 on 1969-12-31.
    const sys_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);

    std::string text;
    while (!pattern.empty()) {
        const std::size_t run = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
        const auto write = [&](std::int64_t number) { text += fmt::format("{:0{}}", number, run); };
        switch (pattern.front()) {
            case 'y': write(static_cast<int>(date.year()) % (run <= 2 ? 100 : 100000)); break;
            case 'M': write(static_cast<unsigned>(date.month())); break;
            case 'd': write(static_cast<unsigned>(date.day())); break;
            case 'H': write(clock.hours().count()); break;
            case 'm': write(clock.minutes().count()); break;
            case 's': write(clock.seconds().count()); break;
            // Cuts from seven digits: 7 ms is "0070000", of which "fff" keeps "007".
            case 'f': text += fmt::format("{:03}0000", clock.subseconds().count()).substr(0, run); break;
            default: text += pattern.substr(0, run);
        }
        pattern.remove_prefix(run);
    }
    return text;
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    Scanner scanner(Trim(text));
    const year y(scanner.Number(4, 9999));
    scanner.Expect('-');
    const month m(scanner.Number(2, 12));
    scanner.Expect('-');
    const year_month_day date = y / m / scanner.Number(2, 31);
    // Number's limits let 2023-02-29 through; sys_days would turn it into 1 March.
    if (!date.ok()) return std::nullopt;

    DateTime time = sys_days(date);
    if (scanner.Take('T') || scanner.Take(' ')) {
        time += scanner.HoursAndMinutes();
        if (scanner.Take(':')) time += seconds(scanner.Number(2, 59));
        if (scanner.Take('.')) time += scanner.Fraction();
        // The offset is how far the written clock runs ahead of UTC, so a "+" is taken off:
        // 12:00+02:00 is 10:00 UTC.
        if (scanner.Take('+')) {
            time -= scanner.HoursAndMinutes();
        } else if (scanner.Take('-')) {
            time += scanner.HoursAndMinutes();
        } else {
            scanner.Take('Z');
        }
    }
    return scanner.Succeeded() ? std::optional(time) : std::nullopt;
}

// Looked up for this very moment, so daylight saving time counts as it stands then. Zero when the
// conversion fails.
seconds LocalOffset(DateTime time) {
    const std::time_t moment = floor<seconds>(time).time_since_epoch().count();
    std::tm local{};
    return seconds(localtime_r(&moment, &local) ? local.tm_gmtoff : 0);
}

}  // namespace plexo::platform
