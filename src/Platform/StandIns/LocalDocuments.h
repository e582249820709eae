#pragma once

#include "Platform/Documents.h"
#include "Platform/StandIns/Backstage.h"

namespace Platform::StandIns {

/// Keeps the documents in documents.json, by collection, id and field.
class LocalDocuments final : public Documents {
public:
    explicit LocalDocuments(Backstage& shared) : backstage(shared) {}

    void Read(const std::string& collection, const std::string& id,
              std::function<void(std::optional<Fields>)> onDone) override;
    void Update(const std::string& collection, const std::string& id, Fields fields,
                std::function<void(bool)> onDone) override;

private:
    Backstage& backstage;
};

}  // namespace Platform::StandIns
