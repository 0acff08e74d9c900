#pragma once
// Writes RGBA8 pixels (rows from the top) as a PNG file.
#include <string>
#include <vector>

namespace engine {

// False (and a log line) when the size does not match or the file cannot be written.
bool WritePng(const std::string& path, const std::vector<unsigned char>& rgba, int width, int height);

}  // namespace engine
