#pragma once
// TraySteps: the scripted program's steps on its tray, as a user right-clicks the icon:
//
//   ui tray-menu show               the visible entries of the menu the icon would show now,
//                                   "|" between them, "-" for a separator, "[x]" checked,
//                                   "(off)" disabled, submenus as "<title>>"
//   ui tray-menu choose <entry>[/<submenu entry>]   chooses an enabled entry (by its text
//                                   as shown) of that menu, or of one of its submenus
//   ui tray-menu tip                the icon's tooltip
//   ui tray-menu panel              the Panel entry (shows or hides the main window)
//   ui tray-menu popup <x> <y>      opens the menu the icon would show now at that point of
//                                   the screen (desktops without a tray), answers which menu
//   ui tray-menu where <entry>[/<submenu entry>]   waits until that entry of the menu a
//                                   real right-click popped is on screen (the submenu open
//                                   for a second part), then gives "<menu> <x> <y> <width>
//                                   <height>[ checked]": which menu popped (idle, viewer,
//                                   presenter, busy) and the entry's global geometry; it
//                                   prepares nothing, so the popped menu stays as it is
//   ui tray-icon state              "available=<bool> shown=<bool> at=<x>,<y>,<w>,<h>
//                                   window=shown|minimised|hidden": whether the desktop has
//                                   a tray, the icon shown, its global geometry where the
//                                   tray embedded it, and the main window's state
//   ui tray-icon tooltip            "visible=<bool> <text>": the tooltip on screen now (the
//                                   icon's shows while the pointer rests on it)
//   ui tray-notice hold <ms>        the notice on the screen stays for ms milliseconds from
//                                   now (fails when none is shown)
//
// The notice popup is a top-level window: "top/popupframeClass/m_msgText" names its text.
// GUI thread only.

namespace velmio {
class TrayManager;
}

namespace velmio::scripted {

// The tray the steps act on (null: none, every step fails).
void setStepTray(TrayManager* tray);

} // namespace velmio::scripted
