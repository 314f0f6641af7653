/*
 * Turns the description of a sprite or picture into SVG source and, on request, into image bytes.
 * The constructor does the checking: it settles size and resolution, joins the written SVG and an
 * emoji, then appends the shared definitions they refer to. Rendering only reads the result, so
 * one object can serve several scales and formats. Errors are reported at the place where the art
 * was written.
 */
#include "tools/packer/art.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/text/strings.h"

namespace plexo::packer {
namespace {

constexpr double kIconSize = 128;
constexpr double kLargestSide = 8192;

std::vector<double> Numbers(const Value& value) {
    if (value.IsNumber()) return {value.AsNumber()};
    std::vector<double> numbers;
    for (const Value& item : value.Items()) numbers.push_back(item.AsNumber());
    return numbers;
}

/// `count` numbers, from a shorter list by repeating it.
Json::Array Repeated(const Value& value, std::size_t count) {
    // For a count of 4, the number 5 gives 5, 5, 5, 5 and the list 4, 8 gives 4, 8, 4, 8, while
    // three numbers fail because 4 % 3 is 1. The test for an empty list comes first, as the
    // remainder would otherwise divide by zero.
    const std::vector<double> numbers = Numbers(value);
    if (numbers.empty() || count % numbers.size() != 0) value.Fail(fmt::format("expected {} numbers", count));
    Json::Array all;
    for (std::size_t i = 0; i < count; ++i) all.emplace_back(numbers[i % numbers.size()]);
    return all;
}

std::string Icon(const std::string& emoji, double width, double height, bool hasShadow) {
    // In 100 by 200 the side is 100 and the centre 50, 100. With a shadow the emoji shrinks to 88,
    // and the shadow gets 2.5 for both its numbers.
    const double side = std::min(width, height);
    const std::string shadow = fmt::format(R"x( filter="shadow(0, {0}, {0}, #00000090)")x", side / 40);
    return fmt::format(R"(<emoji x="{}" y="{}" size="{}"{}>{}</emoji>)", width / 2, height / 2,
                       hasShadow ? side * 0.88 : side, hasShadow ? shadow : "", emoji);
}

/// Appends the shared definitions that the SVG refers to, and those that they refer to.
void AddDefinitions(std::string& svg, const NamedValues& defs, const Place& place) {
    // The search runs on into the text appended below, which is how definitions used by other
    // definitions are found. Colours such as fill="#fff" are passed over, since only url( and href
    // references count.
    for (std::size_t at = 0; (at = svg.find('#', at + 1)) != svg.npos;) {
        const std::string_view before = std::string_view(svg).substr(0, at);
        if (!before.ends_with("url(") && !before.ends_with("href=\"") && !before.ends_with("href='")) continue;
        const std::string name = svg.substr(at + 1, svg.find_first_of(")\"'", at) - at - 1);
        // An id already present ends the matter. That lets the art's own definition win over a
        // shared one, and keeps definitions that refer to each other from being added forever.
        if (Contains(svg, fmt::format("id=\"{}\"", name)) || Contains(svg, fmt::format("id='{}'", name))) continue;

        const auto found = defs.find(name);
        if (found == defs.end()) place.Fail(fmt::format("there is no definition '{}'", name));
        std::string element(Trim(SvgText(found->second)));
        const std::size_t afterTag = element.find_first_of(" \n/>");
        if (!element.starts_with('<') || afterTag == element.npos) found->second.Fail("expected an SVG element");
        // The id goes right behind the tag name, so <filter x="0"> becomes <filter id="glow"
        // x="0"> for a reference to glow.
        svg += fmt::format("<defs>{}</defs>", element.insert(afterTag, fmt::format(" id=\"{}\"", name)));
    }
}

}  // namespace

std::string SvgText(const Value& svg) {
    return svg.ToText("\n");
}

Art::Art(const Value& written, const NamedValues& defs) : _place(written.Where()) {
    // A bare text is short for a description with only an emoji.
    const Value description = written.IsText() ? Value(Value::Map{{"emoji", written}}, _place) : written;
    description.AllowOnly({"size", "svg", "emoji", "shadow", "border", "pivot", "resolution"});
    const Value* const emoji = description.Find("emoji");

    const Json::Array size =
        Repeated(emoji && !description.Find("size") ? Value(kIconSize, _place) : description.At("size"), 2);
    _width = size[0].AsNumber();
    _height = size[1].AsNumber();
    _resolution = description.NumberOr("resolution", 1);
    // The limit holds for side times resolution: a side of 5000 passes at resolution 1 and fails
    // at 2.
    if (std::min({_width, _height, _resolution}) <= 0 || std::max(_width, _height) * _resolution > kLargestSide) {
        _place.Fail("the size is out of range");
    }

    _data.Set("size", size);
    for (const auto& [key, count] : {std::pair("border", 4), std::pair("pivot", 2)}) {
        if (const Value* numbers = description.Find(key); numbers && !numbers->IsNull()) {
            _data.Set(key, Repeated(*numbers, count));
        }
    }

    // The SVG may be left out only when there is an emoji. With both, the emoji is appended second
    // and so is painted on top.
    if (!emoji || description.Find("svg")) _svg = SvgText(description.At("svg"));
    if (emoji) _svg += Icon(emoji->AsText(), _width, _height, description.Flag("shadow"));
    AddDefinitions(_svg, defs, _place);
}

std::string Art::Recipe() const {
    // Border and pivot are left out because they go into the data and do not change the pixels.
    return fmt::format("{} {} {} {}", _width, _height, _resolution, _svg);
}

std::string Art::Render(double scale, ImageFormat format) const {
    const auto pixels = [&](double side) {
        return std::max(1, static_cast<int>(std::lround(side * scale * _resolution)));
    };
    try {
        // Width and height are rounded separately, so 3 by 5 at half scale becomes 2 by 3. Without
        // the aspect ratio switched off, the drawing would not fill that slightly different shape.
        const std::string document = fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 {} {}")"
            R"( preserveAspectRatio="none" font-family="Lato" color-interpolation-filters="sRGB">{}</svg>)",
            _width, _height, ExpandShortForms(_svg, _width, _height));
        return Rasterize(document, pixels(_width), pixels(_height), format);
    } catch (const std::runtime_error& error) {
        _place.Fail(error.what());
    }
}

}  // namespace plexo::packer
