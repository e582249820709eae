/*
 * Keeps one catalogue for the whole process, from address to type, loader and a link to the loaded
 * asset. Registering only stores the loader; the first load runs it, and later loads share the
 * result for as long as someone holds it.
 */
#include "Engine/Assets/Assets.h"

#include <nlohmann/json.hpp>

#include <map>

namespace Engine {
namespace {

struct Entry {
    std::type_index type;
    std::function<Asset<void>()> load;
    // Weak, so that the catalogue keeps no asset in memory; after the last holder lets go, the
    // next load runs `load` again.
    std::weak_ptr<const void> loaded;
};

std::map<std::string, Entry> catalogue;

}  // namespace

void Assets::RegisterErased(const std::string& address, std::type_index type, std::function<Asset<void>()> load) {
    // Replacing the entry also drops its link to the loaded asset, so the next load runs the new
    // loader while earlier holders keep the old result.
    catalogue.insert_or_assign(address, Entry{type, std::move(load)});
}

void Assets::RegisterTemplate(const std::string& address, Template build) {
    Register<Prefab>(address, [prefab = Prefab{std::filesystem::path(address).stem(), std::move(build)}] {
        return std::make_shared<Prefab>(prefab);
    });
}

void Assets::RegisterFolderErased(const std::filesystem::path& folder, std::string_view addressFormat,
                                  std::type_index type,
                                  std::function<Asset<void>(const Json&, const std::string&)> parse) {
    for (const std::filesystem::path& file : std::filesystem::recursive_directory_iterator(AssetPath(folder))) {
        if (file.extension() != ".json") {
            continue;
        }
        const std::string address = fmt::format(fmt::runtime(addressFormat), file.stem().string());
        // Checked here because RegisterErased would silently replace the entry. Files of the same
        // name in different subfolders give the same address and end up here.
        if (Contains(address)) {
            Fail("{}: the address '{}' is taken", file.string(), address);
        }
        RegisterErased(address, type, [file, parse] {
            // The file is read at load time, so a malformed one goes unnoticed during
            // registration. The read stays outside the `try` because its errors already name the
            // file.
            const Json document = ReadJson(file);
            try {
                return parse(document, file.stem().string());
            } catch (const std::exception& error) {
                Fail("{}: {}", file.string(), error.what());
            }
        });
    }
}

bool Assets::Contains(const std::string& address) {
    return catalogue.contains(address);
}

void Assets::Clear() {
    catalogue.clear();
}

std::type_index Assets::TypeAt(const std::string& address) {
    return Contains(address) ? catalogue.at(address).type : typeid(void);
}

Asset<void> Assets::LoadErased(const std::string& address, std::type_index type) {
    if (!Contains(address)) {
        Fail("Nothing is registered at the address '{}'", address);
    }
    Entry& entry = catalogue.at(address);
    // Load casts the result without a check of its own, so it relies on this one.
    if (entry.type != type) {
        Fail("The address '{}' holds another kind of asset", address);
    }
    Asset<void> asset = entry.loaded.lock();
    if (!asset) {
        // `asset` must take the result as well: with only the weak link, it would be freed at
        // once.
        entry.loaded = asset = entry.load();
    }
    return asset;
}

Task<Ref<Object>> Assets::InstantiateAsync(std::string address, Ref<Object> parent) {
    const Asset<Prefab> prefab = co_await LoadAsync<Prefab>(address, parent->WhileAlive());
    co_return prefab->Instantiate(*parent);
}

}  // namespace Engine
