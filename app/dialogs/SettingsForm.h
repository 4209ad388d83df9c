#pragma once
// SettingsForm: builds the form the three settings pages share, one piece per call in the
// order the page lays it out: the title strip, the tab widget with its "Preferences" tab,
// the language group, the "Configuration" group with the check boxes the page shows, plain
// groups for what only one page has, and the version line. It keeps the shared widgets and
// sets their texts (retranslate), so every page names the same thing with the same words
// (in the settings page's translation context).
//
// finish() ends the form: a style whose tab bar or frames are larger than the form's sizes
// allow gets a tab widget high enough for every tab's content (what stands under it moves
// down, the page grows), and everything under the title strip goes into a scroll area. The
// page is as high as its content (naturalHeight) where there is room; fitIntoHeight makes it
// lower for a smaller room (a small screen, a large scale), and the content then scrolls.
//
// GUI thread only; nothing is thrown. The widgets belong to the page (Qt parents); the form
// only points at them and must not outlive the page.

#include <QCoreApplication>
#include <QList>
#include <QRect>
#include <QString>

#include <initializer_list>

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QScrollArea;
class QTabWidget;
class QWidget;

namespace velmio {

class IDialogServices;
class PanelTitle;
class QCustomComboBox;

class SettingsForm {
public:
    static constexpr int kWidth = 250;

    // The check boxes a "Configuration" group can hold, each with its object name and text.
    enum Box : int { DisableAero, PanelAlwaysOnTop, AutoStart, InstantScreen, ShowBalloons, CreateConnLog, BoxCount };

    explicit SettingsForm(QWidget& page) : m_page(page) {}

    // The title strip across the top of the page.
    PanelTitle* addTitle();
    // The tab widget at geometry with an empty "Preferences" tab named tabName.
    QTabWidget* addTabs(const QRect& geometry, const char* tabName);
    // A further empty tab (its text is set by the page).
    QWidget* addTab(const char* name);
    // The "Language" group on the preferences tab at top, with its combo box of languages.
    QCustomComboBox* addLanguageGroup(int top);
    // A group box on parent at geometry (its title is set by the page).
    static QGroupBox* addGroup(QWidget* parent, const char* name, const QRect& geometry);
    // The "Configuration" group on the preferences tab at geometry with the boxes, one under
    // the other in the order given.
    QGroupBox* addConfigurationGroup(const QRect& geometry, std::initializer_list<Box> boxes);
    // The plain-text version line of the page at geometry.
    QLabel* addVersionLine(const QRect& geometry);
    // Ends the form built so far at height (the page's designed height) and gives the page
    // its natural height; see above.
    void finish(int height);
    // The page's height with the whole content shown.
    int naturalHeight() const { return m_natural; }
    // The page's height within room (at least the title strip and a little content), the
    // content scrolling when it is lower than naturalHeight: the page (a panel widget: its
    // expanded and current heights too) takes it; returns it.
    int fitIntoHeight(int room);
    QScrollArea* scrollArea() const { return m_scroll; }
    QWidget* body() const { return m_body; }

    QCheckBox* box(Box which) const { return m_boxes[which]; }
    // The boxes of the configuration group, top to bottom.
    QList<QAbstractButton*> configurationBoxes() const;

    // Sets the texts of the shared widgets in the current language (the version line from
    // the services' product name and version) and fits the boxes' font to their texts.
    void retranslate(IDialogServices& services);

    PanelTitle* title = nullptr;
    QTabWidget* tabs = nullptr;
    QWidget* preferences = nullptr;
    QGroupBox* languageGroup = nullptr;
    QCustomComboBox* language = nullptr;
    QGroupBox* configuration = nullptr;
    QLabel* version = nullptr;

private:
    // Grows the tab widget until every tab shows all it holds; returns the pixels grown.
    int fitTabs();

    QWidget& m_page;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_body = nullptr;
    int m_natural = 0;
    QCheckBox* m_boxes[BoxCount] = {};
    QList<Box> m_order;
};

} // namespace velmio
