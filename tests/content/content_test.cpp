/*
 * Opens the packages around the user's packed folder and builds their templates and scenes in a
 * real engine, so that broken references, missing texts and unread configurations show up as
 * failures. The order matters: packages are opened, the built-in one joins the library, the
 * translation keys are read and the reference check is installed, all before the first template is
 * built. The library records what loads during that pass, and the record is then compared with the
 * configurations that the packages hold. A second test decodes the server's pictures.
 */
#include <gtest/gtest.h>

#include "app/texts/multi_language_text_ui.h"
#include "engine/audio/sound.h"
#include "engine/engine.h"
#include "engine/graphics/sprite.h"
#include "engine/packages/packages.h"
#include "foundation/language.h"
#include "lobby/worlds/room_list.h"
#include "lobby/worlds/world_configuration.h"
#include "platform/files/files.h"
#include "platform/json/json_mapping.h"

namespace plexo::test {
namespace {

namespace fs = std::filesystem;

/// Packages are zip files without an extension of their own; a game's come inside a ".zip".
std::vector<std::shared_ptr<Package>> OpenAll(Packages& packages, const fs::path& folder) {
    std::vector<std::shared_ptr<Package>> open;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder)) {
        // The two qualities hold the same templates.
        if (!file.is_regular_file() || file.path().extension() == ".sd") continue;
        std::string bytes = ReadFile(file.path());
        // Zip data begins with "PK", so packages are told from other files by content, as they
        // have no extension to go by.
        if (!bytes.starts_with("PK")) continue;
        if (file.path().extension() != ".zip") {
            open.push_back(packages.OpenBytes(std::move(bytes)));
            continue;
        }
        const ZipArchive game = ZipArchive::OpenBytes(std::move(bytes));
        for (const ZipEntry& entry : game.Entries()) {
            // Entries of a game's zip get no "PK" test: whatever is not ".sd" is opened as a
            // package.
            if (!entry.name.ends_with(".sd")) open.push_back(packages.OpenBytes(game.Read(entry)));
        }
    }
    return open;
}

// Needs the packages to be open already, since it reads through them. The list of texts is the
// value of the first member in each file, whatever that member is called, and a key found in both
// files counts once.
std::set<std::string> TranslationKeys(const Packages& packages) {
    std::set<std::string> keys;
    for (const char* file : {"Translations/Translations", "Translations/TranslationsExtra"}) {
        const Json json = Json::Parse(packages.ReadText(file).value());
        for (const auto& entry : FromJson<std::vector<Translation>>(json.AsObject().at(0).value)) keys.insert(entry.id);
    }
    return keys;
}

TEST(Content, EveryTemplateSceneAndConfigurationLoadsAndEveryTextIsTranslated) {
    Engine engine({});
    Packages& packages = engine.Get<Packages>();
    AssetLibrary& library = engine.Get<AssetLibrary>();
    const auto all = OpenAll(packages, Folders::OfUser().packed.parent_path());
    const auto builtIn = std::ranges::find_if(all, [](const auto& package) { return package->Name() == "builtin"; });
    // An assertion that ends the test, because the next line dereferences the iterator.
    ASSERT_NE(builtIn, all.end());
    library.AddBuiltIn(*builtIn);
    const std::set<std::string> keys = TranslationKeys(packages);

    // A configuration names templates, sounds and sprites of packages that need not be open when it is read: each must
    // be in one.
    library.SetReferenceCheck([&](std::string_view where, std::string_view kind, std::string_view name) {
        if (kind == Template::kKind || kind == Sound::kKind || kind == Sprite::kKind) {
            EXPECT_TRUE(std::ranges::any_of(all, [&](const auto& package) { return package->Contains(kind, name); }))
                << where << ": no " << kind << " " << name;
        } else if (kind == "translation") {
            EXPECT_TRUE(keys.contains(std::string(name))) << where << ": no text " << name;
        } else {
            // A new kind of reference fails here until a branch above says how to check it.
            ADD_FAILURE() << where << ": a reference of an unknown kind " << kind;
        }
    });

    int checked = 0;
    // Scenes and templates share this path. An exception is turned into a failure, so one broken
    // template does not hide the faults of the rest, and the collection after it runs either way.
    const auto check = [&](const Template& source) {
        const auto checkTexts = [&](Node& root) {
            for (const auto& text : root.GetComponentsInChildren<MultiLanguageTextUi>(true)) {
                EXPECT_TRUE(keys.contains(text->TextId())) << source.Entry().file << ": no text " << text->TextId();
            }
        };
        try {
            CheckTemplate(engine.Get<Tree>(), source, checkTexts);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        engine.Get<Loop>().Collect();
        ++checked;
    };
    // Configurations are read by the installers and components that name them, so building every template reads
    // every configuration; one that nothing names is never read.
    std::set<std::string> configurations;
    // Gives back the assets loaded while the callback runs. The configuration loaded by name
    // inside it has its result ignored: the load is there to be recorded, and what counts as a
    // failure is a throw.
    const auto loaded = library.Record([&] {
        for (const auto& package : all) {
            for (const std::string& name : package->Names(Template::kKind)) check(*package->Load<Template>(name));
            for (const std::string& name : package->Names(Scene::kKind)) check(*package->Load<Scene>(name));
            // The few that code reads by name.
            try {
                package->Load<lobby::GameServerDataConfiguration>(lobby::kGameServerDataConfigurationName);
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
            }
        }
    });
    // Just the name is kept, so where two packages hold a configuration of the same name, reading
    // either one counts for both.
    for (const NamedAsset& asset : loaded) {
        if (asset.kind == kConfigurationKind) configurations.insert(asset.name);
    }
    for (const auto& package : all) {
        for (const std::string& name : package->Names(kConfigurationKind)) {
            EXPECT_TRUE(configurations.contains(name))
                << package->Name() << ": nothing reads the configuration " << name;
        }
    }
    // With no packages found, every loop above would pass without checking anything.
    EXPECT_GT(checked, 0);
}

TEST(Content, EveryPictureThatTheServerGivesIsTaken) {
    // Each comes through the road of a download, and so within what a picture from outside may cost.
    int taken = 0;
    for (const fs::directory_entry& file :
         fs::recursive_directory_iterator(Folders::OfUser().packed.parent_path() / "server")) {
        const std::string extension = file.path().extension().string();
        // The extension is compared with its case, so a ".JPG" would be passed over.
        if (!file.is_regular_file() || (extension != ".jpg" && extension != ".png")) continue;
        EXPECT_TRUE(Sprite::FromBytes(ReadFile(file.path()))) << file.path().string();
        ++taken;
    }
    EXPECT_GT(taken, 0);
}

}  // namespace
}  // namespace plexo::test
