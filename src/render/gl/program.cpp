/*
 * Builds shader programs from sources embedded in the executable. A source has its includes
 * expanded and the preamble and defines put before it, is compiled and attached, and the pair is
 * then linked; a failure at any step throws with the file or shader name. Uniforms are looked up
 * by name once and remembered.
 */
#include "render/gl/program.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

#include "engine/base/hash.h"

namespace tarnwick {
namespace {

constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";
constexpr std::string_view kInclude = "#include \"";

const std::map<std::string_view, std::string_view> kShaders{
#include "shaders.inc"
};

std::string_view EmbeddedShader(std::string_view file) {
  const auto found = kShaders.find(file);
  if (found == kShaders.end()) throw std::runtime_error(fmt::format("there is no shader {}", file));
  return found->second;
}

std::string WithIncludes(std::string_view file) {
  std::string text(EmbeddedShader(file));
  // The search resumes where the text was inserted, so includes within it are expanded too. For
  // `#include "a.glsl"` at 0, the name starts at 10, the closing quote is at 16, and 17 characters
  // are replaced.
  for (size_t start = text.find(kInclude); start != std::string::npos; start = text.find(kInclude, start)) {
    const size_t name = start + kInclude.size();
    const size_t quote = text.find('"', name);
    text.replace(start, quote + 1 - start, EmbeddedShader(text.substr(name, quote - name)));
  }
  return text;
}

template <class GetStatus, class GetLog>
void Verify(GLuint name, GLenum status, GetStatus getStatus, GetLog getLog, std::string_view what) {
  GLint succeeded = GL_FALSE;
  getStatus(name, status, &succeeded);
  if (succeeded) return;
  std::array<char, 2048> log{};
  getLog(name, log.size(), nullptr, log.data());
  throw std::runtime_error(fmt::format("shader {}: {}", what, log.data()));
}

GLuint Attach(GLuint program, GLenum stage, const std::string& file, std::string_view defines) {
  // GLSL accepts `#version` only at the very start, so the defines follow the preamble.
  const std::string source = fmt::format("{}{}\n{}", kPreamble, defines, WithIncludes(file));
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // An attached shader is only marked for deletion, so its status and log can still be read below;
  // detaching it after the link frees it.
  glDeleteShader(shader);
  Verify(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, file);
  return shader;
}

}  // namespace

Program::Program(std::string_view vertexName, std::string_view fragmentName, std::string_view defines) {
  const std::array shaders{
      Attach(m_Name, GL_VERTEX_SHADER, fmt::format("{}.vert.glsl", vertexName), defines),
      Attach(m_Name, GL_FRAGMENT_SHADER, fmt::format("{}.frag.glsl", fragmentName), defines)};
  glLinkProgram(m_Name);
  for (const GLuint shader : shaders) glDetachShader(m_Name, shader);
  Verify(m_Name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, fragmentName);
}

void Program::Set(std::string_view name, std::span<const Vec4> values) {
  if (!values.empty()) glUniform4fv(Find(name), static_cast<GLsizei>(values.size()), &values.front().x);
}

GLint Program::Find(std::string_view uniform) {
  // A uniform that the shaders lack is remembered as -1, which OpenGL ignores when it is set.
  if (const auto known = m_Uniforms.find(uniform); known != m_Uniforms.end()) return known->second;
  const std::string name(uniform);
  return m_Uniforms[name] = glGetUniformLocation(m_Name, name.c_str());
}

uint64_t HashOfShaders() {
  Hasher hash;
  // The map is sorted by file name, so the texts are hashed in a fixed order.
  for (const auto& [file, text] : kShaders) hash.AddBytes(text);
  return hash.Result();
}

}  // namespace tarnwick
