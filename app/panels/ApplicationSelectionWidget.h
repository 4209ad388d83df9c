#pragma once
// ApplicationSelectionWidget: the presenter's choice of what viewers see (250 x 433 as
// designed): the curtain manager's rows (five fixed rows, then application windows, newest
// first) with a check box each, Show All, Hide All, the hidden-area colour, a live preview
// and one check box per monitor (shown with two or more monitors).
//
// It is a curtain listener while shown. It needs only the core interface, so it can be
// built on its own (the become-presenter dialog borrows it with reparent); without a panel
// it resizes only itself and reports height changes through expandedHeightChanged.
//
// Threads: GUI thread, except previewFrame (any thread): frames are scaled under the
// scaler's lock and the picture reaches setPreviewPixmap by a queued call; sizes change on
// the GUI thread only. After the hide event (removeListener) no picture is delivered.

#include "app/core/curtain/CurtainManager.h"
#include "app/panels/IPanelWidget.h"

#include <QSize>

#include <atomic>

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace velmio {

class IPanelCore;
class Panel;
class PanelTitle;
class PreviewScaler;

class ApplicationSelectionWidget : public IPanelWidget, public CurtainManager::EventListener {
    Q_OBJECT
public:
    static constexpr int kDesignedHeight = 433;
    static constexpr int kPreviewWidth = 230;
    static constexpr int kPreviewHeight = 170;

    // panel may be null. primaryScreen: the primary screen's size (empty: asked of Qt);
    // screens: the number of monitors (0: asked of Qt).
    ApplicationSelectionWidget(IPanelCore& core, QWidget* parent, Panel* panel = nullptr, QSize primaryScreen = {},
                               int screens = 0);
    ~ApplicationSelectionWidget() override;

    void reparent(QWidget* parent, bool showTitle);
    void setPreviewPixmap(const QPixmap& pixmap);
    void retranslate();
    // Lays out the monitor boxes for n monitors (the screen signals use Qt's count).
    void layoutMonitors(int n);

    HelpBalloon helpBalloon() const override { return HelpBalloon::ApplicationSelection; }
    QString balloonText() const override;
    int unrollStep() override;
    int rollStep(int target) override;

    // --- CurtainManager::EventListener ---
    bool isVisible() override { return m_listening.load(); }
    void beginUpdate() override {}
    void endUpdate() override {}
    void entryAdded(WindowId id, const QString& name, const QString& title, const QIcon& icon, bool visible) override;
    void entryRemoved(int row) override;
    void entryTextChanged(int row, const QString& name, const QString& title, const QIcon& icon) override;
    void entryCheckedChanged(int row, bool visible) override;
    void setEntriesEnabled(bool enabled) override;
    void clearEntries() override;
    void previewFrame(const VideoFrame& frame) override;
    void optionsChanged() override {}
    void hiddenAreaColorChanged(int rgb) override;

    // For tests, the gallery and the become-presenter dialog.
    QTreeWidget* list() const { return m_treeApplications; }
    QLabel* preview() const { return m_grPreview; }
    QCheckBox* monitorBox(int n) const; // 1-4
    QPushButton* colorButton() const { return m_btnColor; }
    QPushButton* showAllButton() const { return m_btnShowAll; }
    QPushButton* hideAllButton() const { return m_btnHideAll; }
    PanelTitle* title() const { return m_frTitle; }
    int previewHeight() const { return m_previewHeight; }
    PreviewScaler& scaler() const { return *m_scaler; }

signals:
    // The full height changed (a new preview height or monitor count).
    void expandedHeightChanged(int oldHeight, int newHeight);

public slots:
    void onBtnClose();
    void onBtnShowAll();
    void onBtnHideAll();
    void onBtnColor();
    void OnListCheckBoxChecked(QTreeWidgetItem* item, int column);
    void onScreenCountChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void makeBalloon();
    void applyHeight(int oldHeight, int newHeight);
    void moveMonitorBoxes(int delta);
    void setColorStyle(int rgb);
    bool inMainWindow() const;
    static int bottomEdge(const QWidget* w);

    IPanelCore& m_core;
    Panel* m_panel;
    PanelTitle* m_frTitle;
    QTreeWidget* m_treeApplications;
    QPushButton* m_btnShowAll;
    QPushButton* m_btnHideAll;
    QPushButton* m_btnColor;
    QLabel* m_grPreview;
    QCheckBox* m_monitors[4];

    PreviewScaler* m_scaler;
    QRect m_previewRect;
    int m_previewHeight = kPreviewHeight;
    int m_bottomMargin = 7;
    bool m_initializing = true;
    bool m_shown = false;
    std::atomic<bool> m_listening{false};
    std::atomic<bool> m_rolling{false};
    std::atomic<bool> m_hasPicture{false};
};

} // namespace velmio
