#include "app/dialogs/SettingsRows.h"

#include "app/core/languages/LanguageEntry.h"
#include "app/core/session/SessionErrorTexts.h"
#include "app/core/settings/ConfigurationManager.h"
#include "app/core/settings/Settings.h"
#include "app/widgets/QCustomComboBox.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QRegularExpressionValidator>

namespace velmio::SettingsRows {

namespace {
// The proxy kinds, translated as the connection dialog's rows of the same kinds are.
constexpr const char* kProxyContext = "velmio::ConnectionFailureNotificationDialog";
constexpr const char* kProxyTexts[ProxyRows] = {
    QT_TRANSLATE_NOOP("velmio::ConnectionFailureNotificationDialog", "No Proxy"),
    QT_TRANSLATE_NOOP("velmio::ConnectionFailureNotificationDialog", "HTTP"),
    QT_TRANSLATE_NOOP("velmio::ConnectionFailureNotificationDialog", "HTTPS"),
    QT_TRANSLATE_NOOP("velmio::ConnectionFailureNotificationDialog", "SOCKS4"),
    QT_TRANSLATE_NOOP("velmio::ConnectionFailureNotificationDialog", "SOCKS5")};
} // namespace

int presenterScaleRow(int percent) {
    for (int row = 0; row < ScaleRows; ++row) {
        if (presenterScalePercent(row) == percent)
            return row;
    }
    return ScaleRows - 1;
}

int proxyTypeOfRow(int row) { return SessionErrorTexts::proxyTypeOfRow(row); }

int proxyRowOfType(int type) { return SessionErrorTexts::rowOfProxyType(type); }

QString proxyTypeName(int row) {
    return row >= 0 && row < ProxyRows ? QCoreApplication::translate(kProxyContext, kProxyTexts[row]) : QString();
}

void fillLanguageList(QCustomComboBox& combo, const QList<LanguageEntry>& languages) {
    if (languages.isEmpty())
        return;
    combo.clear();
    for (int i = 0; i < languages.size(); ++i)
        combo.addItem(languages[i].displayName, i);
}

void fillPresenterScaleList(QCustomComboBox& combo) {
    combo.clear();
    combo.setMaxVisibleItems(ScaleRows);
    for (int row = 0; row < ScaleRows; ++row) {
        const int percent = presenterScalePercent(row);
        combo.addItem(QStringLiteral("%1 %").arg(percent), percent);
    }
}

void fillProxyTypeList(QCustomComboBox& combo) {
    combo.clear();
    for (int row = 0; row < ProxyRows; ++row)
        combo.addItem(proxyTypeName(row), proxyTypeOfRow(row));
}

void nameProxyTypeRows(QCustomComboBox& combo) {
    for (int row = 0; row < ProxyRows && row < combo.listWidget()->count(); ++row)
        combo.setItemText(row, proxyTypeName(row));
}

void showLanguage(QCustomComboBox& combo, const QList<LanguageEntry>& languages, int index) {
    if (languages.isEmpty() || index < 0 || index >= languages.size())
        return;
    combo.setCurrentIndex(index);
    combo.setText(languages[index].displayName);
}

void storeShowBalloons(ConfigurationManager& config, bool on) {
    config.set(Settings::SHOW_HELP_BALLOONS, on);
    if (on)
        config.resetBalloons();
}

void stackCheckBoxes(QGroupBox& group, const QList<QAbstractButton*>& boxes) {
    constexpr int kTop = 20, kRow = 20, kBottom = 11;
    int row = 0;
    for (QAbstractButton* box : boxes) {
        if (!box || box->isHidden())
            continue;
        box->move(box->x(), kTop + kRow * row);
        ++row;
    }
    group.setFixedHeight(kTop + kRow * row + kBottom);
}

QValidator* portValidator(QObject* parent) {
    // Digits of 1..65535 only: a number above the range cannot even be typed (an integer
    // validator would let it stand as "intermediate" input).
    static const QRegularExpression ports(
        QStringLiteral("[1-9][0-9]{0,3}|[1-5][0-9]{4}|6[0-4][0-9]{3}|65[0-4][0-9]{2}|655[0-2][0-9]|6553[0-5]"));
    return new QRegularExpressionValidator(ports, parent);
}

} // namespace velmio::SettingsRows
