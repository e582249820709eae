#pragma once

#include "Driver/Driver.h"

#include <nlohmann/json.hpp>

// Steps that deal with the outside services. docs/outside.md describes the script.

/// Replaces the script in that data folder.
void ScriptOutside(const std::filesystem::path& dataFolder, const Json& script);
/// The same for the game that is running.
void ScriptOutside(const Json& script);

/// The parameters of each line of that service and name in the running game's journal.
std::vector<Json> Journalled(std::string_view service, std::string_view name);

/// Waits for a full-screen advertisement, watches it to its end, closes it, and waits until the game has its answer.
void WatchAd(Drive::Driver& game);
/// Leaves a rewarded video before its end, and waits until the game has its answer.
void SkipAd(Drive::Driver& game);
/// Confirms the store's sheet, and waits until the game has paid the goods.
void ConfirmPurchase(Drive::Driver& game);
/// Answers the consent form, which a `Phone` shows only after `ScriptOutside` has replaced its script.
void PassConsent(Drive::Driver& game);
