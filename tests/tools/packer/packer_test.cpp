/*
 * Runs the real packer on small pieces of content and checks what it writes: packed archives,
 * files for the server and error messages. Most tests write YAML, pack it, and open the result
 * through the engine's own Package and asset types or as raw bytes. Expected data is written as
 * YAML too and compared in dumped form. The last test packs the same folder several times to see
 * which files are written again.
 */
#include <gmock/gmock.h>

#include "engine/audio/sound.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/sprite.h"
#include "engine/packages/package.h"
#include "platform/files/files.h"
#include "tests/support/engine_test.h"
#include "tests/support/packed_content.h"

namespace plexo::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class PackerTest : public testing::Test {
protected:
    // Replaces test.yaml on every call and leaves the other files, so one test can try many texts
    // against the same surroundings.
    void Pack(std::string_view yaml) {
        content.Write("test.yaml", yaml);
        content.Pack();
    }

    ZipArchive Archive(const std::string& file = "packed/builtin") {
        return ZipArchive::OpenFile(content.Out() / file);
    }
    std::shared_ptr<Package> Open(const std::string& file) { return std::make_shared<Package>(Archive(file)); }
    /// The data of a built-in asset, given as "kind/name".
    std::string Data(const std::string& asset) {
        return Json::Parse(Archive().Read(asset + ".json")).At("data").Dump();
    }

    // Paths are relative to the output folder and contents are whole, so two maps are equal only
    // if both runs wrote the same files byte for byte.
    std::map<fs::path, std::string> AllFiles() {
        std::map<fs::path, std::string> files;
        for (const auto& file : fs::recursive_directory_iterator(content.Out())) {
            if (file.is_regular_file()) files[file.path().lexically_relative(content.Out())] = ReadFile(file);
        }
        return files;
    }

    PackedContent content;
};

// Takes the expected text through the same dump as the real data, so that quotes and layout in the
// YAML make no difference.
std::string Yaml(std::string_view text) {
    return ParseYaml(text).Dump();
}

TEST_F(PackerTest, FillsInValuesAndRepeats) {
    // Some results worth knowing: -1 % 3 is 2, not -1, and 0.1 + 0.2 prints as 0.3. A lone $size
    // gives the whole map, while inside a text it is joined in; $$ gives one dollar, and a dollar
    // before a space or a digit stays. Half of 255 rounds to 128, hence the 80 in '#10203080'. A
    // count of 2 runs over 0 and 1, the range 1..2 includes both ends, and the first name is the
    // outer loop. With "repeat: true" nothing is repeated.
    const std::pair<const char*, const char*> cases[] = {
        {"[${1 + 2 * 3}, ${7 / 2}, ${-1 % 3}, ${0.1 + 0.2}, ${max(1, 4, 2)}]", "[7, 3.5, 2, 0.3, 4]"},
        {"[$size, a$size.x.png, ${list[1]}, <$list>, $$5, R$ 5, $4]", "[{x: 3}, a3.png, b, '<a, b>', $5, R$ 5, $4]"},
        {"[${none ? none.x : 'no'}, ${none || 2}, ${size.x >= 3 && !none}, ${pad(7, 2)}]", "[no, 2, true, '07']"},
        {"[#FC3, ${alpha(ink, 0.5)}, ${mix(ink, '#FFF', 1)}, Sure?, 007]",
         "['#FC3', '#10203080', '#FFFFFF', 'Sure?', '007']"},
        {"[{repeat: {y: 2, x: 1..2}, value: $y-$x}, end]", "[0-1, 0-2, 1-1, 1-2, end]"},
        {"[{repeat: {e: $list}, if: ${eIndex > 0}, items: [$e, $e]}]", "[b, b]"},
        {"{k$i: {repeat: {i: 2}, let: {d: ${i * 2}}, v: $d}, gone: {if: $none}}", "{k0: {v: 0}, k1: {v: 2}}"},
        {"{repeat: true, keys: [{value: 1}]}", "{repeat: true, keys: [{value: 1}]}"},
    };
    // The theme lies in another file and folder, yet its values can be used by name in test.yaml.
    content.Write("deep/theme.yaml", "theme: {ink: #102030, size: {x: 3}}");
    std::string yaml = "let: {list: [a, b], none: null}\nconfigurations:\n";
    // All cases are packed in one run, as configurations C0 to C7, and then looked up by index.
    for (std::size_t i = 0; i < std::size(cases); ++i) yaml += fmt::format("  C{}: {}\n", i, cases[i].first);
    Pack(yaml);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(Data(fmt::format("configuration/C{}", i)), Yaml(cases[i].second)) << cases[i].first;
    }
}

TEST_F(PackerTest, FragmentsTakeParametersOverridesAndChildren) {
    // The default of edge is built from tint, so it has to be worked out after the overrides:
    // BluePanel's blue gives "darkblue", not "darkred".
    content.Write("kit.yaml", R"(
fragments:
  Panel:
    params: {title: $required, tint: red, edge: dark$tint}
    slot: Content
    size: [1, 1]
    components: [Shadow, Image: {sprite: Frame, color: $edge}]
    children:
      - {name: Title, Text: {key: $title, size: 10}}
      - {name: Close}
      - {name: Content}
  BluePanel: {use: Panel, tint: blue, Glow: {}}
)");
    // The child Page goes into the node named by slot, and Back goes before the panel's own
    // children. The changes under inner come after that, since Content/Page can only be found once
    // Page is in place. There Title's text size turns from 10 to 20 and keeps its key.
    Pack(R"(
templates:
  Help:
    use: BluePanel
    title: HELP
    size: [2, 2]
    Image: {sprite: Other}
    Shadow: $remove
    behind: [{name: Back}]
    children: [{name: Page}]
    inner: {Title: {components: [Text: {size: 20}]}, Close: $remove, Content/Page: {active: false}}
  Wide: {aspects: true, name: $aspect, z: ${byAspect(1, 2, 3)}}
)");
    EXPECT_EQ(Data("template/Help"), Yaml(R"(
size: [2, 2]
children:
  - {name: Back}
  - {name: Title, components: [Text: {key: HELP, size: 20}]}
  - {name: Content, children: [{name: Page, active: false}]}
components: [Image: {sprite: Other, color: darkblue}, Glow: {}]
)"));
    // With aspects one template is written per aspect, with the aspect's name at its end. The
    // arguments of byAspect follow the same order, so W16H9 takes the first and W4H3 the third.
    EXPECT_EQ(Data("template/WideW16H9"), Yaml("{name: W16H9, z: 1}"));
    EXPECT_EQ(Data("template/WideW4H3"), Yaml("{name: W4H3, z: 3}"));
}

TEST_F(PackerTest, AMistakeNamesItsFileAndLine) {
    content.Write("a.yaml", R"(
fragments: {F: {params: {p: $required}, children: []}, Loop: {use: Loop}}
translations: {OK: [a, b, c]}
texts: {T: x}
json: {File: {key: 1}})");
    // Each text has a single mistake, alone or together with a.yaml, so the message can come from
    // nothing else.
    const std::pair<const char*, const char*> cases[] = {
        {"templates: {A: {name: $nothing}}", "no value named 'nothing'"},
        {"templates: {A: {use: Nothing}}", "no fragment 'Nothing'"},
        {"templates: {A: {use: F}}", "F needs 'p'"},
        {"templates: {A: {use: F, p: 1, inner: {X: {}}}}", "no inner node 'X'"},
        {"templates: {A: {use: Loop}}", "without end"},
        {"templates: {A: {z: ${1 +}}}", "a value is missing"},
        {"templates: {A: {}, A: {}}", "given twice"},
        {"template: {}", "no section 'template'"},
        {"translations: {OK: [a, b, c]}", "also at a.yaml:3"},
        {"translations: {K: [a, b]}", "needs three texts"},
        {"translations: {K: {en_US: a, es_ES: '', pt_BR: c}}", "no es_ES text"},
        {"json: {File: {key: 2}}", "also at a.yaml:5"},
        {"{package: {module: Shop}, texts: {T: y}}", "built-in text 'T'"},
        {"sprites: {S: {size: 8, svg: <rect fill='url(#none)'/>}}", "no definition 'none'"},
        {"sprites: {S: {size: 8, svg: <rect}}", "XML"},
        {"sprites: {S: abc}", "not one emoji"},
        {"sounds: {S: {voice: bell, notes: H4}}", "'H4' is not a pitch"},
        {"pictures: {../out.png: 🍒}", "relative path"},
    };
    for (const auto& [yaml, message] : cases) {
        EXPECT_THAT([&] { Pack(std::string("\n") + yaml); },
                    testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("test.yaml:2"), HasSubstr(message))))
            << yaml;
    }
}

TEST_F(PackerTest, RendersArtInBothQualitiesAndPicturesForTheServer) {
    // Puts what lies below shop/ into the module's package, including the art one folder deeper.
    content.Write("shop/package.yaml", "package: {module: Shop}");
    // The file is a bare shape with placeholders. It takes $half and the gradient "green" from
    // art.yaml, which names it as the source of a sprite.
    content.Write("shop/art/left.svg",
                  R"x(<?xml version="1.0"?><rect width="$half" height="40" fill="url(#green)"/>)x");
    content.Write("shop/art/art.yaml", R"(
let: {half: 40}
defs: {green: <linearGradient><stop stop-color="#00FF00"/></linearGradient>}
sprites:
  Half: {size: [80, 40], border: [4, 2], file: left.svg}
  Heart: ❤️
pictures:
  Banners/Sale.jpg: {size: [30, 20], svg: "<rect width='30' height='20' fill='linear(#00F, #00F)'/>"}
)");
    content.Pack();

    for (const auto& [quality, width] : {std::pair("hd", 80), std::pair("sd", 40)}) {
        const Asset<Sprite> half =
            Open(std::string("packed/AssetBundles/Modules/Shop/assets.") + quality)->Load<Sprite>("Half");
        // The size and border are the same in both qualities; the bitmap alone shrinks, from 80 to
        // 40 pixels.
        EXPECT_EQ(half->Size(), (Vec2{80, 40}));
        EXPECT_EQ(half->GetBorder(), (Sprite::Border{4, 2, 4, 2}));
        const Bitmap bitmap = half->Decode();
        // Asserted, since the pixels below are addressed from this width.
        ASSERT_EQ(bitmap.width, width);
        EXPECT_EQ(bitmap.At(5, 5), (Pixel{0, 255, 0, 255}));
        // The rectangle covers the left half, so 5 pixels from the right edge the picture is
        // transparent in either quality.
        EXPECT_EQ(bitmap.At(width - 5, 5).a, 0);
    }
    const Pixel heart = Open("packed/AssetBundles/Modules/Shop/assets.hd")->Load<Sprite>("Heart")->Decode().At(64, 70);
    EXPECT_TRUE(heart.r > 200 && heart.g < 100 && heart.a == 255);
    const std::string banner = ReadFile(content.ServerFolder() / "Banners/Sale.jpg");
    // These two bytes begin every JPEG. Its compression loses detail, so the blue below is checked
    // against a bound instead of 255.
    EXPECT_TRUE(banner.starts_with("\xFF\xD8"));
    EXPECT_GT(Sprite::FromBytes(banner)->Decode().At(9, 9).b, 240);
}

TEST_F(PackerTest, SoundsHaveTheirPitchLevelAndLength) {
    Pack(R"(
sounds:
  Tone: {voice: sine, tempo: 60, volume: 0.5, release: 0.25, notes: A4}
  Theme:
    loop: true
    echo: 0.3
    tracks:
      - {voice: bell, step: 0.5, notes: C5+E5:2 . C#5>Bb5*2 | G5:3, times: 2}
      - {voice: snare, notes: x}
)");
    EXPECT_FLOAT_EQ(Open("packed/builtin")->Load<Sound>("Theme")->Length(), 4);
    // One beat at tempo 60 lasts a second, and the release adds 0.25.
    EXPECT_FLOAT_EQ(Open("packed/builtin")->Load<Sound>("Tone")->Length(), 1.25);

    const std::string wav = Archive().Read("sound/Tone.bin");
    // The samples follow a header of 44 bytes and take two bytes each.
    std::vector<std::int16_t> samples((wav.size() - 44) / 2);
    std::memcpy(samples.data(), wav.data() + 44, samples.size() * 2);
    int cycles = 0;
    // Counts the climbs through zero, one per cycle. A4 at 440 Hz makes 550 of them in 1.25
    // seconds, and the tolerance of 4 Hz allows about 5 more or fewer.
    for (std::size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] <= 0 && samples[i] > 0;
    EXPECT_NEAR(cycles / 1.25, 440, 4);
    // Half the volume is half of the 16-bit peak, about 16384.
    EXPECT_NEAR(std::ranges::max(samples), 16384, 50);
    // The release must end in silence, as a last sample above zero would click.
    EXPECT_EQ(samples.back(), 0);
}

TEST_F(PackerTest, JsonFilesAreMergedAndWrittenPackedAndForTheServer) {
    // Both files add to the same Urls: maps are joined and lists appended, a.yaml first. The
    // endpoints come out by key, so Bet stands before login although login's file is read first.
    content.Write("a.yaml", "{endpoints: {login: api/login}, json: {Urls: {urls: {a: 1}, list: [1]}}}");
    Pack("{translations: {HI: [Hi, Hola, Olá]}, endpoints: {Bet: api/bet}, json: {Urls: {urls: {b: 2}, list: [2]}}}");
    const std::tuple<std::string, const char*, const char*> files[] = {
        {"Urls", "Urls.json", "{urls: {a: 1, b: 2}, list: [1, 2]}"},
        {"EndPoints", "EndPoints.json", "endpoints: [{key: Bet, url: api/bet}, {key: login, url: api/login}]"},
        {"Translations/Translations", "Translations/1.0.0/Translations.json",
         "translations: [{id: HI, selected: false, en_US: Hi, es_ES: Hola, pt_BR: Olá}]"},
    };
    for (const auto& [name, path, expected] : files) {
        // The packed text must match the dump exactly, while the server's copy is parsed first, so
        // its layout is free.
        EXPECT_EQ(Open("packed/builtin")->Load<TextAsset>(name)->text, Yaml(expected));
        EXPECT_EQ(Json::Parse(ReadFile(content.ServerFolder() / path)).Dump(), Yaml(expected));
    }
}

TEST_F(PackerTest, WritesOnlyWhatChangedAndAlwaysTheSameBytes) {
    // One file holds two documents: the first defines the fragment, the second uses it at the top
    // level. Its two blocks make two packages, Vantorel and VantorelLoader.
    content.Write("games.yaml", R"(
fragments:
  Title:
    params: {id: $required}
    blocks:
      - {package: {game: $id}, sprites: {Symbol: 🍒}, scenes: {$id: {name: Room}}}
      - {package: {game: ${id}Loader}, sounds: {Tune: {voice: noise, notes: x}}}
---
use: Title
id: Vantorel
)");
    Pack("{package: {module: Shop}, texts: {A: one}}");
    const auto first = AllFiles();
    EXPECT_TRUE(first.contains("server/Games/sd/VantorelLoader.zip"));
    // Nothing has changed since the first run, so nothing is written and nothing printed.
    EXPECT_EQ(content.Pack(), "");

    fs::remove_all(content.Out());
    // The cache must go as well, or the second output would be copied from it and prove nothing.
    // The noise voice, too, has to come out the same when rendered again.
    fs::remove_all(content.Cache());
    content.Pack();
    EXPECT_TRUE(AllFiles() == first);

    fs::remove(content.ServerFolder() / "Games/hd/Vantorel.zip");
    // A file missing from the output is restored without touching the others.
    EXPECT_EQ(content.Pack(), "Wrote 1 files\n");

    // The module's new package, and the built-in one that lists it.
    content.Write("test.yaml", "{package: {module: Events}, texts: {A: one}}");
    EXPECT_EQ(content.Pack(), "Wrote 2 files\n");
    // The content no longer names the module Shop, so its old package has to disappear from the
    // output.
    EXPECT_FALSE(AllFiles().contains("packed/AssetBundles/Modules/Shop/assets"));
}

}  // namespace
}  // namespace plexo::test
