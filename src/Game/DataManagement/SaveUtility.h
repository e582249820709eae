#pragma once

#include "Game/DataManagement/SaveData.h"
#include "Toolkit/Encryption.h"

#include <filesystem>

namespace DataManagement {

/// How much of what was stored could not be read, and has been kept aside.
enum class EKept { Nothing, Part, Whole };

/// A place that keeps records by key.
class ISaveHandler {
public:
    virtual ~ISaveHandler() = default;

    /// False, with an entry in the error list, when it fails.
    bool Save(SaveData& data, const std::string& key);

    /// Null when nothing usable is stored. What cannot be read, in whole or of a map's entries and a list's elements
    /// in part, is first copied to the key "KEY.unreadable1" (2, 3...).
    template <std::derived_from<SaveData> T>
    std::shared_ptr<T> LoadFile(const std::string& key) {
        const auto record = std::make_shared<T>();
        return LoadInto(*record, key) ? record : nullptr;
    }

    virtual bool HasSave(const std::string& key) const = 0;
    virtual void ClearSave(const std::string& key) = 0;

private:
    virtual std::string Read(const std::string& key) const = 0;
    virtual void Write(const std::string& key, const std::string& stored) = 0;
    virtual std::string Encrypt(const std::string& json) const = 0;
    virtual std::string Decrypt(const std::string& stored) const = 0;

    bool LoadInto(SaveData& record, const std::string& key);
    void KeepUnreadable(const std::string& key, EKept what);
};

/// The live store: Base64 in the preferences, under the settings' "saveKey" and "saveIv".
class PlayerPrefSaveService final : public ISaveHandler {
public:
    PlayerPrefSaveService();

    bool HasSave(const std::string& key) const override;
    void ClearSave(const std::string& key) override;

private:
    std::string Read(const std::string& key) const override;
    void Write(const std::string& key, const std::string& stored) override;
    std::string Encrypt(const std::string& json) const override { return encryptor->Encrypt(json); }
    std::string Decrypt(const std::string& stored) const override { return encryptor->Decrypt(stored); }

    std::unique_ptr<Morvek::Core::Toolkit::Encryption::EncryptAlgorithm> encryptor;
};

/// The developer's export: a file for each key in the data folder, holding a fresh initialisation vector and then the
/// cipher text under the settings' "saveFileKey".
class EncryptedSaveService final : public ISaveHandler {
public:
    EncryptedSaveService();

    bool HasSave(const std::string& key) const override;
    void ClearSave(const std::string& key) override;

private:
    std::string Read(const std::string& key) const override;
    void Write(const std::string& key, const std::string& stored) override;
    std::string Encrypt(const std::string& json) const override;
    std::string Decrypt(const std::string& stored) const override;

    std::string secretKey;
};

/// Holds the store that records save themselves to.
class SaveUtility final {
public:
    /// Fails before one is set.
    static ISaveHandler& Handler();
    static void SetHandler(std::unique_ptr<ISaveHandler> handler) { saveHandler = std::move(handler); }
    /// The most of a record that could not be read and has been kept aside since the last call.
    static EKept TakeKeptUnreadable() { return std::exchange(kept, EKept::Nothing); }
    static void Keep(EKept what) { kept = std::max(kept, what); }

private:
    static inline std::unique_ptr<ISaveHandler> saveHandler;
    static inline EKept kept = EKept::Nothing;
};

}  // namespace DataManagement
