#pragma once
// ICurtainControls: what the user interface asks of the curtain: the rows the presenter
// ticks in the application selection, the colour that covers hidden windows, this
// program's own windows (main window, tray popup, whiteboard), and the listeners that are
// told every change of the rows. CurtainManager implements it (its header says more).
//
// GUI thread only (removeAlwaysVisibleWindow on any thread). Nothing throws. Listeners are
// not owned: remove them before deleting them.

#include "app/core/curtain/ICurtain.h"

#include <QIcon>
#include <QString>

namespace velmio {

class ICurtainControls {
public:
    // Told about every change of the rows; implemented by the application selection and the
    // preview window. GUI thread only.
    class EventListener : public ICurtain::PreviewListener {
    public:
        // isVisible: previews go only to visible listeners.
        virtual void beginUpdate() = 0;
        virtual void endUpdate() = 0;
        // id: 0-4 for the fixed rows, the window for an application row.
        virtual void entryAdded(WindowId id, const QString& name, const QString& title, const QIcon& icon,
                                bool visible) = 0;
        virtual void entryRemoved(int row) = 0;
        virtual void entryTextChanged(int row, const QString& name, const QString& title, const QIcon& icon) = 0;
        virtual void entryCheckedChanged(int row, bool visible) = 0;
        virtual void setEntriesEnabled(bool enabled) = 0; // never called by the manager
        virtual void clearEntries() = 0;
        // previewFrame (from PreviewListener): the frame is valid during the call only.
        virtual void optionsChanged() = 0;
        virtual void hiddenAreaColorChanged(int rgb) = 0;
    };

    virtual ~ICurtainControls() = default;

    virtual void addListener(EventListener* listener) = 0;
    virtual void removeListener(EventListener* listener) = 0;
    // The presenter's ticks: one row, every row, new applications; refresh tells the
    // listeners the rows again.
    virtual void setRowVisible(int position, bool visible) = 0;
    virtual void showAll() = 0;
    virtual void hideAll() = 0;
    virtual void setShowNewApplications(bool shared) = 0;
    virtual void refresh() = 0;
    // 0xRRGGBB: what covers hidden windows.
    virtual void setHiddenAreaColor(int rgb) = 0;
    virtual int hiddenAreaColor() const = 0;
    // This program's windows (0: none); always-visible windows are never covered.
    virtual void setMainWindow(WindowId window) = 0;
    virtual void setTrayPopupWindow(WindowId window) = 0;
    virtual void setWhiteboardWindow(WindowId window) = 0;
    virtual void addAlwaysVisibleWindow(WindowId window) = 0;
    virtual void removeAlwaysVisibleWindow(WindowId window) = 0;
};

} // namespace velmio
