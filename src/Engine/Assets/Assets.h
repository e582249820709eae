#pragma once

#include "Engine/Assets/Files.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Tasks/Wait.h"

#include <typeindex>

namespace Engine {

/// A loaded asset. It is shared while anyone holds it and freed when the last one lets go.
template <class T>
using Asset = std::shared_ptr<const T>;

/// A template with the name that its copies get.
struct Prefab {
    std::string name;
    Template build;

    /// A new copy below `parent`, active unless the template switches its root off.
    Object& Instantiate(Object& parent) const { return Scenes::Build(parent, name, build); }
};

/// The catalogue of everything that is loaded by address. An address is only ever a key in it.
class Assets {
public:
    /// Makes `load`'s result available at `address`. A later registration replaces an earlier one.
    template <class T>
    static void Register(const std::string& address, std::function<std::shared_ptr<T>()> load) {
        RegisterErased(address, typeid(T), std::move(load));
    }
    /// Its copies are named after the address's file name: "UI/HomePanel.prefab" gives "HomePanel".
    static void RegisterTemplate(const std::string& address, Template build);

    /// Registers each JSON file below an asset folder under `addressFormat` with the file's name, less its extension.
    /// A failure of `parse` is reported with the file's name.
    template <class T>
    static void RegisterFolder(const std::filesystem::path& folder, std::string_view addressFormat,
                               std::function<std::shared_ptr<T>(const Json&)> parse) {
        RegisterFolder<T>(folder, addressFormat, [parse](const Json& json, const std::string&) { return parse(json); });
    }
    /// The same for a `parse` that also takes the file's name, less its extension.
    template <class T>
    static void RegisterFolder(const std::filesystem::path& folder, std::string_view addressFormat,
                               std::function<std::shared_ptr<T>(const Json&, const std::string& name)> parse) {
        RegisterFolderErased(folder, addressFormat, typeid(T), std::move(parse));
    }

    static bool Contains(const std::string& address);
    /// Forgets every registration. A run ends with it, as it ends with its scenes, so that the next run in the same
    /// process registers afresh.
    static void Clear();

    /// Throws when the address is unknown, was registered as another type, or fails to load.
    template <class T>
    static Asset<T> Load(const std::string& address) {
        return std::static_pointer_cast<const T>(LoadErased(address, typeid(T)));
    }
    /// Always takes until the next frame.
    template <class T>
    static Task<Asset<T>> LoadAsync(std::string address, CancellationToken token = {}) {
        co_await NextFrame(token);
        co_return Load<T>(address);
    }
    /// Always takes until the next frame, and is cancelled when `parent` is destroyed by then.
    static Task<Ref<Object>> InstantiateAsync(std::string address, Ref<Object> parent);

    /// Whether `address` is registered as a `T`.
    template <class T>
    static bool Holds(const std::string& address) {
        return TypeAt(address) == typeid(T);
    }

private:
    static void RegisterErased(const std::string& address, std::type_index type, std::function<Asset<void>()> load);
    static void RegisterFolderErased(const std::filesystem::path& folder, std::string_view addressFormat,
                                     std::type_index type,
                                     std::function<Asset<void>(const Json&, const std::string&)> parse);
    static Asset<void> LoadErased(const std::string& address, std::type_index type);
    static std::type_index TypeAt(const std::string& address);
};

}  // namespace Engine
