; The Windows installer: per user, without administrator rights, into the
; user's own programs folder, with a Start-menu entry and an uninstaller
; that removes everything it installed. Built by makensis from the build
; (win/CMakeLists.txt, target windows_packages), which defines VERSION,
; EXE, ICON, LICENSE, README and OUTFILE.
; A 64-bit installer for the 64-bit game (Wine runs it without 32-bit support).
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma

Name "alienball"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$LOCALAPPDATA\Programs\alienball"
InstallDirRegKey HKCU "Software\alienball" "InstallDir"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "alienball"
VIAddVersionKey "FileDescription" "alienball installer"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "CompanyName" "the alienball developers"
VIAddVersionKey "LegalCopyright" "see LICENSE.txt"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\alienball"

Page license
Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles
LicenseData "${LICENSE}"

Section "alienball"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "/oname=alienball.exe" "${EXE}"
  File "/oname=LICENSE.txt" "${LICENSE}"
  File "/oname=README.txt" "${README}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\alienball.lnk" "$INSTDIR\alienball.exe" "" "$INSTDIR\alienball.exe" 0
  WriteRegStr HKCU "Software\alienball" "InstallDir" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "alienball"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "the alienball developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\alienball.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\alienball.lnk"
  Delete "$INSTDIR\alienball.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "Software\alienball"
SectionEnd
