# Fails when a file of app/ outside app/core/settings names a key of config.ini
# (SettingsKeys), builds a place of its own in the file (SettingPath) or opens a settings
# file itself (QSettings): everyone else reads and writes only through the declarations of
# Settings.h, each with its one default.
file(GLOB_RECURSE sources RELATIVE ${SOURCE} ${SOURCE}/app/*.cpp ${SOURCE}/app/*.h)
set(found "")
foreach(path IN LISTS sources)
  if(path MATCHES "^app/core/settings/")
    continue()
  endif()
  file(STRINGS ${SOURCE}/${path} lines REGEX "SettingsKeys|SettingPath|QSettings")
  if(lines)
    string(APPEND found "  ${path}\n")
  endif()
endforeach()
if(found)
  message(FATAL_ERROR "config.ini reached past its declarations (app/core/settings/Settings.h) in:\n${found}")
endif()
