/*
 * Ties the optional library's life to library_: loading fills the entry-point pointers and then
 * registers, unloading unregisters and frees, and while library_ is null none of the pointers may
 * be called.
 */
#include "shell/ThreeDControls.h"

#include "resources/ResourceIds.h"
#include "shell/Os.h"
#include "shell/Strings.h"

#include <string>

namespace qm {

namespace {
// Looks up one entry point and stores it when the library has it.
template <typename Pointer>
bool FindEntryPoint(const SharedLibrary& library, const char* name, Pointer& stored) {
    void* entryPoint = library.FindEntryPoint(name);
    if (entryPoint == nullptr) return false;
    stored = reinterpret_cast<Pointer>(entryPoint);
    return true;
}
}  // namespace

ThreeDControls::ThreeDControls() = default;

// Defined here, where SharedLibrary is a complete type, as unique_ptr needs to delete it.
ThreeDControls::~ThreeDControls() = default;

bool ThreeDControls::Load3dControls(Os& os, void* instance) {
    library_ = os.LoadLibrary(LoadString(IDS_CTL3D_LIBRARY));
    if (!library_) return false;
    // In this order, stopping at the first that is missing.
    const bool complete = FindEntryPoint(*library_, "Ctl3dRegister", register_) &&
                          FindEntryPoint(*library_, "Ctl3dAutoSubclass", autoSubclass_) &&
                          FindEntryPoint(*library_, "Ctl3dUnregister", unregister_) &&
                          FindEntryPoint(*library_, "Ctl3dColorChange", colorChange_) &&
                          FindEntryPoint(*library_, "Ctl3dSubclassDlgEx", subclassDlgEx_);
    if (!complete) {
        library_.reset();
        return false;
    }
    // Registering comes first: on Windows auto-subclassing refuses an unregistered instance, and
    // in the Qt module registering saves the look that subclassing replaces.
    register_(instance);
    autoSubclass_(instance);
    return true;
}

void ThreeDControls::Unload3dControls(void* instance) {
    if (!library_) return;
    // Must run before the reset, which frees the code that unregister_ points into.
    unregister_(instance);
    library_.reset();
}

}  // namespace qm
