#pragma once

#include <glm/vec2.hpp>
#include <string>

namespace tg {

// Reads a size such as 540x960 from the command line. Throws for anything else, and for a shape that is not upright.
glm::ivec2 ParseScreenSize(const std::string& text);

}  // namespace tg
