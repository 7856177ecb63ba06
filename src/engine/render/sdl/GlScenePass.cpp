/*
 * Renders the scene with OpenGL, one camera view after another. DrawView clears the camera's
 * rectangle, then draws opaque meshes in instanced batches, the sky where no mesh landed, the
 * transparent meshes and last the particles. These steps share GL state: Draw binds the sampler
 * for texture unit 0, DrawView sets the viewport and scissor, and DrawMeshes sets the depth test
 * and the view uniforms that DrawTransparent goes on using. Reordering them therefore changes the
 * picture. Construction, drawing and destruction all need a current GL context.
 */
#include "engine/render/sdl/GlScenePass.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleCulling.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"

namespace stel {

namespace {
// A mat4 attribute takes four locations, so iModel fills 3 to 6 and the colour comes at 7. vHeight
// is taken before the model matrix is applied, so a reveal follows the mesh's own height however
// the instance is placed or turned.
const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColor;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out float vHeight;
void main() {
    vec4 world = iModel * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(iModel) * aNormal;
    vUv = aUv;
    vColor = iColor;
    vHeight = aPos.y;
    gl_Position = uViewProj * world;
})";

// Compiled three times: with CUTOUT for see-through pictures and revealing materials, which discard
// pixels, and without, so that every other mesh keeps the early depth test that software renderers rely
// on; those with TEXTURED or without, as a software renderer runs both sides of a branch for every pixel.
const char* kMeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in float vHeight;
uniform sampler2D uTexture;
uniform int uTextured;
uniform vec2 uTextureScale;
uniform int uUnlit;
uniform vec3 uTowardLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform vec3 uFog;  // start, end, on
uniform vec3 uFogColor;
uniform float uProgress;  // below 0: no reveal
uniform float uHalfHeight;
out vec4 fragColor;
void main() {
    vec4 c = vColor;
#if defined(CUTOUT)
    if (uTextured != 0) c *= texture(uTexture, vUv * uTextureScale);
#elif defined(TEXTURED)
    c *= texture(uTexture, vUv * uTextureScale);
#endif
#ifdef CUTOUT
    if (uProgress >= 0.0 && uHalfHeight > 0.0 && (vHeight / uHalfHeight) * 0.5 + 0.5 > 1.0 - uProgress) discard;
    if (c.a < 0.01) discard;
#endif
    if (uUnlit == 0) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        float lambert = max(dot(n, uTowardLight), 0.0);
        c.rgb *= uAmbient + uLightColor * lambert;
        float f = clamp((length(vWorld - uEye) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0) * uFog.z;
        c.rgb = mix(c.rgb, uFogColor, f);
    }
    fragColor = c;
})";

// Makes one triangle that covers the view without a vertex buffer: vertex ids 0, 1 and 2 give
// (-1,-1), (3,-1) and (-1,3), and the parts outside the view are clipped.
const char* kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);  // on the far plane: drawn after the meshes, only where none is
})";

// Both branches give uHorizon at d.y = 0, so the halves meet without a seam. The exponents below 1
// make the colour leave the horizon quickly: at d.y = 0.1 it is already about a quarter of the way
// to uTop. The lower half negates d.y because pow is undefined for a negative base.
const char* kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform vec3 uForward;
uniform vec3 uRight;  // scaled by the half-width of the view at unit distance
uniform vec3 uUp;     // likewise the half-height
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec4 fragColor;
void main() {
    vec3 d = normalize(uForward + uRight * vNdc.x + uUp * vNdc.y);
    vec3 c = d.y >= 0.0 ? mix(uHorizon, uTop, pow(d.y, 0.6)) : mix(uHorizon, uGround, pow(-d.y, 0.4));
    fragColor = vec4(c, 1.0);
})";

// Positions arrive in world space, since DrawParticles has already turned each quad towards the
// camera; there is no model matrix.
const char* kParticleVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
})";

const char* kParticleFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); })";

// Uploaded as raw bytes, so the field types must agree with the attribute pointers set in the
// GlScenePass constructor: 3, 2 and 4 floats.
struct ParticleVertex {
    Vector3 position;
    Vector2 uv;
    Color color;
};

Vector3 Rgb(Color c) {
    return {c.r, c.g, c.b};
}

// Makes the picture for particle systems that have none: opacity falls with the square of the
// distance left to the rim. Pixel (16, 16) lies 0.044 from the centre, so a is 0.956 and its alpha
// 232; a corner lies 1.37 away and is clamped to 0.
std::shared_ptr<const Texture2D> SoftDot() {
    constexpr int size = 32;
    auto dot = std::make_shared<Texture2D>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = (x + 0.5f) / size * 2.0f - 1.0f, dy = (y + 0.5f) / size * 2.0f - 1.0f;
            float a = Mathf::Clamp01(1.0f - std::sqrt(dx * dx + dy * dy));
            // Clear pixels stay white too, so that linear filtering does not mix a dark fringe
            // into the edge.
            dot->SetPixel(x, y, {255, 255, 255, static_cast<uint8_t>(a * a * 255.0f)});
        }
    return dot;
}

// Draws sharing a mesh and everything but colour go in one instanced call.
auto BatchKey(const MeshDraw& d) {
    const Material& m = *d.material;
    // DrawBatch sets these values once, from a single draw of the batch. A new per-material
    // uniform has to be added here as well, or draws would take on the look of others in their
    // batch.
    return std::make_tuple(static_cast<int>(d.mesh), m.mainTexture.get(), m.unlit, m.mainTextureScale.x,
                           m.mainTextureScale.y, m.RevealProgress());
}
}  // namespace

// GLSL wants #version ahead of everything but comments and blank space, so it is put in front of
// the defines here and left out of kMeshFragment.
GlScenePass::GlScenePass(GlTextureCache& textures)
    : textures_(textures),
      plainProgram_(kMeshVertex, (std::string("#version 330 core\n") + kMeshFragment).c_str()),
      texturedProgram_(kMeshVertex,
                       (std::string("#version 330 core\n#define TEXTURED\n") + kMeshFragment).c_str()),
      cutoutProgram_(kMeshVertex,
                     (std::string("#version 330 core\n#define CUTOUT\n") + kMeshFragment).c_str()),
      skyProgram_(kSkyVertex, kSkyFragment),
      particleProgram_(kParticleVertex, kParticleFragment),
      dot_(SoftDot()) {
    // The enum value is the index, and DrawBatch looks meshes up the same way. The array's size
    // decides how many are built, so a new primitive needs a larger array.
    for (int kind = 0; kind < static_cast<int>(meshes_.size()); ++kind)
        meshes_[kind] = std::make_unique<GlMesh>(MeshGeometry::Build(static_cast<PrimitiveMesh>(kind)));
    // A core profile context needs a vertex array bound for any draw, even the sky's, which reads
    // no attributes.
    glGenVertexArrays(1, &emptyVao_);
    glGenVertexArrays(1, &particleVao_);
    glBindVertexArray(particleVao_);
    glGenBuffers(1, &particleBuffer_);
    // glVertexAttribPointer records the buffer bound at the time of the call, so this must come
    // before the pointers.
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex),
                          reinterpret_cast<void*>(offsetof(ParticleVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex),
                          reinterpret_cast<void*>(offsetof(ParticleVertex, color)));
    glBindVertexArray(0);
    repeatSampler_ = GlTextureCache::MakeSampler(GL_REPEAT);
}

GlScenePass::~GlScenePass() {
    glDeleteSamplers(1, &repeatSampler_);
    glDeleteBuffers(1, &particleBuffer_);
    glDeleteVertexArrays(1, &particleVao_);
    glDeleteVertexArrays(1, &emptyVao_);
}

void GlScenePass::Draw(const SceneDrawList& list, int width, int height) {
    // A bound sampler overrides the filter and wrap settings of whatever texture is on the unit.
    // It is unbound at the end so that it does not affect later drawing.
    glBindSampler(0, repeatSampler_);
    for (const CameraView& view : list.views)
        DrawView(view, list.light, width, height);
    glBindSampler(0, 0);
    glDisable(GL_SCISSOR_TEST);
}

void GlScenePass::DrawView(const CameraView& view, const SceneLight& light, int width, int height) {
    const Camera& cam = *view.camera;
    // The camera's rect is in fractions of the target: x = 0.5 and width = 0.5 at 1280 pixels give
    // a view 640 wide starting at 640.
    int x = static_cast<int>(std::lround(cam.rect.x * width)),
        y = static_cast<int>(std::lround(cam.rect.y * height));
    int w = static_cast<int>(std::lround(cam.rect.width * width)),
        h = static_cast<int>(std::lround(cam.rect.height * height));
    glViewport(x, y, w, h);
    // glClear ignores the viewport but obeys the scissor, which keeps one camera from clearing
    // another's part of the target.
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    // Clearing depth obeys the depth mask, so writing has to be on before the switch.
    glDepthMask(GL_TRUE);
    switch (cam.clearFlags) {
        case CameraClearFlags::SolidColor:
            glClearColor(cam.backgroundColor.r, cam.backgroundColor.g, cam.backgroundColor.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Skybox:
            // Colour is left alone because DrawSky paints every pixel the meshes leave open.
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Depth:
            // Keeps the colours already there, so this camera draws on top of earlier ones.
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    DrawMeshes(view, light);
    if (cam.clearFlags == CameraClearFlags::Skybox) DrawSky(view);
    DrawTransparent(view);
    DrawParticles(view);
}

void GlScenePass::DrawSky(const CameraView& view) {
    const Camera& cam = *view.camera;
    // Half the view's height at unit distance. A field of view of 60 degrees gives 0.577, and with
    // an aspect of 1.778 the half-width is 1.026.
    float tanHalf = std::tan(cam.fieldOfView * Mathf::Deg2Rad * 0.5f);
    const Transform& t = *cam.transform();
    // Behind everything: the depth test leaves only the pixels no mesh covered.
    glEnable(GL_DEPTH_TEST);
    // The sky lies at depth 1.0, the same as a cleared pixel, so GL_LESS would reject it
    // everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    skyProgram_.Use();
    skyProgram_.Set("uForward", t.forward());
    skyProgram_.Set("uRight", t.right() * (tanHalf * cam.aspect()));
    skyProgram_.Set("uUp", t.up() * tanHalf);
    skyProgram_.Set("uTop", Rgb(RenderSettings::skyTopColor));
    skyProgram_.Set("uHorizon", Rgb(RenderSettings::skyHorizonColor));
    skyProgram_.Set("uGround", Rgb(RenderSettings::skyGroundColor));
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

// Uniform values stay with their program, so setting them once per view serves every batch drawn
// in it.
void GlScenePass::SetViewUniforms(GlProgram& program, const CameraView& view, const SceneLight& light) {
    program.Use();
    program.Set("uViewProj", view.projection * view.view);
    program.Set("uTexture", 0);
    program.Set("uTowardLight", light.towardLight);
    program.Set("uLightColor", Rgb(light.color));
    program.Set("uAmbient", Rgb(RenderSettings::ambientLight));
    program.Set("uEye", view.eye);
    program.Set("uFog", Vector3{RenderSettings::fogStartDistance, RenderSettings::fogEndDistance,
                                RenderSettings::fog ? 1.0f : 0.0f});
    program.Set("uFogColor", Rgb(RenderSettings::fogColor));
}

void GlScenePass::DrawMeshes(const CameraView& view, const SceneLight& light) {
    // DrawBatch chooses among these three for each batch, in DrawTransparent too, so all must be
    // ready.
    SetViewUniforms(plainProgram_, view, light);
    SetViewUniforms(texturedProgram_, view, light);
    SetViewUniforms(cutoutProgram_, view, light);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);  // the meshes wind outward in a left-handed world, which shows clockwise on screen
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    // Batched by look, near to far inside a batch so hidden pixels fail the depth test early.
    std::vector<const MeshDraw*> opaque;
    for (const MeshDraw& d : view.opaque)
        opaque.push_back(&d);
    std::sort(opaque.begin(), opaque.end(), [](const MeshDraw* a, const MeshDraw* b) {
        auto ka = BatchKey(*a), kb = BatchKey(*b);
        return ka != kb ? ka < kb : a->distance < b->distance;
    });
    std::vector<MeshInstance> batch;
    for (std::size_t i = 0; i < opaque.size(); ++i) {
        batch.push_back({opaque[i]->model, opaque[i]->material->color});
        // Equal keys are neighbours after the sort, so a batch ends where the next key differs or
        // the list does: keys A, A, B make two draws, of two instances and one.
        if (i + 1 == opaque.size() || BatchKey(*opaque[i + 1]) != BatchKey(*opaque[i])) {
            DrawBatch(*opaque[i], batch);
            batch.clear();
        }
    }
}

// Blending depends on order, so meshes are drawn singly in the list's order instead of being
// sorted into batches.
void GlScenePass::DrawTransparent(const CameraView& view) {
    if (view.transparent.empty()) return;
    glEnable(GL_BLEND);
    // Alpha has its own source factor of one, so the target keeps its coverage: 0.5 over an opaque
    // pixel gives 0.5 + 0.5 = 1, where GL_SRC_ALPHA would leave 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const MeshDraw& d : view.transparent)
        DrawBatch(d, {{d.model, d.material->color}});
    glDepthMask(GL_TRUE);
}

void GlScenePass::DrawBatch(const MeshDraw& first, const std::vector<MeshInstance>& instances) {
    const Material& m = *first.material;
    float progress = m.RevealProgress();
    // Must come before HasClearPixels, which answers true for a picture not yet in the cache and
    // would send an opaque one to the cutout program.
    GLuint texture = textures_.Get(m.mainTexture);
    bool cutout = progress >= 0.0f || (m.mainTexture && textures_.HasClearPixels(m.mainTexture.get()));
    GlProgram& program = cutout ? cutoutProgram_ : m.mainTexture ? texturedProgram_ : plainProgram_;
    GlMesh& mesh = *meshes_[static_cast<int>(first.mesh)];
    // An open mesh can be seen from behind, so both sides are drawn, and the fragment shader flips
    // the normal for back faces.
    if (mesh.closed())
        glEnable(GL_CULL_FACE);
    else
        glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    program.Use();
    program.Set("uTextured", m.mainTexture ? 1 : 0);
    program.Set("uTextureScale", m.mainTextureScale);
    program.Set("uUnlit", m.unlit ? 1 : 0);
    program.Set("uProgress", progress);
    program.Set("uHalfHeight", mesh.halfHeight());
    mesh.Draw(instances);
}

void GlScenePass::DrawParticles(const CameraView& view) {
    if (view.particles.empty()) return;
    const Transform& eye = *view.camera->transform();
    Vector3 right = eye.right(), up = eye.up();
    particleProgram_.Use();
    particleProgram_.Set("uViewProj", view.projection * view.view);
    particleProgram_.Set("uTexture", 0);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glBindVertexArray(particleVao_);
    // The vertex array does not hold this binding, and glBufferData below writes to whatever is
    // bound here.
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    GLint viewport[4] = {};
    // Reads back the viewport DrawView set, as the height in pixels is not passed in.
    glGetIntegerv(GL_VIEWPORT, viewport);
    const float viewportHeight = static_cast<float>(viewport[3]);
    std::vector<ParticleVertex> quads;
    for (const ParticleSystem* system : view.particles) {
        quads.clear();
        for (const Particle& p : system->particles()) {
            if (!ParticleCulling::Visible(view.view, view.projection, viewportHeight, p.position, p.size))
                continue;
            // Half the size each way along the camera's own axes: a particle of size 2 reaches 1
            // unit from its centre.
            Vector3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
            ParticleVertex a{p.position - r - u, {0, 0}, p.color}, b{p.position + r - u, {1, 0}, p.color};
            ParticleVertex c{p.position + r + u, {1, 1}, p.color}, d{p.position - r + u, {0, 1}, p.color};
            // Two triangles sharing the diagonal from a to c, six vertices for each particle.
            quads.insert(quads.end(), {a, b, c, a, c, d});
        }
        if (quads.empty()) continue;
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, textures_.Get(system->texture ? system->texture : dot_));
        // Replaces the whole store for each system, so the driver need not wait for the previous
        // draw to finish reading it.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(ParticleVertex)),
                     quads.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(quads.size()));
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

}  // namespace stel
