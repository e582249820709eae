#pragma once

#include <filesystem>

/// For a process of its own: takes the rights of an ordinary user, whom a file's permissions bind as they bind a
/// player and not root, and gives that user the folder and all in it. A process that is not root's keeps its own.
void BecomeAnOrdinaryUser(const std::filesystem::path& folder);
