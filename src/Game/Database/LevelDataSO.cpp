/*
 * Turns the children of a scene object into plain hole and block records.
 */
#include "Game/Database/LevelDataSO.h"

#include "Platform/Text.h"

namespace LevelData {
namespace {

/// "Block (2)" gives "Block".
std::string WithoutBrackets(std::string name) {
    // Each pass removes one bracketed part, so "A (1) (2)" ends as "A". Without a closing bracket
    // the rest of the name goes, which also ends the loop.
    for (std::size_t open = name.find('('); open != name.npos; open = name.find('(')) {
        const std::size_t close = name.find(')', open);
        name.erase(open, close == name.npos ? name.npos : close - open + 1);
    }
    return std::string(Trim(name));
}

}  // namespace

void LevelDataSO::Convert(const Object& mapData) {
    *this = {};
    for (const Object* child : mapData.Children()) {
        const auto isNamed = [child](std::string_view part) { return child->name.find(part) != std::string::npos; };
        // The order decides: a name with both "Hole" and "Square" is a hole. Other squares and
        // ranges are skipped, and whatever remains is a block.
        if (isNamed("Hole")) {
            holes.push_back({.position = child->Position(), .isEmpty = false});
        } else if (!isNamed("Square") && !isNamed("Range")) {
            if (!child->sortingGroup) {
                Fail("The block '{}' has no sorting group", child->name);
            }
            blocks.push_back({child->Position(), child->Rotation(), child->localScale, WithoutBrackets(child->name),
                              *child->sortingGroup});
        }
    }
}

}  // namespace LevelData
