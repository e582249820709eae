#include "Engine/Graphics/Sprite.h"

#include "Engine/Assets/Files.h"

#include <nlohmann/json.hpp>

#include <unordered_map>

namespace Engine {
namespace {

const auto& BakedArt() {
    static const auto art = [] {
        std::unordered_map<std::string, std::shared_ptr<const Sprite::Source>> sources;
        const Json index = ReadJson(AssetPath("art/index.json"));
        for (const auto& [name, measures] : index.items()) {
            const auto [width, height, left, top, right, bottom] = measures.get<std::array<float, 6>>();
            sources[name] =
                std::make_shared<Sprite::Source>(Sprite::Source{name, {width, height}, {left, top, right, bottom}});
        }
        return sources;
    }();
    return art;
}

}  // namespace

Sprite::Sprite(const std::string& name) {
    if (name.empty()) {
        return;
    }
    if (!Exists(name)) {
        Fail("There is no picture '{}' in assets/art", name);
    }
    source = BakedArt().at(name);
}

Sprite::Sprite(Platform::Bitmap pixels) {
    const Vec2 size{static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
    source =
        std::make_shared<Source>(Source{.size = size, .pixels = std::make_shared<Platform::Bitmap>(std::move(pixels))});
}

bool Sprite::Exists(const std::string& name) {
    return BakedArt().contains(name);
}

const Sprite& Sprite::White() {
    static const Sprite white = [] {
        Platform::Bitmap pixels(2, 2);
        std::ranges::fill(pixels.bytes, 255);
        return Sprite(std::move(pixels));
    }();
    return white;
}

Platform::Bitmap Sprite::Pixels() const {
    return source->pixels ? *source->pixels : Platform::LoadPng(AssetPath("art") / (source->name + ".png"));
}

}  // namespace Engine
