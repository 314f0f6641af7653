#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plexo::app {

/// Two to four numbers joined by dots. A missing one is lower than any other, so 2.1 comes before 2.1.0.
class Version {
public:
    static std::optional<Version> Parse(std::string_view text);
    static Version Installed();

    std::string ToString() const;
    std::strong_ordering operator<=>(const Version&) const;
    bool operator==(const Version&) const;

private:
    Version() = default;

    std::vector<int> _numbers;
};

}  // namespace plexo::app
