#include "app/dialogs/PresenterSwitchProgressDialog.h"

#include "app/core/session/SessionErrorTexts.h"
#include "app/dialogs/FitText.h"
#include "app/widgets/BusySpinner.h"
#include "app/widgets/FormGeometry.h"
#include "app/widgets/StyleClass.h"

#include <QEvent>
#include <QLabel>

#include <algorithm>

namespace velmio {

PresenterSwitchProgressDialog::PresenterSwitchProgressDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("PresenterSwitchProgressDialog"));
    setStyleClass(this, QStringLiteral("whiteBackground dialog"));
    m_lblImageLoading = new BusySpinner(this);
    m_lblImageLoading->setObjectName(QStringLiteral("m_lblImageLoading"));
    setFormGeometry(m_lblImageLoading, 20, 16, 41, 31);
    m_lblConnectingSession = new QLabel(this);
    m_lblConnectingSession->setObjectName(QStringLiteral("m_lblConnectingSession"));
    setFormGeometry(m_lblConnectingSession, 70, 20, 181, 20);
    m_lblImageLoading->start();
    retranslate();
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
}

void PresenterSwitchProgressDialog::retranslate() {
    setWindowTitle(SessionErrorTexts::productName());
    m_lblConnectingSession->setText(tr("Switching Presenter..."));
    // A longer text widens the dialog rather than being cut off.
    const int text = std::max(181, FitText::textWidth(m_lblConnectingSession));
    m_lblConnectingSession->resize(text, 20);
    setFixedSize(275 + text - 181, 70);
}

void PresenterSwitchProgressDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

} // namespace velmio
