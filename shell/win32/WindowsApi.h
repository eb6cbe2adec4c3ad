#pragma once

// <windows.h> for the Windows back end, without the macros of the same names as the program's
// own functions and constants: Os::LoadLibrary, the message boxes, the dialogs' button IDs.
// Every call of the system is made in its wide form by its full name (CreateFileW).

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// The common dialogs, which the lean set leaves out.
#include <commdlg.h>

#undef LoadLibrary
#undef MessageBox
#undef CreateFile
#undef ReplaceFile
#undef MoveFile
#undef DeleteFile
#undef CopyFile
#undef CreateDirectory
#undef GetCurrentDirectory
#undef SetCurrentDirectory
#undef CreateWindow
#undef DrawText
#undef GetMessage
#undef SendMessage
#undef PostMessage
#undef LoadString
#undef ChooseColor
#undef IDOK
#undef IDCANCEL
#undef IDABORT
#undef IDRETRY
#undef IDIGNORE
#undef IDYES
#undef IDNO
#undef IDCLOSE
#undef IDHELP
