/*
 * Checks that a pixel buffer matches its stated size, then has stb_image_write encode it as a PNG
 * file.
 */
#include "engine/render/gl/PngFile.h"

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#endif
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace Engine::Gl {

bool PngFile::Write(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba,
                    std::string& error) {
    // Widened before multiplying, so a large picture cannot overflow int here; 720 × 1280 needs
    // 3,686,400 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        error = "the picture is empty";
        return false;
    }
    // The last argument is the row stride: 2,880 bytes at width 720, without padding.
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        error = "the file cannot be written";
        return false;
    }
    return true;
}

}  // namespace Engine::Gl
