/*
 * Carries out one line of text as calls on the Driver. Execute splits off the first word as the
 * command and hands the rest to the matching branch. Commands that print return their text at
 * once; the others act and meet at the empty return at the end. Numbers, sizes and key names are
 * read before the game is asked to do anything, and one that cannot be read throws PlayError.
 */
#include <charconv>

#include "platform/base/enum_names.h"
#include "platform/text/strings.h"
#include "tools/play/driver/driver.h"

namespace plexo::play {
namespace {

// Nothing ties this text to the branches of Execute, so a new command must be added in both.
constexpr char kHelp[] =
    R"(A TARGET is a node's name or path, a visible text, or a point of the picture such as @640,360.
tap TARGET              hold TARGET SECONDS     drag TARGET DX DY       (covered or disabled is an error)
press TARGET            waits until it can be tapped, then taps
type TEXT               key Back|Enter|Backspace|...
wait SECONDS            until TARGET            gone TARGET             ready TARGET
shot FILE.png           tree                    text TARGET             show TEMPLATE
requests [KEY]          prefs                   urls                    server CONTROL...
link URL                token PUSH_TOKEN        background SECONDS      relaunch
resize WxH              (as the player resizes the window, to 1024x768 for instance; not below 480x270)
analytics               attribution             (what each service has been told)
bought PRODUCT          (the store delivers a purchase made elsewhere)
)";

double NumberIn(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The comparison is negated so that "nan", which from_chars accepts, is refused as well. The
    // bound keeps a wait countable in frames: 1e7 seconds are 6e8 frames, which fit an int.
    if (error != std::errc() || end != text.data() + text.size() || !(std::abs(number) < 1e7)) {
        throw PlayError(fmt::format("'{}' is not a number", text));
    }
    return number;
}

/// Takes the number off the end, since the target before it may hold blanks.
double TakeLastNumber(std::string_view& text) {
    const std::size_t blank = text.rfind(' ');
    if (blank == std::string_view::npos) throw PlayError("A number is missing");
    const double number = NumberIn(text.substr(blank + 1));
    // Trimmed so that a second call finds the next number at the end. "Play now 2" gives 2 and
    // leaves "Play now".
    text = Trim(text.substr(0, blank));
    return number;
}

/// "1024x768".
std::pair<int, int> SizeIn(std::string_view text) {
    // Splits at the first 'x', so "10x20x30" fails on its right side, "20x30". Resize checks the
    // range, negative numbers included.
    const std::size_t by = text.find('x');
    if (by == std::string_view::npos) throw PlayError(fmt::format("'{}' is no size such as 1024x768", text));
    const auto whole = [&](std::string_view side) {
        int number = 0;
        const auto [end, error] = std::from_chars(side.data(), side.data() + side.size(), number);
        if (error != std::errc() || end != side.data() + side.size() || side.empty()) {
            throw PlayError(fmt::format("'{}' is no size such as 1024x768", text));
        }
        return number;
    };
    return {whole(text.substr(0, by)), whole(text.substr(by + 1))};
}

std::string Listed(const CallRecord& record) {
    std::string lines;
    for (const Json& call : record.Calls()) lines += call.Dump() + '\n';
    return lines;
}

}  // namespace

std::string Driver::Execute(std::string_view line) {
    line = Trim(line);
    // Blank lines and lines that begin with # do nothing and print nothing.
    if (line.empty() || line.starts_with('#')) return {};
    // Without a blank, find gives npos and the whole line is the command. `rest` is then empty.
    const std::string_view command = line.substr(0, line.find(' '));
    std::string_view rest = Trim(line.substr(command.size()));

    if (command == "help") return kHelp;
    if (command == "tree") return Tree();
    if (command == "text") return TextOf(rest) + '\n';
    if (command == "prefs") return Preferences().Dump(true) + '\n';
    if (command == "urls") return Join(OpenedUrls(), "\n") + '\n';
    // This and `attribution` read what was recorded and launch no game, unlike `tree`, `text` and
    // `prefs`.
    if (command == "analytics") return Listed(_analytics);
    if (command == "attribution") return Listed(_attribution);
    // The server gets the whole line, as `requests` is itself one of its controls. For `server`,
    // that word is cut off first.
    if (command == "requests") return _server->Control(line).Dump(true) + '\n';
    if (command == "server") {
        const Json answer = _server->Control(rest);
        return answer.IsNull() ? "" : answer.Dump() + '\n';
    }

    if (command == "tap") {
        Tap(rest);
    } else if (command == "press") {
        TapWhenReady(rest);
    } else if (command == "hold") {
        const double seconds = TakeLastNumber(rest);
        Hold(rest, seconds);
    } else if (command == "drag") {
        // The numbers come off the end, so dy is taken before dx: "Map 10 -20" gives -20, then 10,
        // and leaves "Map".
        const auto dy = static_cast<float>(TakeLastNumber(rest));
        const auto dx = static_cast<float>(TakeLastNumber(rest));
        Drag(rest, {dx, dy});
    } else if (command == "type") {
        Type(std::string(rest));
    } else if (command == "key") {
        const std::optional<Key> key = ParseEnum<Key>(rest, true);
        if (!key) throw PlayError(fmt::format("There is no key '{}'", rest));
        Press(*key);
    } else if (command == "wait") {
        Wait(NumberIn(rest));
    } else if (command == "until") {
        Until(rest);
    } else if (command == "gone") {
        UntilGone(rest);
    } else if (command == "ready") {
        UntilReady(rest);
    } else if (command == "shot") {
        Shot(rest);
    } else if (command == "show") {
        Show(rest);
    } else if (command == "link") {
        // Copied into a string, since `rest` only views the caller's line.
        OpenLink(std::string(rest));
    } else if (command == "bought") {
        _store.Deliver(std::string(rest));
    } else if (command == "token") {
        GetGame().GetEngine().Get<PushTokens>().Deliver(std::string(rest));
    } else if (command == "background") {
        SendToBackground(NumberIn(rest));
    } else if (command == "resize") {
        const auto [width, height] = SizeIn(rest);
        Resize(width, height);
    } else if (command == "relaunch") {
        // Only ends the game. The next command that needs it launches it again, so two of these in
        // a row launch nothing between them.
        Quit();
    } else {
        throw PlayError(fmt::format("There is no command '{}'; try help", command));
    }
    return {};
}

}  // namespace plexo::play
