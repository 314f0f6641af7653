#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace plexo::platform {

/// Where the application keeps things. The folders are made by whoever first writes to them.
struct Folders {
    /// The names that the game and its tools give what they keep in the data folder. Each writer takes its name from
    /// here, so that these are all of them: a folder that the player names may hold anything else, which is theirs.
    /// (The development scripts keep their message broker in "broker" of the user's own data folder, and make all of it
    /// owner-only as they write it.)
    static constexpr char kPreferences[] = "preferences.json";
    /// Sealed values, and their key where no keyring answers.
    static constexpr char kProtected[] = "protected";
    /// The cache, when it lies under the data folder.
    static constexpr char kCache[] = "cache";
    /// Downloaded games, unzipped.
    static constexpr char kPackages[] = "AssetBundles";
    static constexpr char kInstallationId[] = "device-id";
    /// What the desktop stand-ins for the store and the social network remember.
    static constexpr char kTestStore[] = "store.json";
    static constexpr char kTestFacebook[] = "facebook.txt";
    /// The development server's accounts.
    static constexpr char kServerDatabase[] = "devserver.sqlite";

    /// True for a name that the game gives an entry of its data folder: one of those above, a copy of one set aside, a
    /// draft of one that a write cut short left behind, or a file that the database keeps beside itself.
    static bool IsKeptInData(std::string_view name);

    /// The player's own: preferences and downloaded games.
    std::filesystem::path data;
    /// What the system may clear at any time.
    std::filesystem::path cache;
    /// Installed with the program, read-only.
    std::filesystem::path packed;
    /// The data folder is one that the player named, which may hold anything of theirs and be open to others on
    /// purpose.
    bool dataNamed = false;

    /// The user's data and cache folders by the XDG rules, and "content/packed" next to the program's folder.
    static Folders OfUser();
    /// As OfUser, with data and cache under one folder that the player names: for tests and for a second player on one
    /// machine.
    static Folders Under(const std::filesystem::path& root);

    /// Lets only the owner into what the game keeps, whatever an older build or the umask left open: its folders, and
    /// at any depth what it keeps there. A data folder that the player named keeps the permissions that they gave it
    /// unless the game makes it, as one behind a link does, and so does whatever else they keep in it. Throws nothing:
    /// says what stays open.
    std::vector<std::string> CloseWhatTheGameKeeps() const;
};

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

}  // namespace plexo::platform
