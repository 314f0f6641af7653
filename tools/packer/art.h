#pragma once

#include "tools/packer/catalog.h"

namespace plexo::packer {

enum class ImageFormat { Png, Jpeg };

/// A sprite or picture as content describes it.
class Art {
public:
    Art(const Value& description, const NamedValues& defs);

    /// What the engine stores beside the picture.
    const Json& Data() const { return _data; }
    /// Everything that decides how it looks.
    std::string Recipe() const;
    /// `scale` is pixels to the design pixel. Safe to call from any thread.
    std::string Render(double scale, ImageFormat format) const;

private:
    double _width = 0;
    double _height = 0;
    double _resolution = 1;
    std::string _svg;
    Json _data;
    Place _place;
};

/// The SVG's own lines: a text, or lists of them.
std::string SvgText(const Value& svg);

// The two steps of rendering. Each throws std::runtime_error.

/// Rewrites emoji, font names and the short forms of gradients and filters as standard SVG.
std::string ExpandShortForms(std::string svg, double width, double height);
std::string Rasterize(const std::string& document, int width, int height, ImageFormat format);

}  // namespace plexo::packer
