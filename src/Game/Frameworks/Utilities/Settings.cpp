/*
 * Looks up a named setting in a table shared by all calls.
 */
#include "Game/Frameworks/Utilities/Settings.h"

#include "Game/Prelude.h"
#include "Platform/Host.h"
#include "Platform/Settings.h"

std::string Settings::Get(const std::string& name) {
    // Read on the first call and kept, so later edits need a restart.
    static const Platform::Settings settings = Platform::ReadSettings(Platform::ThisDevice());
    const auto found = settings.find(name);
    if (found == settings.end()) {
        Fail("settings.json has no \"{}\"", name);
    }
    return found->second;
}
