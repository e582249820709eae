#include "Platform/StandIns/Backstage.h"

#include "Platform/Json.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace Platform::StandIns {
namespace {
constexpr int PollsPerRefresh = 30;
/// A journal that outgrows this becomes the old journal, in place of the one before.
constexpr std::streamoff JournalBytes = 1 << 20;
}  // namespace

Backstage::Backstage(Device& thisDevice)
    : device(thisDevice), folder(device.dataFolder / "outside"), script(folder / "script.json") {
    std::filesystem::create_directories(folder);
    RefreshScript();
}

void Backstage::Poll() {
    if (--pollsUntilRefresh < 0) {
        pollsUntilRefresh = PollsPerRefresh;
        RefreshScript();
    }
    // What an action queues waits for the next poll, and an action that throws leaves the others queued.
    auto next = queue.begin();
    // The count is taken first, so entries appended by actions are not reached in this pass.
    // Moving `next` on before the erase keeps it valid, and erasing before the call means that an
    // action which throws is not run again. Due entries run in the order they were queued, not by
    // due time.
    for (std::size_t left = queue.size(); left > 0; --left) {
        const auto due = next++;
        if (due->ticks <= device.UtcTicks()) {
            const std::function<void()> action = std::move(due->action);
            queue.erase(due);
            action();
        }
    }
}

void Backstage::Later(std::function<void()> action, double seconds) {
    // Without a delay the due time is 0 rather than now, so setting the clock back does not hold
    // the action up.
    queue.push_back({seconds > 0 ? device.UtcTicks() + std::llround(seconds * TicksPerSecond) : 0, std::move(action)});
}

void Backstage::Answer(const std::string& request, std::function<void(const std::string&)> answer) {
    RefreshScript();
    // The cue is taken when the request is made, but `online` is looked at when the answer falls
    // due: a cue of "ok" with a delay of 5 seconds still ends in "offline" if the device is
    // offline by then.
    const Script::Cue cue = script.Next(request);
    if (cue.outcome != "never") {
        Later([this, cue, answer] { answer(device.online ? cue.outcome : Offline); }, cue.delaySeconds);
    }
}

const Script& Backstage::CurrentScript() {
    RefreshScript();
    return script;
}

void Backstage::RefreshScript() {
    if (script.Refresh()) {
        device.online = script.Value("online", true);
        device.memoryMegabytes = script.Value("memory", device.memoryMegabytes);
        // This adds to the count where the lines above replace: 2 in the script on top of 3
        // warnings makes 5, and a negative number adds nothing.
        device.lowMemoryWarnings += std::max(0, script.Value("lowMemory", 0));
    }
}

void Backstage::Note(std::string_view service, std::string_view name, Json params) {
    const Json line{{"service", service}, {"name", name}, {"params", std::move(params)}};
    std::ofstream journal(folder / "journal.jsonl", std::ios::app);
    journal << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
    // The size is checked after the line is written, so the last line may pass the limit. If the
    // rename fails, the journal grows on and the next note tries again.
    if (std::error_code ignored; journal.tellp() > JournalBytes) {
        std::filesystem::rename(folder / "journal.jsonl", folder / "journal.old.jsonl", ignored);
    }
}

bool Backstage::Holds(const std::string& fileName) const {
    const std::filesystem::path file = folder / fileName;
    std::error_code error;
    const std::filesystem::file_type kind = std::filesystem::status(file, error).type();
    // This comes before the test of `error`, which may be set for a file that is merely missing.
    if (kind == std::filesystem::file_type::not_found) {
        return false;
    }
    // A file in a folder that cannot be searched, a loop of links or a folder in its place: no answer can come.
    if (error || kind != std::filesystem::file_type::regular) {
        throw std::runtime_error(
            fmt::format("outside/{} cannot be read: {}", fileName, error ? error.message() : "it is not a file"));
    }
    // A file can have a status and still refuse to be opened, so opening it is tried as well.
    if (!std::ifstream(file, std::ios::binary)) {
        throw std::runtime_error(fmt::format("outside/{} cannot be read: {}", fileName, std::strerror(errno)));
    }
    return true;
}

std::optional<Json> Backstage::ReadOwn(const std::string& fileName, const Fits& fits,
                                       const std::function<void()>& onKeptAside) {
    if (!Holds(fileName)) {
        return std::nullopt;
    }
    const std::filesystem::path file = folder / fileName;
    try {
        Json content = ReadJsonFile<Json>(file);
        if (content.is_object() && (!fits || fits(content))) {
            return content;
        }
    } catch (const JsonError&) {
    }
    // What it held may matter to whoever can read it, so it is never written over.
    std::filesystem::path kept;
    // Takes the first free number: with consent.json.unreadable-1 present, the file becomes
    // consent.json.unreadable-2.
    for (int number = 1; kept.empty() || std::filesystem::exists(kept); ++number) {
        kept = file.string() + fmt::format(".unreadable-{}", number);
    }
    std::filesystem::rename(file, kept);
    if (onKeptAside) {
        onKeptAside();
    }
    return std::nullopt;
}

Json Backstage::Read(const std::string& fileName, const Fits& fits, const std::function<void()>& onKeptAside) {
    return ReadOwn(fileName, fits, onKeptAside).value_or(Json::object());
}

Json Backstage::ReadOrSeed(const std::string& fileName, const Fits& fits) {
    if (std::optional<Json> content = ReadOwn(fileName, fits, {})) {
        return *std::move(content);
    }
    // The seed is neither put to `fits` nor copied into the folder, so it is read again until
    // something is written.
    return ReadJsonFile<Json>(device.assetFolder / "outside" / fileName);
}

void Backstage::Write(const std::string& fileName, const Json& content) {
    const std::filesystem::path draft = folder / (fileName + ".new");
    // The whole text goes to a draft, closed before the rename, so a failure here leaves the
    // former file as it was.
    if (!(std::ofstream(draft) << content.dump(2) << std::flush)) {
        throw std::runtime_error("cannot write " + draft.string());
    }
    std::filesystem::rename(draft, folder / fileName);
}

Presenter& Backstage::Screen() const {
    if (!presenter) {
        throw std::logic_error("A stand-in has something to show, and no presenter");
    }
    return *presenter;
}

}  // namespace Platform::StandIns
