/*
 * Rewrites short forms in SVG text into plain SVG. Rewriter replaces font names, then calls such
 * as linear(...) or glow(...) at the start of attribute values, and then emoji elements. A call or
 * an emoji becomes a reference to a definition that equal ones share. The definitions are gathered
 * separately and appended in one defs element after the text. Pictures of emoji come from a font
 * file, through HarfBuzz.
 */
#include <fmt/format.h>
#include <hb-ot.h>

#include <map>
#include <memory>

#include "platform/text/encoding.h"
#include "platform/text/strings.h"
#include "tools/packer/art.h"

namespace plexo::packer {
namespace {

constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
/// A glyph's picture is a little wider than it is high.
constexpr double kEmojiAspect = 136.0 / 128;
/// A filter costs as much as the area it covers, so on a picture larger than this it keeps close to its shape.
constexpr double kLargestFreelyFilteredArea = 800 * 800;

// Each entry replaces the whole font-family attribute, so one name can set family, weight and
// style together.
const std::map<std::string_view, std::string_view> kFonts{
    {"Regular", R"(font-family="Lato" font-weight="400")"},
    {"Bold", R"(font-family="Lato" font-weight="700")"},
    {"Black", R"(font-family="Lato" font-weight="900")"},
    {"Display", R"(font-family="Lobster Two" font-weight="700" font-style="italic")"}};

/// The direction of each straight gradient.
const std::map<std::string_view, std::string_view> kLinearGradients{
    {"linear", R"(x2="0" y2="1")"}, {"across", R"(x2="1" y2="0")"}, {"diagonal", R"(x2="1" y2="1")"}};

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// The SVG renderer draws no colour glyphs, but the font holds each as a PNG.
std::string EmojiPng(std::string_view emoji) {
    // Loaded on the first call and kept from then on. The blob and the face can be let go here,
    // because HarfBuzz counts references: the font holds on to its face, and the face to its blob.
    static const Owned<hb_font_t> font = [] {
        const Owned<hb_blob_t> file(hb_blob_create_from_file(kEmojiFont), hb_blob_destroy);
        const Owned<hb_face_t> face(hb_face_create(file.get(), 0), hb_face_destroy);
        return Owned<hb_font_t>(hb_font_create(face.get()), hb_font_destroy);
    }();
    const Owned<hb_buffer_t> buffer(hb_buffer_create(), hb_buffer_destroy);
    // Invisible characters such as variation selectors could be left over as glyphs of their own
    // and spoil the count below.
    hb_buffer_set_flags(buffer.get(), HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    hb_buffer_add_utf8(buffer.get(), emoji.data(), static_cast<int>(emoji.size()), 0, -1);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(font.get(), buffer.get(), nullptr, 0);

    unsigned glyphs = 0;
    const hb_glyph_info_t* const glyph = hb_buffer_get_glyph_infos(buffer.get(), &glyphs);
    // Shaping joins a sequence that the font knows into one glyph, so a higher count means several
    // emoji or an unknown sequence. By now codepoint holds a glyph index, and index 0 stands for a
    // missing glyph.
    if (glyphs == 1 && glyph->codepoint != 0) {
        const Owned<hb_blob_t> png(hb_ot_color_glyph_reference_png(font.get(), glyph->codepoint), hb_blob_destroy);
        unsigned size = 0;
        // The blob owns these bytes, so they are copied into the result before it is released.
        if (const char* bytes = hb_blob_get_data(png.get(), &size); size > 0) return {bytes, size};
    }
    throw std::runtime_error(fmt::format("'{}' is not one emoji of the font", emoji));
}

// Cuts an attribute out of the text and returns its number. A missing one gives 0 and leaves the
// text as it was.
double TakeNumber(std::string& attributes, std::string_view name) {
    const std::size_t start = attributes.find(fmt::format(" {}=", name));
    // The 3 covers the space, the equals sign and the opening quote: in ' x="12"' the start is 0
    // and the number begins at 4. If nothing was found this sum is meaningless, so start is tested
    // first.
    const std::size_t value = start + name.size() + 3;
    if (start == attributes.npos || value >= attributes.size()) return 0;
    const double number = std::strtod(&attributes[value], nullptr);
    // Looks for the same quote that opened the value, so both kinds work, and removes everything
    // from the leading space to the closing quote.
    attributes.erase(start, attributes.find(attributes[value - 1], value) + 1 - start);
    return number;
}

// Splits only at commas directly inside the outer brackets: "linear(rgb(1, 2, 3), red)" gives
// "rgb(1, 2, 3)" and "red".
std::vector<std::string> ArgumentsOf(std::string_view call) {
    std::vector<std::string> arguments(1);
    int depth = 0;
    for (const char c : call.substr(call.find('('))) {
        // The depth falls before a closing bracket is handled and rises after an opening one. That
        // leaves out the outer pair and keeps inner pairs whole.
        depth -= c == ')';
        if (c == ',' && depth == 1) {
            arguments.emplace_back();
        } else if (depth > 0) {
            arguments.back() += c;
        }
        depth += c == '(';
    }
    for (std::string& argument : arguments) argument = std::string(Trim(argument));
    return arguments;
}

// A colour may carry its own offset, as in "red 30%". The others are placed by their index, so
// three colours get 0, 0.5 and 1.
std::string Stops(const std::vector<std::string>& colours) {
    std::string stops;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // A colour that ends in a bracket may have spaces inside, so its last space does not mark
        // an offset.
        const std::size_t space = colours[i].ends_with(')') ? std::string::npos : colours[i].rfind(' ');
        // The lower limit of 1 keeps a single colour from dividing by zero; its offset is 0.
        const double even = static_cast<double>(i) / static_cast<double>(std::max<std::size_t>(colours.size() - 1, 1));
        stops += fmt::format(R"(<stop offset="{}" stop-color="{}"/>)",
                             space == std::string::npos ? fmt::to_string(even) : colours[i].substr(space + 1),
                             colours[i].substr(0, space));
    }
    return stops;
}

/// A blurred copy of the shape in one colour, `layers` times over, under the shape itself.
std::string Halo(std::string_view dx, std::string_view dy, std::string_view blur, std::string_view colour, int layers) {
    std::string steps =
        fmt::format(R"(<feGaussianBlur in="SourceAlpha" stdDeviation="{}"/><feOffset dx="{}" dy="{}" result="shape"/>)"
                    R"(<feFlood flood-color="{}"/><feComposite in2="shape" operator="in" result="halo"/><feMerge>)",
                    blur, dx, dy, colour);
    // Each layer makes the soft parts of the halo denser. Merge nodes are painted in order, so the
    // shape itself has to be added last to lie on top.
    for (int i = 0; i < layers; ++i) steps += R"(<feMergeNode in="halo"/>)";
    return steps + R"(<feMergeNode in="SourceGraphic"/></feMerge>)";
}

// Serves one document, once: Run can be called only on an rvalue, and it changes the text in place
// while the definitions grow beside it.
class Rewriter {
public:
    Rewriter(std::string svg, double width, double height) : _svg(std::move(svg)), _width(width), _height(height) {}

    std::string Run() && {
        // No replacement contains a name from this map, so the order of entries does not matter. A
        // new entry has to keep to that.
        for (const auto& [name, attributes] : kFonts) {
            _svg = ReplaceAll(_svg, fmt::format("font-family=\"{}\"", name), attributes);
        }
        RewriteCalls();
        RewriteEmoji();
        return fmt::format("{}<defs>{}</defs>", _svg, _definitions);
    }

private:
    /// The id of a definition, which `make(id)` writes the first time.
    template <class Make>
    const std::string& Define(const std::string& key, Make make) {
        // Numbers count up from short-form-0. A known key keeps its first id, and the returned
        // reference stays valid because a map does not move its entries.
        const auto [place, isNew] = _ids.try_emplace(key, fmt::format("short-form-{}", _ids.size()));
        if (isNew) _definitions += make(place->second);
        return place->second;
    }

    void RewriteCalls() {
        for (const std::string_view name : {"linear", "across", "diagonal", "radial", "shadow", "glow", "blur"}) {
            for (const char quote : {'"', '\''}) {
                // With the equals sign and the quote in front, only a value that begins with the
                // call is matched, not the same word in running text.
                const std::string opening = fmt::format("={}{}(", quote, name);
                for (std::size_t at = 0; (at = _svg.find(opening, at)) != _svg.npos;) {
                    // Steps over the equals sign and the quote. After the replacement the search
                    // resumes at the reference, which holds no opening that could match again.
                    at += 2;
                    // The text up to the closing quote is also the key, so calls that differ only
                    // in spacing get a definition each.
                    const std::string call = _svg.substr(at, _svg.find(quote, at) - at);
                    const std::string& id =
                        Define(call, [&](const auto& newId) { return Definition(name, call, newId); });
                    _svg.replace(at, call.size(), fmt::format("url(#{})", id));
                }
            }
        }
    }

    // Gradients take a list of colours of any length. Filters need an exact count, for example
    // shadow(dx, dy, blur, colour), and otherwise end at the error below.
    std::string Definition(std::string_view name, const std::string& call, const std::string& id) const {
        const std::vector<std::string> a = ArgumentsOf(call);
        if (name == "radial") return fmt::format(R"(<radialGradient id="{}">{}</radialGradient>)", id, Stops(a));
        if (const auto linear = kLinearGradients.find(name); linear != kLinearGradients.end()) {
            return fmt::format(R"(<linearGradient id="{}" {}>{}</linearGradient>)", id, linear->second, Stops(a));
        }
        if (name == "shadow" && a.size() == 4) return Filter(id, Halo(a[0], a[1], a[2], a[3], 1));
        if (name == "glow" && a.size() == 2) return Filter(id, Halo("0", "0", a[0], a[1], 2));
        if (name == "blur" && a.size() == 1)
            return Filter(id, fmt::format(R"(<feGaussianBlur stdDeviation="{}"/>)", a[0]));
        throw std::runtime_error(fmt::format("{} has the wrong number of arguments", call));
    }

    std::string Filter(const std::string& id, const std::string& steps) const {
        // The default region of a filter would cut off a wide blur. A picture of 800 by 800 is
        // just at the limit and still gets the fixed region; one of 1000 by 800 gets three times
        // the box of the shape.
        const std::string_view region =
            _width * _height > kLargestFreelyFilteredArea
                ? R"(x="-100%" y="-100%" width="300%" height="300%")"
                : R"(filterUnits="userSpaceOnUse" x="-4000" y="-4000" width="8000" height="8000")";
        return fmt::format(R"(<filter id="{}" {}>{}</filter>)", id, region, steps);
    }

    void RewriteEmoji() {
        constexpr std::string_view kOpening = "<emoji";
        constexpr std::string_view kClosing = "</emoji>";
        for (std::size_t at = 0; (at = _svg.find(kOpening, at)) != _svg.npos;) {
            const std::size_t tagEnd = _svg.find('>', at);
            const std::size_t end = _svg.find(kClosing, at);
            // A tag without its '>' is caught here too, since npos is greater than any position.
            if (end == _svg.npos || tagEnd > end) throw std::runtime_error("an <emoji> is not closed");
            // The space after the element's name is kept, because TakeNumber searches for it.
            std::string attributes = _svg.substr(at + kOpening.size(), tagEnd - at - kOpening.size());
            const std::string emoji(Trim(_svg.substr(tagEnd + 1, end - tagEnd - 1)));
            const double x = TakeNumber(attributes, "x");
            const double y = TakeNumber(attributes, "y");
            const double size = TakeNumber(attributes, "size");
            if (size <= 0) throw std::runtime_error("an <emoji> needs a size");

            // The picture is defined one unit high and centred on the origin, so each use only has
            // to move and scale it. At size 32 it is 34 wide and 32 high, with its centre at x and
            // y.
            const std::string& id = Define(emoji, [&](const std::string& newId) {
                return fmt::format(
                    R"(<image id="{}" x="{}" y="-0.5" width="{}" height="1" href="data:image/png;base64,{}"/>)", newId,
                    -kEmojiAspect / 2, kEmojiAspect, Base64Encode(EmojiPng(emoji)));
            });
            // Attributes other than x, y and size are left over and move to the group, outside the
            // transform.
            _svg.replace(at, end + kClosing.size() - at,
                         fmt::format(R"x(<g{}><use href="#{}" transform="translate({} {}) scale({})"/></g>)x",
                                     attributes, id, x, y, size));
        }
    }

    std::string _svg;
    double _width;
    double _height;
    std::map<std::string, std::string> _ids;
    std::string _definitions;
};

}  // namespace

std::string ExpandShortForms(std::string svg, double width, double height) {
    return Rewriter(std::move(svg), width, height).Run();
}

}  // namespace plexo::packer
