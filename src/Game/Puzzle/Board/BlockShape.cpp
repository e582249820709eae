#include "Game/Puzzle/Board/BlockShape.h"

#include <nlohmann/json.hpp>

namespace {
using Parts = std::vector<std::variant<Engine::Circle, Engine::Polygon>>;

constexpr float LengthStep = 0.1f;
/// Lines that bend less than this, as along an arc, need no disc to round the bend.
constexpr float GentleBendDegrees = 15;

std::vector<Vec2> PointsOf(const Json& list, float stretch) {
    std::vector<Vec2> points;
    for (const Json& point : list) {
        points.push_back({point.at(0).get<float>() * stretch, point.at(1).get<float>()});
    }
    return points;
}

bool BendsGently(const std::vector<Vec2>& line, std::size_t index) {
    if (index == 0 || index + 1 == line.size()) {
        return false;
    }
    const Vec2 in = (line[index] - line[index - 1]).Normalized(), out = (line[index + 1] - line[index]).Normalized();
    return Dot(in, out) > std::cos(GentleBendDegrees * Engine::RadiansPerDegree);
}

void AddThickLine(Parts& parts, const std::vector<Vec2>& line, float radius) {
    const float mitre = radius * std::tan(GentleBendDegrees / 2 * Engine::RadiansPerDegree);
    for (std::size_t index = 0; index < line.size(); ++index) {
        const bool closesLoop = index > 0 && line[index] == line.front();
        if (!BendsGently(line, index) && !closesLoop) {
            parts.emplace_back(Engine::Circle{radius, line[index]});
        }
        if (index == 0) {
            continue;
        }
        const Vec2 along = (line[index] - line[index - 1]).Normalized();
        const Vec2 across = along.Rotated(90) * radius;
        const Vec2 from = line[index - 1] - along * (BendsGently(line, index - 1) ? mitre : 0);
        const Vec2 to = line[index] + along * (BendsGently(line, index) ? mitre : 0);
        parts.emplace_back(Engine::Polygon{{from - across, to - across, to + across, from + across}});
    }
}

BlockShape Parse(std::string name, const std::string& family, const Json& entry, float stretch) {
    Parts parts;
    for (const Json& line : entry.at("lines")) {
        AddThickLine(parts, PointsOf(line, stretch), entry.at("radius"));
    }
    if (entry.contains("fill")) {
        parts.emplace_back(Engine::Polygon{PointsOf(entry["fill"], stretch)});
    }
    const Json& centre = entry.at("centre");
    return {std::move(name), "blocks/" + family, {centre.at(0), centre.at(1)}, stretch - 1, Engine::Shape(parts)};
}

}  // namespace

std::vector<BlockShape> BlockShape::ParseAll(const Json& shapes) {
    std::vector<BlockShape> all;
    for (const auto& [family, entry] : shapes.items()) {
        try {
            if (!entry.contains("lengths")) {
                all.push_back(Parse(family, family, entry, 1));
                continue;
            }
            const auto [shortest, longest] = entry["lengths"].get<std::array<float, 2>>();
            for (int steps = Engine::RoundToInt(shortest / LengthStep);
                 steps <= Engine::RoundToInt(longest / LengthStep); ++steps) {
                all.push_back(Parse(NameAtLength(family, steps * LengthStep), family, entry, steps * LengthStep));
            }
        } catch (const std::exception& error) {
            Fail("blocks.shapes, '{}': {}", family, error.what());
        }
    }
    return all;
}

std::string BlockShape::NameAtLength(std::string_view family, float length) {
    return fmt::format("{}{}", family, Engine::RoundToInt(length / LengthStep));
}
