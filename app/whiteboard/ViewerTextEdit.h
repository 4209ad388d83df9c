#pragma once
// ViewerTextEdit: the small window in which a viewer writes a whiteboard text: family and
// size lists, bold, italic and underline buttons, the text field, OK and Cancel. Every
// format change applies to the whole text. The text shows in the drawing surface's pen
// colour, the transparent pen (the eraser) as the surface's key colour. OK renders the text
// into a transparent picture and hands it to the surface (LayeredWindow::addViewerText),
// which then lets the viewer place it; Cancel hides the surface. The chosen look stays for
// the next use; the text field is cleared after OK and Cancel.
//
// GUI thread. A top-level window made once by the viewer's drawing surface, which owns and
// outlives it.

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QWidget>

#include <memory>

class QListWidgetItem;
class QPushButton;
class QTextCharFormat;

namespace velmio {

class LayeredWindow;
class QCustomComboBox;
class QCustomTextEdit;

class ViewerTextEdit : public QWidget {
    Q_OBJECT
public:
    explicit ViewerTextEdit(LayeredWindow* owner, QWidget* parent = nullptr);
    ~ViewerTextEdit() override;

    // The colour text shows in for a pen colour: the pen itself, the transparent one as the
    // key colour.
    static QColor shownColor(const QColor& pen);

    QCustomComboBox* familyBox() const { return m_fontComboBox; }
    QCustomComboBox* sizeBox() const { return m_sizeComboBox; }
    QPushButton* boldButton() const { return m_btnBold; }
    QPushButton* italicButton() const { return m_btnItalic; }
    QPushButton* underlineButton() const { return m_btnUnderline; }
    QCustomTextEdit* textEdit() const { return m_textEdit; }
    QPushButton* okButton() const { return m_btnOk; }
    QPushButton* cancelButton() const { return m_btnCancel; }
    // The picture the last OK rendered (null before).
    const QPixmap* textPicture() const { return m_picture.get(); }
    QString family() const { return m_family; }
    double pointSize() const { return m_size; }

public slots:
    void onBtnOkClicked();
    void onBtnCloseClicked();
    void onBtnBoldClicked();
    void onBtnItalicClicked();
    void onBtnUnderlineClicked();
    void onFontFamilyItemClicked(QListWidgetItem* item);
    void onFontSizeItemClicked(QListWidgetItem* item);
    void onTextChanged();
    void onColorChanged(const QColor& color);

protected:
    void changeEvent(QEvent* event) override;

private:
    QColor penColor() const;
    // Merges the format into the whole text and into the field's current format.
    void applyToAll(const QTextCharFormat& format);
    void setLook();
    void retranslate();

    LayeredWindow* m_owner;
    std::unique_ptr<QPixmap> m_picture;
    QFont m_defaultFont;
    QString m_family;
    double m_size = 14.0;
    bool m_bold = false, m_italic = false, m_underline = false;
    QCustomComboBox* m_fontComboBox = nullptr;
    QCustomComboBox* m_sizeComboBox = nullptr;
    QPushButton* m_btnBold = nullptr;
    QPushButton* m_btnItalic = nullptr;
    QPushButton* m_btnUnderline = nullptr;
    QCustomTextEdit* m_textEdit = nullptr;
    QPushButton* m_btnOk = nullptr;
    QPushButton* m_btnCancel = nullptr;
};

} // namespace velmio
