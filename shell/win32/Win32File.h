#pragma once

#include "shell/Os.h"

#include <memory>
#include <string>

namespace qm {

// Files of Windows, opened by their DOS path. Failures throw FileError, whose message names the
// file by `shownName`, the name the program was given.

// The system's words for an error code, as FormatMessageW gives them ("The system cannot find
// the file specified"), without the closing full stop.
std::string Win32Reason(unsigned long error);

// Whether the last part of a path is a device name (CON, NUL, AUX, PRN, COM1-COM9, LPT1-LPT9),
// with any extension: a name that Windows opens as a device in any folder.
bool IsDeviceName(std::string_view path);

// Whether a path holds a name that Windows would read as something else, or not at all: a
// character that no name may hold (the ':' of a data stream, "page.htm:hidden", among them),
// or a name that ends in a dot or a space, which Windows drops, so that "page.htm." would be
// "page.htm".
bool HasBadName(std::string_view path);

// The full path that the system makes of `path` from the current directory; `path` as it is
// where the system cannot make one.
std::wstring FullPath(const std::wstring& path);

// The wide path the system is handed: long paths take the "\\?\" form that lifts the 260
// characters' limit.
std::wstring SystemPath(const std::string& path);

// A disk file, opened for reading, shared with any other program that reads or writes it; a
// device name, a folder or anything else that is no disk file is refused, devices unopened.
std::unique_ptr<FileHandle> OpenWin32FileForReading(const std::string& path,
                                                    const std::string& shownName);

// A new version of the file at `path` (see Os::CreateReplacement): a new file beside it, named
// ".NAME.XXXXXXXXXXXX.new", that at Close is flushed and takes the target's place by ReplaceFileW
// (which keeps the target's attributes and security) or, for a new file, by a move written
// through to the disk.
std::unique_ptr<FileHandle> CreateWin32Replacement(const std::string& path,
                                                   const std::string& shownName);

// The file that CreateWin32Replacement(path, shownName) would replace, open for reading, or null
// where there is none yet (see Os::OpenReplacementTarget).
std::unique_ptr<FileHandle> OpenWin32ReplacementTarget(const std::string& path,
                                                       const std::string& shownName);

// A draft of the file at `path`, beside it (see Os::CreateDraft).
std::unique_ptr<DraftFile> CreateWin32Draft(const std::string& path, const std::string& shownName,
                                            OlderDraft older);

// Whether both paths lead to one existing file: the same volume serial number and file index.
bool IsSameWin32File(const std::string& first, const std::string& second);

}  // namespace qm
