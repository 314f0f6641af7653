#pragma once

#include <gmock/gmock.h>

#include "tools/play/driver/driver.h"

namespace plexo::test {

/// The whole game, played as a player would. An exception caught by the loop fails the test, unless the test takes it
/// with TakeFaults. The player is seasoned; `Options().seasoned = false` makes a newcomer.
class Journey : public testing::Test, public play::Driver {
protected:
    Journey() { Options().seasoned = true; }
    ~Journey() override {
        Quit();
        const std::vector<std::string> faults = TakeFaults();
        for (const std::string& fault : std::set(faults.begin(), faults.end())) {
            ADD_FAILURE() << "The loop caught: " << fault;
        }
    }

    Json Control(std::string_view line) { return Server().Control(line); }
    std::vector<devserver::LoggedRequest> Requests(std::string_view key) { return Server().Requests(key); }
};

}  // namespace plexo::test
