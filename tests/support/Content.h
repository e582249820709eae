#pragma once

#include "Game/Prelude.h"
#include "support/TempFolder.h"

/// Makes the game read its assets from a copy in `folder` in which these tables, by name, have other texts. Call it
/// before anything reads them.
void ReplaceTables(const TempFolder& folder, const std::map<std::string, std::string>& texts);
