/*
 * Converts between Image and PNG bytes with libpng's simplified png_image API, and writes files
 * through AtomicFile so that a failed write leaves no partial file. It also reshapes screen images
 * by nearest-neighbour scaling, and rethrows every libpng or file failure as PictureError carrying
 * the underlying message.
 */
#include "picture/png_file.h"

#include <png.h>

#include "core/failure.h"
#include "platform/atomic_file.h"

namespace veldar {

std::string encode_png(const Image& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // This first call only measures the output into `size`; the buffer is then allocated and the
    // second call encodes into it. Row stride 0 means rows packed at width * 3 bytes.
    if (!png_image_write_get_memory_size(png, size, 0, image.rgb.data(), 0, nullptr))
        throw PictureError(std::string("cannot encode the picture: ") + png.message);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.rgb.data(), 0, nullptr))
        throw PictureError(std::string("cannot encode the picture: ") + png.message);
    // Trimmed to the size the encoder reports writing.
    bytes.resize(size);
    return bytes;
}

void write_png(const std::string& path, const Image& image) {
    const std::string bytes = encode_png(image);
    try {
        AtomicFile file(path);
        file.commit(bytes);
    } catch (const RuntimeFailure& e) {
        throw PictureError("cannot write the picture '" + path + "': " + e.what());
    }
}

Image read_png(const std::string& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str()))
        throw PictureError("cannot read the picture '" + path + "': " + png.message);
    // Setting the format after begin_read asks libpng to convert whatever the file holds to RGB,
    // and PNG_IMAGE_SIZE then uses that format.
    png.format = PNG_FORMAT_RGB;
    Image image{static_cast<int>(png.width), static_cast<int>(png.height),
                std::vector<std::uint8_t>(PNG_IMAGE_SIZE(png))};
    const png_color black{0, 0, 0};
    if (!png_image_finish_read(&png, &black, image.rgb.data(), 0, nullptr)) {
        const std::string why = png.message;
        // Freed only here, because libpng releases its state itself after a successful
        // finish_read.
        png_image_free(&png);
        throw PictureError("cannot read the picture '" + path + "': " + why);
    }
    return image;
}

Image shape_picture(const Image& screen, PictureSize size) {
    // Example: monitor shape with a 640-wide screen gives height 480, and scale 2 then makes 1280
    // x 960.
    const int height = size.monitor ? screen.width * 3 / 4 : screen.height;
    if (size.scale == 1 && height == screen.height) return screen;
    return scale_nearest(screen, screen.width * size.scale, height * size.scale);
}

}  // namespace veldar
