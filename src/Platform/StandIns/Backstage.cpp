#include "Platform/StandIns/Backstage.h"

#include "Platform/Json.h"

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
    queue.push_back({seconds > 0 ? device.UtcTicks() + std::llround(seconds * TicksPerSecond) : 0, std::move(action)});
}

void Backstage::Answer(const std::string& request, std::function<void(const std::string&)> answer) {
    RefreshScript();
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
        device.lowMemoryWarnings += std::max(0, script.Value("lowMemory", 0));
    }
}

void Backstage::Note(std::string_view service, std::string_view name, Json params) {
    const Json line{{"service", service}, {"name", name}, {"params", std::move(params)}};
    std::ofstream journal(folder / "journal.jsonl", std::ios::app);
    journal << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
    if (std::error_code ignored; journal.tellp() > JournalBytes) {
        std::filesystem::rename(folder / "journal.jsonl", folder / "journal.old.jsonl", ignored);
    }
}

Json Backstage::Read(const std::string& fileName) const {
    try {
        Json content = ReadJsonFile<Json>(folder / fileName);
        return content.is_object() ? content : Json::object();
    } catch (const JsonError&) {
        return Json::object();
    }
}

Json Backstage::ReadOrSeed(const std::string& fileName) const {
    return std::filesystem::exists(folder / fileName) ? Read(fileName)
                                                      : ReadJsonFile<Json>(device.assetFolder / "outside" / fileName);
}

void Backstage::Write(const std::string& fileName, const Json& content) {
    const std::filesystem::path draft = folder / (fileName + ".new");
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
