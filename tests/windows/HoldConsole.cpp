// The console holder: a console program that does nothing until it is ended, so that a test
// that starts it without a window can join its console, start programs in it and read what they
// leave on its screen after they have ended.
//
//   hold-console.exe

#include "shell/win32/WindowsApi.h"

int wmain() {
    ::Sleep(INFINITE);
    return 0;
}
