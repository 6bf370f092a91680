; SPDX-FileCopyrightText: 2026 Vendrimo contributors
; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer (NSIS): installs Vendrimo for the user alone, without administrator rights,
; into %LOCALAPPDATA%\Programs\Vendrimo, with the Start-menu entry "Vendrimo" and an uninstaller.
; The game plays in the player's folder %LOCALAPPDATA%\Vendrimo, which gets the starter files only
; where they are absent; installing again replaces the programs and keeps the lists, and the
; uninstaller leaves the player's folder alone, with the lists of lijsten\. It removes the
; Start-menu shortcuts "Vendrimo – NAAM" that vendrimo-plaatsen snelkoppeling made for them,
; which would start a game no longer there.
; makensis -DVERSION=1.0.0 -DSTAGE=FOLDER -DOUTFILE=SETUP.exe -DICON=vendrimo.ico vendrimo.nsi
; (scripts/windows), where FOLDER holds the programs, their run time and the starter files.
; The programs are 64-bit ones, and so is the installer: it runs where they run.
Target amd64-unicode
!include "MUI2.nsh"
!include "FileFunc.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vendrimo"
!define PLAYER_FOLDER "$LOCALAPPDATA\Vendrimo"

Name "Vendrimo"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Vendrimo"
RequestExecutionLevel user
SetCompressor /SOLID lzma
ShowInstDetails nevershow
ShowUninstDetails nevershow
BrandingText "Vendrimo ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1043 "ProductName" "Vendrimo"
VIAddVersionKey /LANG=1043 "FileDescription" "Vendrimo installeren"
VIAddVersionKey /LANG=1043 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1043 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1043 "CompanyName" "Vendrimo contributors"
VIAddVersionKey /LANG=1043 "LegalCopyright" "© 2026 Vendrimo contributors; GPL-3.0-or-later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Vendrimo starten"
!define MUI_FINISHPAGE_RUN_FUNCTION StartTheGame
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Dutch"

; The game reads and writes its lists in the folder it is started in: the player's folder.
Function StartTheGame
  SetOutPath "${PLAYER_FOLDER}"
  Exec '"$INSTDIR\vendrimo.exe"'
FunctionEnd

Section "Vendrimo"
  ; A new version replaces the whole program folder, which holds nothing of the player's.
  IfFileExists "$INSTDIR\vendrimo.exe" 0 +2
    RMDir /r "$INSTDIR"
  SetOutPath "$INSTDIR"
  File /r /x plaatsen.dat /x kaartnedplaatsen.bmp /x kaartnedzonderplaatsen.bmp "${STAGE}/*.*"

  SetOutPath "${PLAYER_FOLDER}"
  SetOverwrite off
  File "${STAGE}/plaatsen.dat" "${STAGE}/kaartnedplaatsen.bmp" "${STAGE}/kaartnedzonderplaatsen.bmp"
  SetOverwrite on
  ; The shortcut starts the game in the folder set last: the player's.
  CreateShortCut "$SMPROGRAMS\Vendrimo.lnk" "$INSTDIR\vendrimo.exe" "" "$INSTDIR\vendrimo.exe" 0 \
    SW_SHOWNORMAL "" "Galgje op de kaart van Nederland"

  WriteUninstaller "$INSTDIR\verwijderen.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Vendrimo"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vendrimo.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Vendrimo contributors"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\verwijderen.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\verwijderen.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\Vendrimo.lnk"
  Delete "$SMPROGRAMS\Vendrimo – *.lnk"
  RMDir /r "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ; The player's folder, with the lists, stays.
SectionEnd
