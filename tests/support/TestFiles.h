#pragma once

// A test's files and folders, whole and byte for byte, on either system and at any length of
// their paths: Windows takes a path over 260 characters only in its "\\?\" form, which some of
// std::filesystem (copy, remove_all, relative) does not keep.

#include <filesystem>
#include <string>
#include <vector>

namespace qm::test {

// The form of `path` that the system opens at any length: on Windows the "\\?\" form of the full
// path; elsewhere the path itself.
std::filesystem::path LongForm(const std::filesystem::path& path);

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);

struct TreeEntry {
    std::filesystem::path relative;
    bool isFolder = false;
};
// Every folder and file under `root`, hidden ones included, by its path from `root`.
std::vector<TreeEntry> TreeUnder(const std::filesystem::path& root);
// The names in a folder, hidden ones included; none when there is no such folder.
std::vector<std::string> NamesIn(const std::filesystem::path& folder);
// Copies what lies under `from` into the folder `to`, which is there.
void CopyTree(const std::filesystem::path& from, const std::filesystem::path& to);
// Removes `root` and all under it, read-only files too; nothing when it is not there.
void RemoveTree(const std::filesystem::path& root);

}  // namespace qm::test
