#pragma once
// SettingsRows: the rows and rules the three settings pages share: the language rows, the
// presenter-scale rows (10 % to 100 %) and their row/percent rule, the proxy-type rows and
// their stored connection types, and the help balloons that switching the balloons on
// brings back.
//
// GUI thread only (the combo boxes); the pure functions any thread. Nothing is thrown.

#include <QList>
#include <QString>

class QAbstractButton;
class QGroupBox;
class QValidator;
class QObject;

namespace velmio {

class ConfigurationManager;
class QCustomComboBox;
struct LanguageEntry;

namespace SettingsRows {

constexpr int ScaleRows = 10;
constexpr int ProxyRows = 5;
constexpr int MaxPort = 65535;

// The row of a presenter scale: the row of 10, 20, ... 100 equal to percent, else the last
// row (whose percent, 100, the caller then holds).
int presenterScaleRow(int percent);
inline int presenterScalePercent(int row) { return 10 * (row + 1); }

// The stored connection type of a proxy row (0 none, 1 HTTP tunnel as 4, 2 HTTPS as 1,
// 3 SOCKS4 as 2, 4 SOCKS5 as 3) and the row of a stored type (anything else: row 0).
int proxyTypeOfRow(int row);
int proxyRowOfType(int type);
// The proxy-type row's name in the current language (empty for no such row).
QString proxyTypeName(int row);

// Clears the combo and appends one row per language (text the display name, data the
// index); an empty list leaves the combo as it is.
void fillLanguageList(QCustomComboBox& combo, const QList<LanguageEntry>& languages);
// Ten rows "10 %" .. "100 %", data the percent, all visible.
void fillPresenterScaleList(QCustomComboBox& combo);
// The five proxy-type rows, data the stored type.
void fillProxyTypeList(QCustomComboBox& combo);
// Names the proxy-type rows again in the current language (the selection stays).
void nameProxyTypeRows(QCustomComboBox& combo);
// Shows the language of index in the combo (nothing for an empty list or a bad index).
void showLanguage(QCustomComboBox& combo, const QList<LanguageEntry>& languages, int index);

// Writes SHOW_HELP_BALLOONS; when on, the ten balloons of the program's panels are shown
// again (the remote-keyboard balloon keeps its value).
void storeShowBalloons(ConfigurationManager& config, bool on);

// Places the check boxes that are not hidden one under the other, 20 px apart from the
// group's first row, and fits the group's height to them (a hidden box leaves no gap).
void stackCheckBoxes(QGroupBox& group, const QList<QAbstractButton*>& boxes);

// A validator of port numbers 1..65535 (owned by parent).
QValidator* portValidator(QObject* parent);

} // namespace SettingsRows
} // namespace velmio
