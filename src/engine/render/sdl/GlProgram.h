#pragma once
// A linked vertex and fragment shader pair, with its uniforms looked up once by name.
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/Matrix4x4.h"
#include "engine/render/sdl/Gl.h"

namespace stel {

class GlProgram {
public:
    GlProgram(const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool ok() const { return id_ != 0; }
    void Use() const { glUseProgram(id_); }
    void Set(const char* name, float v);
    void Set(const char* name, int v);
    void Set(const char* name, Vector2 v);
    void Set(const char* name, Vector3 v);
    void Set(const char* name, Color c);
    void Set(const char* name, const Matrix4x4& m);

private:
    GLint Location(const char* name);
    GLuint id_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace stel
