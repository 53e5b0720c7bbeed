#pragma once

#include <epoxy/gl.h>

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/math.h"

namespace tarnwick {

/// The shaders NAME.vert.glsl and NAME.frag.glsl, linked. They are given their version and precision here,
/// and may
/// `#include "other.glsl"`. A shader that does not compile throws std::runtime_error.
class Program {
 public:
  explicit Program(std::string_view name, std::string_view defines = "") : Program(name, name, defines) {}
  Program(std::string_view vertexName, std::string_view fragmentName, std::string_view defines);
  ~Program() { glDeleteProgram(m_Name); }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void Use() const { glUseProgram(m_Name); }

  // These set a uniform of the program in use. One that the shaders lack is passed over.
  void Set(std::string_view name, int value) { glUniform1i(Find(name), value); }
  void Set(std::string_view name, float value) { glUniform1f(Find(name), value); }
  void Set(std::string_view name, Vec2 value) { glUniform2fv(Find(name), 1, &value.x); }
  void Set(std::string_view name, Vec3 value) { glUniform3fv(Find(name), 1, &value.x); }
  void Set(std::string_view name, Vec4 value) { glUniform4fv(Find(name), 1, &value.x); }
  void Set(std::string_view name, const Mat4& value) {
    glUniformMatrix4fv(Find(name), 1, GL_FALSE, &value[0].x);
  }
  void Set(std::string_view name, std::span<const Vec4> values);

 private:
  GLint Find(std::string_view uniform);

  GLuint m_Name = glCreateProgram();
  std::map<std::string, GLint, std::less<>> m_Uniforms;
};

/// Changes whenever a shader does.
uint64_t HashOfShaders();

}  // namespace tarnwick
