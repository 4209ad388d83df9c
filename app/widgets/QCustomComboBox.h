#pragma once
// The program's combo box. Its rows live in a list of its own (`listWidget`), shown as a
// frameless window right below the box, not in the QComboBox model: that model stays empty,
// so Qt's own popup never opens and QComboBox::currentIndex stays -1. The box paints the
// text it was given (`shownText`), which is independent of the selected row, and reports
// choices through its own signals.
//
// Rows: each row is a QListWidgetItem with text, optional icon and user data (Qt::UserRole).
// Users read the row count from listWidget()->count().
//
// Popup height: 1 pixel without rows; every appended row adds its height (at least 17
// pixels) and the first also 3 pixels of frame, up to eight rows; more rows scroll.
//
// Keys on the closed box: Up and Down browse the rows (the shown text and the list's
// current item change, `currentRow` and the signals do not); Enter then chooses the row
// browsed to as a click on it does (nothing when the box was not browsed since the last
// choice or text set); F4 toggles the popup; every other key is swallowed. The wheel
// browses like Up (away from the user) and Down.
//
// The popup is a pop-up window (over everything, outside the window manager's care, with
// the keyboard and the pointer while open). In it Up and Down move the highlight and Enter
// chooses the highlighted row as a click does (signals included); Escape, a press anywhere
// outside it, a click on the box and a lost focus close it without a choice.
//
// User-interface thread only. The popup list is a child of the box and dies with it; rows
// added with addItem(QListWidgetItem*) pass to the list. Nothing is thrown.

#include <QComboBox>
#include <QEvent>
#include <QIcon>
#include <QVariant>

class QListWidget;
class QListWidgetItem;

namespace velmio {

class QCustomComboBox : public QComboBox {
    Q_OBJECT
public:
    static constexpr int kMaxVisibleRows = 8;
    static constexpr int kMinRowHeight = 17;
    static constexpr int kPopupTextMargin = 8;
    // What the closed box keeps beside its text: frame, padding and the drop-down arrow.
    static constexpr int kArrowRoom = 26;

    explicit QCustomComboBox(QWidget* parent = nullptr);

    QListWidget* listWidget() const { return listWidget_; }
    QString shownText() const { return shownText_; }
    // The width the closed box has for its text: the box less kArrowRoom. A longer text is
    // elided to it, the whole text in the tooltip.
    int textRoom() const;
    QRect textRect() const;
    int currentRow() const { return currentRow_; }
    int popupHeight() const { return popupHeight_; }
    bool isPopupVisible() const;

    // User data of row i; a QVariant holding the int 0 when there is no row i.
    QVariant itemData(int i) const;
    // When row i exists the box shows its text; the list's current row and `currentRow`
    // become i in any case.
    void setCurrentIndex(int i);
    // Index of the first row whose text equals `text` exactly (or whose user data equals
    // `data`), else -1.
    int findText(const QString& text) const;
    int indexOfText(const QString& text) const { return findText(text); }
    int findData(const QVariant& data) const;
    // What the closed box shows; the selection is not touched.
    void setText(const QString& text);
    // Renames row i; the box shows the new text when i is `currentRow`.
    void setItemText(int i, const QString& text);

public slots:
    void onItemSelect(const QString& text);
    void onItemActivated(QListWidgetItem* item);
    void onItemClicked(QListWidgetItem* item);
    void addItem(const QString& text, const QVariant& data = QVariant());
    void addItem(const QIcon& icon, const QString& text, const QVariant& data = QVariant());
    void addItem(QListWidgetItem* item);
    void removeItem(int i);
    void clear();

signals:
    void itemClicked(QListWidgetItem* item);
    void Clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void growPopup(QListWidgetItem* added);
    void shrinkPopup();
    void setPopupHeight(int height);
    void togglePopup();
    // The popup's width: the box's, or more for a row that would not fit.
    int popupWidth() const;
    // Where the popup of the current size opens: below the box, or above where the screen
    // ends.
    QPoint popupPosition() const;
    void hidePopupAndFocusBox();
    // Up (-1) or Down (+1) from the row showing the current text.
    void browse(int step);

    QListWidget* listWidget_;
    QString shownText_;
    int currentRow_ = 0;
    int popupHeight_ = 1;
    // The shown text came from browsing (keys, wheel), not from a choice or setText.
    bool browsed_ = false;
};

} // namespace velmio
