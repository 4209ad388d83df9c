#pragma once
// WaitingDialogPrivate: scope guard for worker threads. While it lives the busy popup shows
// its text and counts as busy; the last guard to end hides the popup. Any thread; the
// dialog must outlive the guard. Nothing is thrown.

#include "app/dialogs/WaitingDialog.h"

namespace velmio {

class WaitingDialogPrivate {
public:
    WaitingDialogPrivate(WaitingDialog& dialog, const QString& text) : m_dialog(dialog) { m_dialog.beginBusy(text); }
    virtual ~WaitingDialogPrivate() { m_dialog.endBusy(); }
    WaitingDialogPrivate(const WaitingDialogPrivate&) = delete;
    WaitingDialogPrivate& operator=(const WaitingDialogPrivate&) = delete;

private:
    WaitingDialog& m_dialog;
};

} // namespace velmio
