/*
 * Reads and updates documents that sit in one JSON file, nested by collection, id and field. Both
 * calls wait for the backstage's outcome, load the whole file and look the document up with
 * FindDocument. A failed read gives no value, while a document that is not there gives an empty
 * set of fields.
 */
#include "Platform/StandIns/LocalDocuments.h"

#include <nlohmann/json.hpp>

namespace Platform::StandIns {
namespace {
constexpr auto File = "documents.json";

// The pointer leads into store, so it must not outlive it. The contains() tests come first because
// operator[] would insert a missing key.
Json* FindDocument(Json& store, const std::string& collection, const std::string& id) {
    const bool exists =
        store.contains(collection) && store[collection].contains(id) && store[collection][id].is_object();
    return exists ? &store[collection][id] : nullptr;
}

}  // namespace

void LocalDocuments::Read(const std::string& collection, const std::string& id,
                          std::function<void(std::optional<Fields>)> onDone) {
    backstage.Answer("documents.read", [=, this](const std::string& outcome) {
        if (outcome != Backstage::Ok) {
            return onDone(std::nullopt);
        }
        Json store;
        try {
            store = backstage.ReadOrSeed(File);
        } catch (const std::exception&) {
            return onDone(std::nullopt);
        }
        Fields fields;
        if (const Json* document = FindDocument(store, collection, id)) {
            for (const auto& [name, value] : document->items()) {
                // A value that is not text comes back as its JSON: 5 as "5", true as "true".
                fields[name] = value.is_string() ? value.get<std::string>() : value.dump();
            }
        }
        onDone(fields);
    });
}

void LocalDocuments::Update(const std::string& collection, const std::string& id, Fields fields,
                            std::function<void(bool)> onDone) {
    backstage.Answer("documents.update", [=, this](const std::string& outcome) {
        if (outcome != Backstage::Ok) {
            return onDone(false);
        }
        bool isStored = false;
        try {
            Json store = backstage.ReadOrSeed(File);
            if (Json* document = FindDocument(store, collection, id)) {
                // Replaces the named fields and leaves the others alone. A missing document is not
                // created; the caller is told false.
                document->update(Json(fields));
                backstage.Write(File, store);
                // Set only once the write has returned, so an exception from reading or writing
                // reports false.
                isStored = true;
            }
        } catch (const std::exception&) {
        }
        onDone(isStored);
    });
}

}  // namespace Platform::StandIns
