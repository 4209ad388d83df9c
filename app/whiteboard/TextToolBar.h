#pragma once
// TextToolBar: the slim font bar of a presenter's text box (330 x 37, a frameless tool
// window): family and size lists, and bold, italic and underline buttons (Ctrl+B, Ctrl+I,
// Ctrl+U). It only reports the user's choices through its signals; the text box applies
// them. Installed as event filter on the text box, it shows itself when the mouse leaves
// the box.
//
// GUI thread. Owned by its text box (a child window of the drawing surface).

#include <QString>
#include <QWidget>

class QListWidgetItem;
class QPushButton;

namespace velmio {

class QCustomComboBox;

class TextToolBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int Width = 330;
    static constexpr int Height = 37;

    TextToolBar(const QString& family, double size, bool bold, bool italic, bool underline, QWidget* parent = nullptr);

    QCustomComboBox* familyBox() const { return m_cmbFontFamily; }
    QCustomComboBox* sizeBox() const { return m_cmbFontSize; }
    QPushButton* boldButton() const { return m_btnBold; }
    QPushButton* italicButton() const { return m_btnItalic; }
    QPushButton* underlineButton() const { return m_btnUnderline; }

signals:
    void bold(bool on);
    void italic(bool on);
    void underline(bool on);
    void fontFamilyChanged(const QString& family);
    void fontSizeChanged(const QString& size);

public slots:
    void onFontFamilyItemClicked(QListWidgetItem* item);
    void onFontSizeItemClicked(QListWidgetItem* item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QPushButton* makeButton(int x, const QString& picture, const QKeySequence& shortcut, bool checked);
    void retranslate();

    QCustomComboBox* m_cmbFontFamily = nullptr;
    QCustomComboBox* m_cmbFontSize = nullptr;
    QPushButton* m_btnBold = nullptr;
    QPushButton* m_btnItalic = nullptr;
    QPushButton* m_btnUnderline = nullptr;
    QString m_family;
    QString m_size;
};

} // namespace velmio
