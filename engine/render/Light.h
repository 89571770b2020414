#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace Engine {

class RenderRegistry;
template <class T>
class TypeBuilder;

// The sun: a directional light shining along its object's forward (+z), and the sky's ambient
// light that every face gets whatever way it turns. A face of colour c lit at angle a to the
// sun shows c × (ambient + color × intensity × max(cos a, 0) × lit), where lit is 1 in the sun
// and 1 − shadowStrength in a shadow. The first enabled light on an active object lights the
// world; without one the renderer keeps its own fixed light.
class Light : public Behaviour {
public:
    const char* TypeName() const override { return "Light"; }
    ~Light() override;

    const Color& color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    float intensity() const { return intensity_; }  ///< >= 0
    void SetIntensity(float i) { intensity_ = i; }
    const Color& ambientColor() const { return ambient_; }
    void SetAmbientColor(const Color& c) { ambient_ = c; }
    bool shadows() const { return shadows_; }  ///< casts shadows where the quality level draws them
    void SetShadows(bool s) { shadows_ = s; }
    float shadowStrength() const;  ///< [0, 1]: the share of the sun a shadow takes away
    void SetShadowStrength(float s) { shadowStrength_ = s; }
    // Towards the sun, world space (the object's back).
    Vector3 towardsLight() const;

    // The light of the current world (null when none).
    static Light* sun();

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<Light>& t);

private:
    friend class RenderRegistry;
    void Unregister();

    Color color_ = Color::White();
    float intensity_ = 1;
    Color ambient_{0.4f, 0.4f, 0.4f, 1.0f};
    bool shadows_ = true;
    float shadowStrength_ = 0.5f;
    RenderRegistry* registry_ = nullptr;
};

}  // namespace Engine
