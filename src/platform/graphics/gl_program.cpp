/*
 * Builds a program from its two sources in one pass and checks for errors once, at the end: a
 * shader that did not compile makes the link fail too.
 */
#include "platform/graphics/gl_program.h"

#include <GLES2/gl2.h>

#include <stdexcept>
#include <string>

namespace tg {

unsigned BuildProgram(const char* vertexSource, const char* fragmentSource,
                      std::initializer_list<const char*> attributes) {
  const GLuint program = glCreateProgram();
  for (const auto& [kind, source] : {std::pair(GL_VERTEX_SHADER, vertexSource), {GL_FRAGMENT_SHADER, fragmentSource}}) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader, which lives on while it is attached to the program.
    glDeleteShader(shader);
  }
  GLuint index = 0;
  // The numbers take effect at the link, so they must be given before it.
  for (const char* name : attributes) glBindAttribLocation(program, index++, name);
  glLinkProgram(program);

  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    char reason[256] = "";
    glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
    throw std::runtime_error(std::string("the graphics driver refuses the shader: ") + reason);
  }
  return program;
}

}  // namespace tg
