/*
 * Builds a shader program from two sources and sets its uniforms by name. A failed compile or link
 * is logged and leaves the id at 0, which ok() reports. Set writes to whichever program is
 * current, so Use must come first.
 */
#include "engine/render/sdl/GlProgram.h"

#include "engine/core/Debug.h"

namespace stel {

namespace {
GLuint Compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    Debug::LogError(std::string("Shader did not compile: ") + log);
    glDeleteShader(shader);
    return 0;
}
}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) {
    // Both are compiled before either is checked, so errors in both reach the log.
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource), fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (vs && fs) {
        id_ = glCreateProgram();
        glAttachShader(id_, vs);
        glAttachShader(id_, fs);
        glLinkProgram(id_);
        GLint ok = GL_FALSE;
        glGetProgramiv(id_, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[1024] = {};
            glGetProgramInfoLog(id_, sizeof log, nullptr, log);
            Debug::LogError(std::string("Shader did not link: ") + log);
            glDeleteProgram(id_);
            id_ = 0;
        }
    }
    // A linked program no longer needs its shader objects; while attached they are only marked for
    // deletion and go with it.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
}

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

// Names that the program lacks are cached as -1, which the glUniform calls ignore. Callers can
// therefore set uProgress on a variant whose code does not use it.
GLint GlProgram::Location(const char* name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    GLint at = glGetUniformLocation(id_, name);
    locations_.emplace(name, at);
    return at;
}

void GlProgram::Set(const char* name, float v) {
    glUniform1f(Location(name), v);
}
void GlProgram::Set(const char* name, int v) {
    glUniform1i(Location(name), v);
}
void GlProgram::Set(const char* name, Vector2 v) {
    glUniform2f(Location(name), v.x, v.y);
}
void GlProgram::Set(const char* name, Vector3 v) {
    glUniform3f(Location(name), v.x, v.y, v.z);
}
void GlProgram::Set(const char* name, Color c) {
    glUniform4f(Location(name), c.r, c.g, c.b, c.a);
}
// GL_FALSE means the floats are already column by column, as in the instance matrices.
void GlProgram::Set(const char* name, const Matrix4x4& m) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, m.m.data());
}

}  // namespace stel
