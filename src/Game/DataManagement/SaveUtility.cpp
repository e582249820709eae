/*
 * Moves records between memory and a store. Saving turns a record into JSON, encrypts it and
 * writes it under its key; loading goes the other way, and copies the stored text aside when some
 * of it cannot be read. `ISaveHandler` holds this common path and turns exceptions into a false
 * result, while its two subclasses supply the cipher and the place, preferences or files. The one
 * handler set in `SaveUtility` serves the records' own saves.
 */
#include "Game/DataManagement/SaveUtility.h"

#include "Game/DataManagement/Archive.h"
#include "Game/Frameworks/Utilities/Settings.h"
#include "Platform/Host.h"
#include "Platform/Json.h"
#include "Toolkit/Bytes.h"

#include <fstream>

namespace DataManagement {
namespace {

namespace Toolkit = Morvek::Core::Toolkit;
using namespace Toolkit::Encryption;

std::filesystem::path FileOf(const std::string& key) {
    return Platform::ThisDevice().dataFolder / key;
}

/// Other writers put the numbers that JSON lacks as bare NaN and Infinity. Outside texts they become null, which the
/// reader takes for a value that it cannot read unless null stands for none there; anything else that is not JSON
/// stays so.
std::string WithoutBareNumbers(std::string text) {
    bool inText = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (inText) {
            if (text[at] == '\\') {
                // Steps over the escaped character, so that an escaped quote does not end the
                // text.
                ++at;
            } else {
                inText = text[at] != '"';
            }
            continue;
        }
        inText = text[at] == '"';
        // `-Infinity` needs its own entry, as replacing only the word would leave `-null`, which
        // is not JSON.
        for (const std::string_view bare : {"-Infinity", "Infinity", "NaN"}) {
            if (std::string_view(text).substr(at).starts_with(bare)) {
                text.replace(at, bare.size(), "null");
                // With the loop's own step this passes the four letters of `null`. In
                // `{"a":-Infinity}` the match is at 5, `at` becomes 8, and the loop goes on at 9,
                // the closing brace.
                at += 3;
                break;
            }
        }
    }
    return text;
}

/// Notes in `dropped` that a record held such numbers: where null stands for none, it has been read as none.
Json ReadRecord(const std::string& text, const std::string& key, std::vector<std::string>& dropped) {
    try {
        return Platform::ReadJson<Json>(text, key);
    } catch (const Platform::JsonError&) {
        const std::string repaired = WithoutBareNumbers(text);
        // Nothing was replaced, so the fault lies elsewhere and the first error goes on to
        // `LoadInto`. A repaired text that still cannot be parsed ends there too.
        if (repaired == text) {
            throw;
        }
        Json json = Platform::ReadJson<Json>(repaired, key);
        dropped.emplace_back("numbers that JSON lacks");
        return json;
    }
}

}  // namespace

bool ISaveHandler::Save(SaveData& data, const std::string& key) {
    try {
        // Bytes that are not valid UTF-8 are replaced in the output. By default `dump` would throw
        // on them, and one bad text would cost the whole save.
        Write(key, Encrypt(Archive::ToJson(data).dump(-1, ' ', false, Json::error_handler_t::replace)));
        return true;
    } catch (const std::exception& failure) {
        Engine::Errors::Report(fmt::format("{} was not saved: {}", key, failure.what()));
        return false;
    }
}

bool ISaveHandler::LoadInto(SaveData& record, const std::string& key) {
    // A key with nothing stored is no failure: it leaves no log entry and no copy.
    if (!HasSave(key)) {
        return false;
    }
    try {
        std::vector<std::string> dropped;
        const Json json = ReadRecord(Decrypt(Read(key)), key, dropped);
        std::ranges::move(Archive::FromJson(json, record), std::back_inserter(dropped));
        if (!dropped.empty()) {
            Log::Info("{} is read without {}", key, fmt::join(dropped, ", "));
            // The copy is made before the record is handed out, since its next save overwrites the
            // stored text.
            Engine::Guarded([&] { KeepUnreadable(key, EKept::Part); });
        }
        return true;
    } catch (const std::exception& failure) {
        // The record may be half filled by now; `LoadFile` drops it on a false result.
        Log::Info("{} is unreadable and starts afresh: {}", key, failure.what());
        Engine::Guarded([&] { KeepUnreadable(key, EKept::Whole); });
        return false;
    }
}

// Copies the text as stored, still encrypted, to the first spare key that is free or already holds
// the same text. Loading the same bad save again thus adds no further copy. If
// "RaceData.unreadable1" holds another text and there is no second, the copy goes to
// "RaceData.unreadable2".
void ISaveHandler::KeepUnreadable(const std::string& key, EKept what) {
    const std::string stored = Read(key);
    for (int number = 1;; ++number) {
        const std::string spare = fmt::format("{}.unreadable{}", key, number);
        if (!HasSave(spare) || Read(spare) == stored) {
            Write(spare, stored);
            SaveUtility::Keep(what);
            return;
        }
    }
}

PlayerPrefSaveService::PlayerPrefSaveService()
    : encryptor(EncryptionService::CreateEncryptAlgorithm(EncryptionType::AES_CBC, Settings::Get("saveKey"),
                                                          Settings::Get("saveIv"))) {}

bool PlayerPrefSaveService::HasSave(const std::string& key) const {
    return Platform::Prefs().HasKey(key);
}

void PlayerPrefSaveService::ClearSave(const std::string& key) {
    Platform::Prefs().DeleteKey(key);
}

std::string PlayerPrefSaveService::Read(const std::string& key) const {
    return Platform::Prefs().GetString(key);
}

void PlayerPrefSaveService::Write(const std::string& key, const std::string& stored) {
    Platform::Prefs().SetString(key, stored);
}

EncryptedSaveService::EncryptedSaveService() : secretKey(Toolkit::FromHex(Settings::Get("saveFileKey"))) {}

bool EncryptedSaveService::HasSave(const std::string& key) const {
    return std::filesystem::exists(FileOf(key));
}

void EncryptedSaveService::ClearSave(const std::string& key) {
    // Removing a file that does not exist is no error.
    std::filesystem::remove(FileOf(key));
}

std::string EncryptedSaveService::Read(const std::string& key) const {
    return Engine::ReadFile(FileOf(key));
}

void EncryptedSaveService::Write(const std::string& key, const std::string& stored) {
    // The text goes to a draft beside the real file, so a write that fails halfway leaves the
    // earlier record whole.
    const std::filesystem::path draft = FileOf(key + ".tmp");
    std::ofstream file(draft, std::ios::binary);
    file << stored;
    // Closing flushes what is still buffered, so the check below also sees an error from those
    // last bytes.
    file.close();
    if (!file) {
        Fail("cannot write {}", draft.string());
    }
    // The rename replaces an existing file of that name.
    std::filesystem::rename(draft, FileOf(key));
}

std::string EncryptedSaveService::Encrypt(const std::string& json) const {
    // A new vector for each save makes equal records give different files. It need not be secret,
    // and `Decrypt` takes it back from the first block.
    const std::string iv = Toolkit::RandomBytes(AesCbcAlgorithm::BlockBytes);
    return iv + AesCbcAlgorithm(secretKey, iv).EncryptBytes(json);
}

std::string EncryptedSaveService::Decrypt(const std::string& stored) const {
    const AesCbcAlgorithm aes(secretKey, stored.substr(0, AesCbcAlgorithm::BlockBytes));
    // A file shorter than one block makes this `substr` throw, which `LoadInto` treats as an
    // unreadable record.
    return aes.DecryptBytes(stored.substr(AesCbcAlgorithm::BlockBytes));
}

ISaveHandler& SaveUtility::Handler() {
    if (!saveHandler) {
        Fail("a record is saved before the package is loaded");
    }
    return *saveHandler;
}

}  // namespace DataManagement
