; The Quillmaker installer: 64-bit, Unicode, for the current user (no administrator rights,
; under the user's own programs folder) or for all users. Silent installs choose by
; /CurrentUser or /AllUsers with /S; the current user is the default.
;   makensis -DVERSION=1.2 -DFILE_LIST=files.nsh -DICON=quillmaker.ico -DLICENSE=LICENSE.txt
;            [-DUNINSTALLER_FILE=Uninstall.exe] -DOUTFILE=quillmaker-1.2-setup.exe quillmaker.nsi
; An uninstaller that makensis writes takes the installer's version resource, which calls it
; "Setup". So the uninstaller is made first, by a compile of its own that describes itself as the
; uninstaller and copies its uninstaller out as makensis finishes it (the installer made beside it
; is not shipped), and the installer then carries that file:
;   makensis ... -DUNINSTALLER_OUT=Uninstall.exe -DOUTFILE=uninstaller-maker.exe quillmaker.nsi
; Without UNINSTALLER_FILE the installer writes its own uninstaller, as an installer for the
; tests' older versions does.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!define PRODUCT Quillmaker
!define PUBLISHER "the Quillmaker authors"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define UNINSTALLER "Uninstall.exe"

Name "${PRODUCT}"
Caption "${PRODUCT} ${VERSION} Setup"
UninstallCaption "${PRODUCT} ${VERSION} Uninstall"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey ProductName "${PRODUCT}"
VIAddVersionKey ProductVersion "${VERSION}"
VIAddVersionKey FileVersion "${VERSION}"
!ifdef UNINSTALLER_OUT
  VIAddVersionKey FileDescription "${PRODUCT} ${VERSION} Uninstall"
  !uninstfinalize 'cp "%1" "${UNINSTALLER_OUT}"'
!else
  VIAddVersionKey FileDescription "${PRODUCT} ${VERSION} Setup"
!endif
VIAddVersionKey CompanyName "${PUBLISHER}"
VIAddVersionKey LegalCopyright "Copyright (C) 2026 ${PUBLISHER}. MIT License."

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
!ifdef UNINSTALLER_FILE
  !define MULTIUSER_NOUNINSTALL
!endif
!include MultiUser.nsh
!include MUI2.nsh
!include LogicLib.nsh
!include "${FILE_LIST}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\quillmaker.exe"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\README.txt"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!ifndef UNINSTALLER_FILE
  !insertmacro MUI_UNPAGE_CONFIRM
  !insertmacro MUI_UNPAGE_INSTFILES
!endif
!insertmacro MUI_LANGUAGE English

Var installMode  ; /CurrentUser or /AllUsers, as the uninstaller is to be started

Function .onInit
  !insertmacro MULTIUSER_INIT
FunctionEnd

!ifndef UNINSTALLER_FILE
Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd
!endif

; Removes the installation in the folder $0 for the mode $1 (/CurrentUser or /AllUsers), by its
; own uninstaller in its own folder: what it installed goes, a file the user added stays. $2: the
; uninstaller's exit status, 0 when it did its work, or "not started".
Function RemoveInstallation
  ClearErrors
  ExecWait '"$0\${UNINSTALLER}" /S $1 _?=$0' $2
  ${If} ${Errors}
    StrCpy $2 "not started"
  ${ElseIf} $2 == 0
    Delete "$0\${UNINSTALLER}"
    RMDir "$0"
  ${EndIf}
FunctionEnd

; Writes the text on top of the stack as a line to the standard output that the installer was
; given, or else to the console it was started from: a silent install has no window to say it in.
Function WriteToStandardOutput
  Exch $0
  Push $1
  System::Call 'kernel32::GetStdHandle(i -11) p .r1'
  ${If} $1 == 0
  ${OrIf} $1 == -1
    System::Call 'kernel32::AttachConsole(i -1)'
    System::Call 'kernel32::GetStdHandle(i -11) p .r1'
  ${EndIf}
  ${If} $1 != 0
  ${AndIf} $1 != -1
    FileWrite $1 "$0$\r$\n"
  ${EndIf}
  Pop $1
  Pop $0
FunctionEnd

; What the installer did that the user did not ask for in so many words: in its details, and on
; the standard output of a silent install.
!macro TellWhatWasDone text
  DetailPrint "${text}"
  ${If} ${Silent}
    Push "${text}"
    Call WriteToStandardOutput
  ${EndIf}
!macroend

; An installed version, older or not, is uninstalled first: what it installed goes, a file the
; user added stays, and one entry is left, ours.
Function RemoveInstalledVersion
  ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" InstallLocation
  ${If} $0 == ""
  ${OrIfNot} ${FileExists} "$0\${UNINSTALLER}"
    Return
  ${EndIf}
  DetailPrint "Removing the installed version from $0"
  StrCpy $1 $installMode
  Call RemoveInstallation
  ${If} $2 != 0
    DetailPrint "The installed version's uninstaller's status: $2"
  ${EndIf}
FunctionEnd

; An installation for the other users (for all users beside one for the current user, or the
; reverse) would leave two entries and two shortcuts: the user is asked whether to remove it
; first, and a silent install removes it. Removing one for all users needs the rights to; where
; they are lacking, it stays, and the installer says so.
Function RemoveOtherModeInstallation
  ${If} $installMode == /AllUsers
    StrCpy $1 /CurrentUser
    StrCpy $3 "for the current user"
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" InstallLocation
    ReadRegStr $4 HKCU "${UNINSTALL_KEY}" DisplayVersion
  ${Else}
    StrCpy $1 /AllUsers
    StrCpy $3 "for all users"
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" InstallLocation
    ReadRegStr $4 HKLM "${UNINSTALL_KEY}" DisplayVersion
  ${EndIf}
  ${If} $0 == ""
  ${OrIfNot} ${FileExists} "$0\${UNINSTALLER}"
    Return
  ${EndIf}
  MessageBox MB_YESNO|MB_ICONQUESTION "${PRODUCT} $4 is also installed $3, in $0. \
    Remove it first, so that one ${PRODUCT} is left?" /SD IDYES IDYES remove
  !insertmacro TellWhatWasDone "Kept ${PRODUCT} $4 $3 in $0."
  Return
  remove:
  Call RemoveInstallation
  ${If} $2 == 0
    !insertmacro TellWhatWasDone "Removed ${PRODUCT} $4 $3 from $0."
  ${Else}
    !insertmacro TellWhatWasDone "Could not remove ${PRODUCT} $4 $3 from $0 (the uninstaller's \
      status: $2); remove it from the installed programs."
  ${EndIf}
FunctionEnd

Section "Quillmaker" SecProgram
  SectionIn RO
  ${If} $MultiUser.InstallMode == AllUsers
    StrCpy $installMode /AllUsers
  ${Else}
    StrCpy $installMode /CurrentUser
  ${EndIf}
  Call RemoveOtherModeInstallation
  Call RemoveInstalledVersion

  SetOutPath "$INSTDIR"
!ifndef UNINSTALLER_OUT  ; which ships no files, only its uninstaller
  !insertmacro QUILLMAKER_INSTALL_FILES
!endif
!ifdef UNINSTALLER_FILE
  File "/oname=${UNINSTALLER}" "${UNINSTALLER_FILE}"
!else
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
!endif
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\quillmaker.exe" "" \
    "$INSTDIR\quillmaker.exe" 0 SW_SHOWNORMAL "" "Build a personal homepage"

  ; The installed-programs entry, in HKCU or HKLM as the install mode set SHCTX.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" DisplayName "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" DisplayVersion "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" Publisher "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" DisplayIcon "$INSTDIR\quillmaker.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" InstallLocation "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" UninstallString \
    '"$INSTDIR\${UNINSTALLER}" $installMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" QuietUninstallString \
    '"$INSTDIR\${UNINSTALLER}" /S $installMode'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" NoModify 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" NoRepair 1
  SectionGetSize ${SecProgram} $0  ; in KiB, as EstimatedSize counts
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" EstimatedSize $0
SectionEnd

!ifndef UNINSTALLER_FILE
Section "Uninstall"
  ; The uninstaller's window closes when done: what is kept, it says in a message of its own.
  SetAutoClose true
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  !insertmacro QUILLMAKER_REMOVE_FILES
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  ${If} ${FileExists} "$INSTDIR\*.*"
    DetailPrint "Kept $INSTDIR: it holds files that Quillmaker did not put there."
    MessageBox MB_OK|MB_ICONINFORMATION "Quillmaker is removed. The folder $INSTDIR stays, \
      with the files in it that Quillmaker did not put there." /SD IDOK
  ${EndIf}
SectionEnd
!endif
