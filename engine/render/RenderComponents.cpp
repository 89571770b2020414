/*
 * Ties the members of the render classes to the keys that data files use for them. The Reflect
 * functions pair a key with a member pointer, and RegisterRenderComponents then makes the classes
 * and two enums known to the registry by name. Types that build on Renderer take in its fields
 * through Base. RenderFieldCodecs.h has to be included here, because a template specialisation
 * must be declared before the first use that would instantiate it.
 */
#include "engine/render/RenderComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderFieldCodecs.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TypeBuilder.h"

namespace Engine {

// The data fields of the render classes, here so that the render state links without data
// loading wherever it is not wanted.
void Material::Reflect(TypeBuilder<Material>& t) {
    // The string is the key in data and need not match the member: mainColorName fills mainColor_.
    // A member can be renamed freely, but a changed key no longer matches the data files already
    // written with it.
    t.Field("mainColorName", &Material::mainColor_)
        .Field("properties", &Material::props_)
        .Field("keywords", &Material::keywords_);
}

void Texture::Reflect(TypeBuilder<Texture>& t) { t.Field("width", &Texture::width_).Field("height", &Texture::height_); }

void Sprite::Reflect(TypeBuilder<Sprite>& t) {
    t.Field("texture", &Sprite::texture_)
        .Field("rect", &Sprite::rect_)
        .Field("pivot", &Sprite::pivot_)
        .Field("pixelsPerUnit", &Sprite::pixelsPerUnit_)
        .Field("color", &Sprite::color_);
}

void MeshFilter::Reflect(TypeBuilder<MeshFilter>& t) { t.Field("mesh", &MeshFilter::mesh_); }

// Data fills materials_ directly, not through SetSharedMaterials, so owned_ is not resized along
// with it. The Renderer methods that use owned_ therefore resize it first.
void Renderer::Reflect(TypeBuilder<Renderer>& t) { t.Field("materials", &Renderer::materials_); }

// There are no fields of its own to add; the Base call is what brings in "materials".
void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& t) { t.Base<Renderer>(); }

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& t) {
    t.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite_)
        .Field("color", &SpriteRenderer::color_)
        .Field("flipX", &SpriteRenderer::flipX_)
        .Field("flipY", &SpriteRenderer::flipY_)
        .Field("drawMode", &SpriteRenderer::drawMode_)
        .Field("size", &SpriteRenderer::size_);
}

void LineRenderer::Reflect(TypeBuilder<LineRenderer>& t) {
    t.Base<Renderer>()
        .Field("positions", &LineRenderer::positions_)
        .Field("startWidth", &LineRenderer::startWidth_)
        .Field("endWidth", &LineRenderer::endWidth_)
        .Field("startColor", &LineRenderer::startColor_)
        .Field("endColor", &LineRenderer::endColor_)
        .Field("loop", &LineRenderer::loop_)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace_);
}

void Camera::Reflect(TypeBuilder<Camera>& t) {
    // The keys for the clip planes are longer than the members: nearClipPlane fills near_ and
    // farClipPlane fills far_.
    t.Field("fieldOfView", &Camera::fieldOfView_)
        .Field("orthographic", &Camera::orthographic_)
        .Field("orthographicSize", &Camera::orthographicSize_)
        .Field("nearClipPlane", &Camera::near_)
        .Field("farClipPlane", &Camera::far_)
        .Field("depth", &Camera::depth_)
        .Field("cullingMask", &Camera::cullingMask_)
        .Field("backgroundColor", &Camera::backgroundColor_);
}

void ParticleSystem::MainModule::Reflect(TypeBuilder<MainModule>& t) {
    t.Field("duration", &MainModule::duration)
        .Field("loop", &MainModule::loop)
        .Field("playOnAwake", &MainModule::playOnAwake)
        .Field("startLifetime", &MainModule::startLifetime)
        .Field("startSpeed", &MainModule::startSpeed)
        .Field("startSize", &MainModule::startSize)
        .Field("startColor", &MainModule::startColor)
        .Field("maxParticles", &MainModule::maxParticles)
        .Field("simulationSpace", &MainModule::simulationSpace);
}

void ParticleSystem::Burst::Reflect(TypeBuilder<Burst>& t) {
    t.Field("time", &Burst::time)
        .Field("count", &Burst::count)
        .Field("cycleCount", &Burst::cycleCount)
        .Field("repeatInterval", &Burst::repeatInterval);
}

void ParticleSystem::EmissionModule::Reflect(TypeBuilder<EmissionModule>& t) {
    t.Field("enabled", &EmissionModule::enabled)
        .Field("rateOverTime", &EmissionModule::rateOverTime)
        .Field("bursts", &EmissionModule::bursts);
}

// The settings sit one level down in data, under "main" and "emission", so the duration is found
// at main.duration and the bursts at emission.bursts. The module types and Burst are not
// registered by name below; they are described by their own Reflect functions.
void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& t) {
    t.Field("main", &ParticleSystem::main_).Field("emission", &ParticleSystem::emission_);
}

void RegisterRenderComponents(ComponentRegistry& registry) {
    // These strings are the type names data refers to, so changing one breaks the files that use
    // it. Renderer is left out because it is abstract (TryGetWorldBounds is pure virtual) and
    // cannot be created by itself. QualityLevels is registered as a whole asset; the single
    // QualityLevel entries are reached through its "levels" field.
    registry.Register<Material>("Material")
        .Register<Texture>("Texture")
        .Register<Sprite>("Sprite")
        .Register<MeshFilter>("MeshFilter")
        .Register<MeshRenderer>("MeshRenderer")
        .Register<SpriteRenderer>("SpriteRenderer")
        .Register<LineRenderer>("LineRenderer")
        .Register<Camera>("Camera")
        .Register<ParticleSystem>("ParticleSystem")
        .Register<QualityLevels>("QualityLevels");
    // Enumerators are listed by hand, so a new one has no name for data until it is added here.
    registry.Enum<SpriteDrawMode>({{"Simple", SpriteDrawMode::Simple}, {"Sliced", SpriteDrawMode::Sliced}, {"Tiled", SpriteDrawMode::Tiled}});
    registry.Enum<ParticleSystemSimulationSpace>(
        {{"Local", ParticleSystemSimulationSpace::Local}, {"World", ParticleSystemSimulationSpace::World}});
}

}  // namespace Engine
