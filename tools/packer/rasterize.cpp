/*
 * Turns an SVG document into the bytes of a PNG or JPEG file. Draw renders it with librsvg onto a
 * cairo surface of the asked size, ToPixbuf converts the pixels, and Rasterize encodes them in
 * memory. Failures that come back as a GError are thrown as exceptions.
 */
#include <librsvg/rsvg.h>

#include <memory>

#include "platform/text/strings.h"
#include "tools/packer/art.h"

namespace plexo::packer {
namespace {

template <class T>
using GObjectPtr = std::unique_ptr<T, void (*)(void*)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Takes over the error: its message is copied before it is freed. Null means that nothing went
// wrong.
void ThrowIfSet(GError* error) {
    if (!error) return;
    const std::string message(Trim(error->message));
    g_error_free(error);
    throw std::runtime_error(message);
}

Surface Draw(const std::string& document, int width, int height) {
    GError* error = nullptr;
    const GObjectPtr<RsvgHandle> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    ThrowIfSet(error);

    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    rsvg_handle_render_document(svg.get(), context.get(), &viewport, &error);
    ThrowIfSet(error);
    // Cairo may hold drawing back, so it is flushed before the pixels are read directly.
    cairo_surface_flush(surface.get());
    return surface;
}

/// From premultiplied pixels to plain ones; without an alpha channel, as they look over black.
GObjectPtr<GdkPixbuf> ToPixbuf(cairo_surface_t* surface, bool withAlpha) {
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    GObjectPtr<GdkPixbuf> pixbuf(gdk_pixbuf_new(GDK_COLORSPACE_RGB, withAlpha, 8, width, height), g_object_unref);
    for (int y = 0; y < height; ++y) {
        // A pixel is one 32-bit number with alpha in the top byte, then red, green and blue. Rows
        // may be padded, hence the stride.
        const auto* from = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                                                  y * cairo_image_surface_get_stride(surface));
        guchar* to = gdk_pixbuf_get_pixels(pixbuf.get()) + y * gdk_pixbuf_get_rowstride(pixbuf.get());
        for (int x = 0; x < width; ++x) {
            // Dividing by 255 leaves premultiplied colours as they are, which is how they look
            // over black. With alpha 128, a stored 64 becomes (64 * 255 + 64) / 128 = 128; adding
            // half of alpha rounds to the nearest.
            const std::uint32_t alpha = withAlpha ? from[x] >> 24 : 255;
            for (const int shift : {16, 8, 0}) {
                *to++ = alpha == 0
                            ? 0
                            : std::min<std::uint32_t>(((from[x] >> shift & 0xFF) * 255 + alpha / 2) / alpha, 255);
            }
            if (withAlpha) *to++ = alpha;
        }
    }
    return pixbuf;
}

}  // namespace

std::string Rasterize(const std::string& document, int width, int height, ImageFormat format) {
    const bool isPng = format == ImageFormat::Png;
    const GObjectPtr<GdkPixbuf> pixbuf = ToPixbuf(Draw(document, width, height).get(), isPng);
    gchar* bytes = nullptr;
    gsize size = 0;
    GError* error = nullptr;
    gdk_pixbuf_save_to_buffer(pixbuf.get(), &bytes, &size, isPng ? "png" : "jpeg", &error,
                              isPng ? "compression" : "quality", isPng ? "3" : "90", nullptr);
    // Owns the buffer before the check, so that it is freed even if ThrowIfSet throws.
    const GObjectPtr<gchar> owner(bytes, g_free);
    ThrowIfSet(error);
    return {bytes, size};
}

}  // namespace plexo::packer
