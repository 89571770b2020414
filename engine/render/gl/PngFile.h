#pragma once
#include <string>
#include <vector>

namespace Engine::Gl {

// Writes pictures as PNG files (stb_image_write).
class PngFile {
public:
    // `rgba` holds width × height pixels of 4 bytes, top row first. False, with `error`, when
    // the size does not match or the file cannot be written.
    static bool Write(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba,
                      std::string& error);
};

}  // namespace Engine::Gl
