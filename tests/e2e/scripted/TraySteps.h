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
