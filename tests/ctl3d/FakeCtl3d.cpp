// A stand-in for the 3D-controls library. It does nothing but note each call, with the instance
// handle it was given, and its own loading and unloading: one line each, appended to the file
// named by the environment variable QM_FAKE_CTL3D_LOG. Built without Ctl3dSubclassDlgEx when
// FAKE_CTL3D_WITHOUT_SUBCLASS_DLG_EX is defined.

#include <cstdio>
#include <cstdlib>

namespace {

void Note(const char* event, const void* instance = nullptr) {
    const char* logName = std::getenv("QM_FAKE_CTL3D_LOG");
    if (logName == nullptr) return;
    std::FILE* log = std::fopen(logName, "a");
    if (log == nullptr) return;
    if (instance == nullptr) {
        std::fprintf(log, "%s\n", event);
    } else {
        std::fprintf(log, "%s %p\n", event, instance);
    }
    std::fclose(log);
}

__attribute__((constructor)) void NoteLoad() { Note("load"); }
__attribute__((destructor)) void NoteUnload() { Note("unload"); }

}  // namespace

extern "C" {

int Ctl3dRegister(void* instance) {
    Note("register", instance);
    return 1;
}

int Ctl3dAutoSubclass(void* instance) {
    Note("auto-subclass", instance);
    return 1;
}

int Ctl3dUnregister(void* instance) {
    Note("unregister", instance);
    return 1;
}

int Ctl3dColorChange(void* instance) {
    Note("color-change", instance);
    return 1;
}

#ifndef FAKE_CTL3D_WITHOUT_SUBCLASS_DLG_EX
int Ctl3dSubclassDlgEx(void* instance) {
    Note("subclass-dlg-ex", instance);
    return 1;
}
#endif

}  // extern "C"
