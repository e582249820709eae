#pragma once

#include <algorithm>
#include <string>
#include <vector>

struct IDWithComment {
    std::string ID;
    std::string Key;
    std::string Comment;

    const std::string& GetKey() const { return Key.empty() ? ID : Key; }
};

/// A list of named constants, each id once.
class ConstantDataSO {
public:
    std::vector<IDWithComment> variables;

    /// Replaces the entry with the same id.
    void Add(IDWithComment newConstant) {
        std::erase_if(variables, [&](const IDWithComment& each) { return each.ID == newConstant.ID; });
        variables.push_back(std::move(newConstant));
    }
    bool Contains(const IDWithComment& constant) const {
        return std::ranges::count(variables, constant.ID, &IDWithComment::ID) > 0;
    }
    /// An empty record when there is none.
    IDWithComment Get(const std::string& id) const {
        const auto found = std::ranges::find(variables, id, &IDWithComment::ID);
        return found == variables.end() ? IDWithComment{} : *found;
    }
};
