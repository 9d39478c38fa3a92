/*
 * Draws batches of textured quads in the order given, with premultiplied blending. One index
 * buffer, filled at the start, serves every quad, and the vertices are sent anew for each call.
 * Both builds of the shader number their attributes alike, so Draw describes the vertex layout
 * once and then switches program, texture and clip by batch. Textures must be uploaded before the
 * Draw that binds them, and the end of Draw may free some that it did not use.
 */
#include "platform/graphics/gl_device.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <algorithm>

#include "platform/graphics/gl_program.h"

namespace tg {
namespace {

// Maps 0 to -1 and the screen's size to 1 on both axes, so y counts upwards from the bottom.
constexpr const char* kVertexShader = R"(
uniform vec2 screenSize;
attribute vec4 place, multiplyIn, addIn;
varying vec2 uv;
varying vec4 multiply, add;
void main() {
  gl_Position = vec4(place.xy / screenSize * 2.0 - 1.0, 0.0, 1.0);
  uv = place.zw;
  multiply = multiplyIn;
  add = addIn;
})";

// One mipmap level is read, not two, which halves the cost in software. The bias prefers the sharper one.
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D page;
varying vec2 uv;
varying vec4 multiply, add;
void main() {
  vec4 texel = texture2D(page, uv, -0.25);
  vec4 color = texel * multiply;
#if RECOLORS
  color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), add.a) + add.rgb * texel.a;
#endif
  gl_FragColor = color;
})";

constexpr std::size_t kQuadsPerCall = 65536 / 4;  // As many as 16-bit indices reach.

// In software every pixel pays for the whole shader, so batches with no grey and no fill get a build without them.
GLuint BuildShader(bool recolors) {
  // The shader's text starts with a line break, which ends the define.
  const std::string fragment = fmt::format("#define RECOLORS {:d}{}", recolors, kFragmentShader);
  // This order gives the numbers 0, 1 and 2 that Draw passes to Describe.
  return BuildProgram(kVertexShader, fragment.c_str(), {"place", "multiplyIn", "addIn"});
}

void DrawQuads(std::span<const Vertex> vertices) {
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
  // Four vertices make six indices, and the null is an offset into the bound index buffer, not a
  // pointer.
  glDrawElements(GL_TRIANGLES, vertices.size() / 4 * 6, GL_UNSIGNED_SHORT, nullptr);
}

void Describe(GLuint attribute, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(attribute);
  // Bytes are scaled from 0..255 to 0..1, and floats are taken as they are. Four values are read
  // from the offset on, so the place attribute takes in the two floats that follow the position.
  glVertexAttribPointer(attribute, 4, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

}  // namespace

GlDevice::GlDevice() : plainProgram(BuildShader(false)), recoloringProgram(BuildShader(true)) {
  std::vector<GLushort> indices;
  for (std::size_t quad = 0; quad < kQuadsPerCall; ++quad) {
    // Two triangles share the diagonal from corner 0 to 2, so a quad's vertices must run around
    // its edge. The second quad gets 4, 5, 6, 4, 6, 7.
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
  }
  glGenBuffers(1, &vertexBuffer);
  glGenBuffers(1, &indexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
  // Rows are packed without padding. A glyph patch 3 texels wide has rows of 6 bytes, where the
  // default alignment would step by 8.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glDisable(GL_DITHER);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GlDevice::Draw(Vec2 screenSize, Color background, std::span<const Batch> batches) {
  const Rect screen{{}, screenSize};
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  // A clear obeys the scissor but not the viewport. It is therefore off for the black around the
  // picture, then set to keep the background inside.
  glDisable(GL_SCISSOR_TEST);
  if (viewport.x > 0 || viewport.y > 0) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Scissor(screen, screenSize);
  }
  glClearColor(background.r, background.g, background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);

  for (const GLuint program : {plainProgram, recoloringProgram}) {
    // A uniform goes to the program in use, so each is made current in turn.
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "screenSize"), screenSize.x, screenSize.y);
  }
  // Must precede Describe, since an attribute remembers the buffer that is bound when it is
  // described.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  Describe(0, GL_FLOAT, offsetof(Vertex, position));
  Describe(1, GL_UNSIGNED_BYTE, offsetof(Vertex, multiply));
  Describe(2, GL_UNSIGNED_BYTE, offsetof(Vertex, add));

  for (const Batch& batch : batches) {
    batch.clip ? Scissor(*batch.clip, screenSize) : glDisable(GL_SCISSOR_TEST);
    glUseProgram(batch.recolors ? recoloringProgram : plainProgram);
    GlTextures::Bind(batch.texture);
    for (std::span<const Vertex> left = batch.vertices; !left.empty();) {
      // Cuts fall on whole quads: 100000 vertices go as 65536 and 34464.
      const std::size_t count = std::min(left.size(), kQuadsPerCall * 4);
      DrawQuads(left.first(count));
      left = left.subspan(count);
    }
  }
  glDisable(GL_SCISSOR_TEST);
  // Comes after the last draw call, as it may delete a texture.
  textures.EndFrame();
}

void GlDevice::Scissor(Rect area, Vec2 screenSize) const {
  const Vec2 scale = Vec2(viewport.width, viewport.height) / screenSize;
  // Rounds the edges, not the size, so that neighbours meet. At a scale of 1.5, areas from 0 to 5
  // and 5 to 10 become 0 to 8 and 8 to 15.
  const glm::ivec2 min(area.min * scale + 0.5f), max(area.max * scale + 0.5f);
  glEnable(GL_SCISSOR_TEST);
  glScissor(viewport.x + min.x, viewport.y + min.y, max.x - min.x, max.y - min.y);
}

}  // namespace tg
