#pragma once

#include <memory>

namespace qm {

class Os;
class SharedLibrary;

// The optional 3D-controls library, which gives every dialog a three-dimensional look. It is
// used only when it loads and has all five entry points; nothing is said when it is missing.
class ThreeDControls {
public:
    ThreeDControls();
    ~ThreeDControls();
    ThreeDControls(const ThreeDControls&) = delete;
    ThreeDControls& operator=(const ThreeDControls&) = delete;

    // Loads the library named by string 30, looks up its five entry points and registers the
    // application with it. False when the library is missing or incomplete; a loaded library is
    // then freed again.
    bool Load3dControls(Os& os, void* instance);
    // Unregisters and frees the library, if one was loaded.
    void Unload3dControls(void* instance);

private:
    using EntryPoint = int (*)(void* instance);

    std::unique_ptr<SharedLibrary> library_;
    EntryPoint register_ = nullptr;
    EntryPoint autoSubclass_ = nullptr;
    EntryPoint unregister_ = nullptr;
    void* colorChange_ = nullptr;
    void* subclassDlgEx_ = nullptr;
};

}  // namespace qm
