#include "app/dialogs/StartFreeAccountSessionDialog.h"

#include "app/dialogs/ProductSite.h"
#include "app/widgets/FormGeometry.h"

#include <algorithm>

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace velmio {

StartFreeAccountSessionDialog::StartFreeAccountSessionDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("StartFreeAccountSessionDialog"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_lblMessage = new QLabel(this);
    m_lblMessage->setObjectName(QStringLiteral("m_lblMessage"));
    setFormGeometry(m_lblMessage, 10, 0, 281, 101);
    m_lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_lblMessage->setWordWrap(true);
    m_lblMessage->setTextFormat(Qt::PlainText);
    m_btnYes = new QPushButton(this);
    m_btnYes->setObjectName(QStringLiteral("m_btnYes"));
    setFormGeometry(m_btnYes, 70, 100, 81, 23);
    m_btnYes->setDefault(true);
    m_btnNo = new QPushButton(this);
    m_btnNo->setObjectName(QStringLiteral("m_btnNo"));
    setFormGeometry(m_btnNo, 154, 100, 81, 23);
    m_btnNo->setAutoDefault(false);
    connect(m_btnYes, &QPushButton::clicked, this, &StartFreeAccountSessionDialog::onBtnYes);
    connect(m_btnNo, &QPushButton::clicked, this, &StartFreeAccountSessionDialog::onBtnNo);
    retranslate();
}

void StartFreeAccountSessionDialog::retranslate() {
    setWindowTitle(ProductSite::withProductName(tr("<app_name>")));
    m_lblMessage->setText(tr("The username and/or password that you entered \nis incorrect. Please verify the "
                             "information you entered\nunder Account Information.\nAlternatively, would you like to "
                             "start a session now \nwith basic features using the built-in free account?"));
    m_btnYes->setText(tr("Yes"));
    m_btnYes->setToolTip(tr("Use standard profile"));
    m_btnNo->setText(tr("No"));
    m_btnNo->setToolTip(tr("Cancel"));
    fitTexts();
}

void StartFreeAccountSessionDialog::fitTexts() {
    // The message keeps its own line breaks: a font that needs more room widens the dialog so
    // that no line wraps, and makes it taller when the lines need it.
    const QFontMetrics metrics(m_lblMessage->font());
    int longest = 0;
    for (const QString& line : m_lblMessage->text().split(QLatin1Char('\n')))
        longest = std::max(longest, metrics.horizontalAdvance(line.trimmed()) + 4);
    const int width = std::max(281, longest);
    const int height = std::max(101, m_lblMessage->heightForWidth(width));
    setFormGeometry(m_lblMessage, 10, 0, width, height);
    const int dialogWidth = width + 19;
    const int left = (dialogWidth - (81 + 3 + 81)) / 2;
    setFormGeometry(m_btnYes, left, height - 1, 81, 23);
    setFormGeometry(m_btnNo, left + 84, height - 1, 81, 23);
    setFixedSize(dialogWidth, height + 29);
}

void StartFreeAccountSessionDialog::onBtnYes() { accept(); }

void StartFreeAccountSessionDialog::onBtnNo() { reject(); }

void StartFreeAccountSessionDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

} // namespace velmio
