#pragma once
// UrlPushOpenDialog: the receiver's side of a web address push: the address shown as plain
// text (never as a link) and the question whether to open it. Only addresses the program
// may open get a Yes button; for any other the dialog only shows it. The answer is
// reported (answered), the caller opens. Deleted when closed. Wide enough (330 pixels) for
// its question in one line each. GUI thread only.

#include <QDialog>

class QLabel;
class QPushButton;

namespace velmio {

class UrlPushOpenDialog : public QDialog {
    Q_OBJECT
public:
    explicit UrlPushOpenDialog(QWidget* parent = nullptr);

    // openable false: no Yes button, a line saying the address is not opened.
    void setUrl(const QString& address, bool openable);
    QString url() const { return m_url; }
    void setProductName(const QString& name);
    void retranslate();

    QLabel* linkLabel() const { return m_lblLink; }
    QLabel* infoLabel() const { return m_lblInfo; }
    QPushButton* yesButton() const { return m_btnYes; }
    QPushButton* noButton() const { return m_btnNo; }

signals:
    // Once: open true after Yes, false after No or closing.
    void answered(bool open);

protected:
    void changeEvent(QEvent* event) override;
    void done(int result) override;

private:
    QLabel* m_lblInfo;
    QLabel* m_lblLink;
    QPushButton* m_btnYes;
    QPushButton* m_btnNo;
    QString m_url;
    QString m_productName;
    bool m_openable = true;
    bool m_answered = false;
};

} // namespace velmio
