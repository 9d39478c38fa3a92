#pragma once

#include <initializer_list>

namespace tg {

// Compiles and links a shader program whose attributes are numbered in the order given. Throws if GL refuses it.
unsigned BuildProgram(const char* vertexSource, const char* fragmentSource,
                      std::initializer_list<const char*> attributes);

}  // namespace tg
