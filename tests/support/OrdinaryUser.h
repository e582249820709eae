#pragma once

#include <filesystem>
#include <functional>

/// For a process of its own: takes the rights of an ordinary user, whom a file's permissions bind as they bind a
/// player and not root, and gives that user the folder and all in it. A process that is not root's keeps its own.
void BecomeAnOrdinaryUser(const std::filesystem::path& folder);

/// Runs `play` in a process of its own, as an ordinary user to whom the folder is given, and fails the test when it
/// fails there.
void AsAPlayer(const std::filesystem::path& folder, const std::function<void()>& play);
