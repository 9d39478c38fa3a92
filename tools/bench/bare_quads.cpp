/*
 * Queues textured quads as pairs of triangles and draws them all with one call. Add appends to the
 * queue and Draw uploads and empties it, so every picture needs its quads added again.
 */
#include "bare_quads.h"

#include <GLES2/gl2.h>

#include "platform/graphics/gl_program.h"

namespace tg {
namespace {

constexpr const char* kVertexShader = R"(
attribute vec4 place;
varying vec2 uv;
void main() { gl_Position = vec4(place.xy, 0.0, 1.0); uv = place.zw; })";

constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D page;
varying vec2 uv;
void main() { gl_FragColor = texture2D(page, uv); })";

}  // namespace

BareQuads::BareQuads() : program(BuildProgram(kVertexShader, kFragmentShader, {"place"})) { glGenBuffers(1, &buffer); }

void BareQuads::Add(Rect area, Rect uv) {
  for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
    vertices.push_back(area.min + area.Size() * corner);
    vertices.push_back(uv.min + uv.Size() * corner);
  }
}

void BareQuads::Draw() {
  glClear(GL_COLOR_BUFFER_BIT);
  glUseProgram(program);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vec2), vertices.data(), GL_STREAM_DRAW);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
  // This shader reads only attribute 0. Arrays that other drawing left enabled could still point
  // at buffers of their own.
  glDisableVertexAttribArray(1);
  glDisableVertexAttribArray(2);
  glDrawArrays(GL_TRIANGLES, 0, vertices.size() / 2);
  // Waits for the GPU, so that a timing around Draw includes the filling of the pixels.
  glFinish();
  vertices.clear();
}

}  // namespace tg
