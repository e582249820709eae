#pragma once

#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Look/Theme.h"
#include "Game/Prelude.h"

/// Colours the sprite renderer on its own object, if there is one. A material is a tone of a picture that is baked in
/// all of them.
class ColorHandler final : public Component {
public:
    explicit ColorHandler(std::string tonedPicture = {}) : picture(std::move(tonedPicture)) {}

    void SetColor(Color color) {
        if (Renderer()) {
            Renderer()->color = color;
        }
    }
    Color GetColor() const { return Renderer() ? Renderer()->color : Color{}; }
    void SetMaterial(Look::Tone material) {
        if (Renderer() && !picture.empty()) {
            Renderer()->sprite = Look::Toned(picture, material);
        }
    }

    /// Both reach every handler on and below `object`.
    static void ApplyBelow(const Object& object, Color color) {
        for (ColorHandler* each : object.GetAllInChildren<ColorHandler>()) {
            each->SetColor(color);
        }
    }
    static void ApplyBelow(const Object& object, Look::Tone material) {
        for (ColorHandler* each : object.GetAllInChildren<ColorHandler>()) {
            each->SetMaterial(material);
        }
    }

private:
    Engine::SpriteRenderer* Renderer() const { return Root().Get<Engine::SpriteRenderer>(); }

    std::string picture;
};
