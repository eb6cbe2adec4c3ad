// The user's Documents folder (HostSystem.h), in a file of its own: only the wizard asks for it,
// and only the wizard need load the shell's library for it.

#include "shell/HostSystem.h"

#include "shell/win32/WideText.h"
#include "shell/win32/WindowsApi.h"

#include <knownfolders.h>
#include <objbase.h>
#include <shlobj.h>

namespace qm {

std::string UserDocumentsFolder() {
    PWSTR path = nullptr;
    // The folder as the user has moved it, made if it is not there yet.
    const HRESULT result =
        ::SHGetKnownFolderPath(FOLDERID_Documents, KF_FLAG_CREATE, nullptr, &path);
    std::string folder = SUCCEEDED(result) ? Utf8Text(path) : std::string();
    ::CoTaskMemFree(path);
    return folder;
}

}  // namespace qm
