#pragma once

#include <filesystem>

namespace plexo::platform {

/// Where the application keeps things. The folders are made by whoever first writes to them.
struct Folders {
    /// The player's own: preferences and downloaded games.
    std::filesystem::path data;
    /// What the system may clear at any time.
    std::filesystem::path cache;
    /// Installed with the program, read-only.
    std::filesystem::path packed;

    /// The user's data and cache folders by the XDG rules, and "content/packed" next to the program's folder.
    static Folders OfUser();
    /// As OfUser, with data and cache under one folder: for tests and for a second player on one machine.
    static Folders Under(const std::filesystem::path& root);
};

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

}  // namespace plexo::platform
