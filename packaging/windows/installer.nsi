; The Windows setup program: installs the window and the command-line tool for
; all users, by default into Program Files, with the licence and the
; third-party notices, a Start menu entry, the firewall rules that let the
; devices' answers in, and an uninstaller that Windows lists under installed
; programs. /S installs or uninstalls silently.
;   makensis -DVERSION=5.1.0.3 -DDIST=folder -DOUTFILE=setup.exe
;            [-DICON=tarvix-storage-utility.ico] installer.nsi
; DIST holds the two programs, LICENSE.txt and THIRD-PARTY-NOTICES.txt;
; scripts/package-windows.sh runs it with the values of the build.

!macro RequireDefine NAME
  !ifndef ${NAME}
    !error "give -D${NAME}=... on the makensis command line"
  !endif
!macroend
!insertmacro RequireDefine VERSION
!insertmacro RequireDefine DIST
!insertmacro RequireDefine OUTFILE

!define PRODUCT "Tarvix Storage Utility"
!define PUBLISHER "Tarvix Storage Utility developers"
!define WINDOW_EXE "tarvix-storage-utility.exe"
!define TOOL_EXE "tarvix.exe"
!define NOTICES "THIRD-PARTY-NOTICES.txt"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
; The inbound rules' names, one per program. The firewall probe of the
; programs (platform/windows/WindowsFirewallProbe.h) looks them up by these.
!define WINDOW_RULE "${PRODUCT}"
!define TOOL_RULE "${PRODUCT} command-line tool"

; A 64-bit setup program for 64-bit programs: Windows refuses it on a 32-bit
; system before it starts, and it needs no 32-bit layer (Wine's WoW64) to run.
; Being 64-bit, it reads and writes the registry's 64-bit view.
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel admin

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
; An upgrade goes where the last install went, unless /D names a folder.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright 2026 The ${PUBLISHER}"

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh

!ifdef ICON
  !define MUI_ICON "${ICON}"
  !define MUI_UNICON "${ICON}"
!endif

; The GPL asks for no acceptance: it gives permissions, so the page is read
; and passed with Next.
!define MUI_PAGE_HEADER_TEXT "Licence"
!define MUI_PAGE_HEADER_SUBTEXT "The terms under which you may copy, change and pass it on."
!define MUI_LICENSEPAGE_TEXT_TOP "${PRODUCT} is free software under the GNU GPL, version 3 or later."
!define MUI_LICENSEPAGE_TEXT_BOTTOM "You need not accept this licence to install or use the program: it lets you copy, change and pass it on. The notices of the libraries inside the programs are in ${NOTICES} in the installation folder."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${DIST}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; Running programs cannot be replaced or deleted, so neither the setup program
; nor the uninstaller goes on while either program runs anywhere: it asks the
; user to close them, and given /S it ends with exit status 2 having changed
; nothing. The processes are listed by the Tool Help functions, which every
; Windows has; a PROCESSENTRY32W is 568 bytes on x64, with the program's file
; name (260 wide characters) at byte 44.
!macro RefuseWhileRunning UN
Function ${UN}RunningProgram
  Push $0
  Push $1
  Push $2
  Push $3
  StrCpy $R0 ""
  System::Call "kernel32::CreateToolhelp32Snapshot(i 2, i 0) p .r0"
  ${If} $0 != -1
    System::Alloc 568
    Pop $1
    System::Call "*$1(i 568)"
    System::Call "kernel32::Process32FirstW(p r0, p r1) i .r2"
    ${DoWhile} $2 <> 0
      System::Call "*$1(&v44, &w260 .r3)"
      ${If} $3 == "${WINDOW_EXE}"
      ${OrIf} $3 == "${TOOL_EXE}"
        StrCpy $R0 $3
        ${Break}
      ${EndIf}
      System::Call "kernel32::Process32NextW(p r0, p r1) i .r2"
    ${Loop}
    System::Free $1
    System::Call "kernel32::CloseHandle(p r0)"
  ${EndIf}
  Pop $3
  Pop $2
  Pop $1
  Pop $0
FunctionEnd

Function ${UN}RefuseWhileRunning
  ${Do}
    Call ${UN}RunningProgram
    ${If} $R0 == ""
      Return
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
      "${PRODUCT} is running ($R0).$\r$\n$\r$\nClose its window and every tarvix command, then choose Retry." \
      /SD IDCANCEL IDRETRY retry
    SetErrorLevel 2
    Quit
    retry:
  ${Loop}
FunctionEnd
!macroend
!insertmacro RefuseWhileRunning ""
!insertmacro RefuseWhileRunning "un."

; The devices answer a search by multicast to UDP port 13579 of the searching
; address: unsolicited inbound traffic, which Windows Defender Firewall drops
; unless a rule lets it in. One rule per program, by its path, from the local
; subnet only, in every profile. A rule of the same name and program from an
; earlier install is deleted first, so an upgrade leaves one.
!macro DeleteFirewallRule NAME EXE
  nsExec::Exec '"$SYSDIR\netsh.exe" advfirewall firewall delete rule name="${NAME}" dir=in program="$INSTDIR\${EXE}"'
  Pop $0
!macroend

!macro AddFirewallRule NAME EXE
  !insertmacro DeleteFirewallRule "${NAME}" "${EXE}"
  nsExec::Exec '"$SYSDIR\netsh.exe" advfirewall firewall add rule name="${NAME}" dir=in action=allow program="$INSTDIR\${EXE}" protocol=UDP localport=13579 remoteip=localsubnet profile=any enable=yes'
  Pop $0
  ${If} $0 != 0
    DetailPrint "The firewall rule $\"${NAME}$\" could not be added ($0): the search may find no device."
  ${EndIf}
!macroend

Function .onInit
  SetRegView 64
  SetShellVarContext all
  Call RefuseWhileRunning
FunctionEnd

Section "Install"
  SetOutPath "$INSTDIR"
  File "${DIST}\${WINDOW_EXE}"
  File "${DIST}\${TOOL_EXE}"
  File "${DIST}\LICENSE.txt"
  File "${DIST}\${NOTICES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${WINDOW_EXE}"

  !insertmacro AddFirewallRule "${WINDOW_RULE}" "${WINDOW_EXE}"
  !insertmacro AddFirewallRule "${TOOL_RULE}" "${TOOL_EXE}"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${WINDOW_EXE},0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
  Call un.RefuseWhileRunning
FunctionEnd

Section "Uninstall"
  !insertmacro DeleteFirewallRule "${WINDOW_RULE}" "${WINDOW_EXE}"
  !insertmacro DeleteFirewallRule "${TOOL_RULE}" "${TOOL_EXE}"
  Delete "$INSTDIR\${WINDOW_EXE}"
  Delete "$INSTDIR\${TOOL_EXE}"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\${NOTICES}"
  Delete "$INSTDIR\uninstall.exe"
  ; Only an empty folder goes: files the user put there stay.
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
