#include "support/TestFiles.h"

#ifdef _WIN32
#include "shell/win32/WindowsApi.h"
#endif

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace qm::test {

namespace fs = std::filesystem;

namespace {

// The few calls that a tree needs of the system. Wine's C runtime lists, and so copies and
// removes, no folder past the old limit, whatever the form of its path: on Windows they are made
// through the system's calls on the "\\?\" form.
#ifdef _WIN32

std::vector<TreeEntry> EntriesIn(const fs::path& folder) {
    WIN32_FIND_DATAW found;
    const HANDLE search = ::FindFirstFileW((LongForm(folder) / L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot list " + folder.string());
    std::vector<TreeEntry> entries;
    do {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        entries.push_back({name, (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return entries;
}

void Expect(bool done, const char* what, const fs::path& path) {
    if (!done) throw std::runtime_error(std::string(what) + ' ' + path.string());
}

void MakeFolder(const fs::path& path) {
    Expect(::CreateDirectoryW(LongForm(path).c_str(), nullptr), "cannot make", path);
}

void CopyOneFile(const fs::path& from, const fs::path& to) {
    Expect(::CopyFileW(LongForm(from).c_str(), LongForm(to).c_str(), TRUE), "cannot copy", from);
}

void RemoveOne(const fs::path& path, bool isFolder) {
    const std::wstring system = LongForm(path).native();
    ::SetFileAttributesW(system.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (isFolder) {
        ::RemoveDirectoryW(system.c_str());
    } else {
        ::DeleteFileW(system.c_str());
    }
}

bool Exists(const fs::path& path) {
    return ::GetFileAttributesW(LongForm(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

#else

std::vector<TreeEntry> EntriesIn(const fs::path& folder) {
    std::vector<TreeEntry> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        entries.push_back({entry.path().filename(), entry.is_directory()});
    }
    return entries;
}

void MakeFolder(const fs::path& path) { fs::create_directory(path); }

void CopyOneFile(const fs::path& from, const fs::path& to) { fs::copy_file(from, to); }

void RemoveOne(const fs::path& path, bool) {
    std::error_code ignored;
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, ignored);
    fs::remove(path, ignored);
}

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

#endif

void AddTree(const fs::path& root, const fs::path& relative, std::vector<TreeEntry>& entries) {
    for (TreeEntry& entry : EntriesIn(root / relative)) {
        entry.relative = relative / entry.relative;
        entries.push_back(entry);
        if (entry.isFolder) AddTree(root, entry.relative, entries);
    }
}

}  // namespace

fs::path LongForm(const fs::path& path) {
#ifdef _WIN32
    const std::wstring longPrefix = L"\\\\?\\";
    if (path.native().starts_with(longPrefix)) return path;
    return longPrefix + fs::absolute(fs::path(path).make_preferred()).lexically_normal().native();
#else
    return path;
#endif
}

std::string ReadFile(const fs::path& path) {
    std::ifstream file(LongForm(path), std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(LongForm(path), std::ios::binary) << bytes;
}

std::vector<TreeEntry> TreeUnder(const fs::path& root) {
    std::vector<TreeEntry> entries;
    AddTree(root, {}, entries);
    return entries;
}

std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    if (!Exists(folder)) return names;
    for (const TreeEntry& entry : EntriesIn(folder)) names.push_back(entry.relative.string());
    return names;
}

void CopyTree(const fs::path& from, const fs::path& to) {
    for (const TreeEntry& entry : TreeUnder(from)) {
        if (entry.isFolder) {
            MakeFolder(to / entry.relative);
        } else {
            CopyOneFile(from / entry.relative, to / entry.relative);
        }
    }
}

void RemoveTree(const fs::path& root) {
    if (!Exists(root)) return;
    std::vector<TreeEntry> entries = TreeUnder(root);
    // The deepest first, so that each folder is empty when its turn comes.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        RemoveOne(root / entry->relative, entry->isFolder);
    }
    RemoveOne(root, true);
}

}  // namespace qm::test
