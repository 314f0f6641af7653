/*
 * Runs a play session from the command line: options are parsed into DriverOptions, a Driver is
 * built from them, and each line of standard input is executed and its answer printed. Errors and
 * the faults collected by the driver go to standard output and make the exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/base/memory.h"
#include "tools/play/driver/driver.h"

int main(int argc, char** argv) try {
    using namespace plexo;
    // As the game's own start does.
    platform::ShareTheWorkersHeap();

    play::DriverOptions options;
    // Starts from the options' defaults, which therefore survive when --size isn't given; the
    // result is copied back after parsing.
    std::pair size{options.width, options.height};
    bool log = false;
    bool keepGoing = false;

    CLI::App cli("Plays Plexo headless, one command a line on standard input. The command help lists them.");
    cli.add_option("--size", size, "The screen's size, as in 1024x768")->delimiter('x');
    cli.add_option("--language", options.language, "The system's language: en, es or pt");
    cli.add_option("--data", options.data, "Keeps the player's data and the server's accounts between runs");
    cli.add_option("--scene", options.firstScene,
                   "The scene to start in: Splash, the start-up, or a gallery such as KitGallery");
    cli.add_flag("--seasoned", options.seasoned, "Start as a player who has seen every tutorial and first-time popup");
    cli.add_flag("--log", log, "Write the game's log to standard error");
    cli.add_flag("--keep-going", keepGoing, "Go on after a command that fails");
    CLI11_PARSE(cli, argc, argv);
    std::tie(options.width, options.height) = size;
    // Cuts a longer locale to its language: "en-US" becomes "en".
    options.language = options.language.substr(0, 2);
    if (log) Log::SetLevel(LogLevel::Info);

    play::Driver driver(options);
    bool failed = false;
    const auto complain = [&](std::string_view what, std::string_view text) {
        std::cout << what << ": " << text << std::endl;
        failed = true;
    };
    const auto reportFaults = [&] {
        const std::vector<std::string> faults = driver.TakeFaults();
        // The set prints a fault repeated within one command only once, in sorted order.
        for (const std::string& fault : std::set(faults.begin(), faults.end())) complain("caught", fault);
    };

    for (std::string line; std::getline(std::cin, line);) {
        try {
            // Flushed so that a program driving this through a pipe gets the answer before it
            // sends the next line.
            std::cout << driver.Execute(line) << std::flush;
        } catch (const play::OptionError& error) {
            // It is no fault of the line, and no line can be played with it.
            reportFaults();
            return cli.exit(CLI::ValidationError(error.option, error.what()));
        } catch (const std::exception& error) {
            complain("error", line + ": " + error.what());
            // Leaves the loop before the report below; the one after Quit picks up this line's
            // faults.
            if (!keepGoing) break;
        }
        reportFaults();
    }
    driver.Quit();
    // Faults raised while quitting also count towards the exit code.
    reportFaults();
    return failed ? 1 : 0;
} catch (const std::exception& error) {
    std::cerr << "plexo-play: " << error.what() << '\n';
    return 1;
}
