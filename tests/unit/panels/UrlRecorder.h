#pragma once
// UrlRecorder: while it lives, the URLs handed to the desktop for mailto, http, https, ftp
// and file are recorded here instead of reaching the system's opener.

#include <QList>
#include <QObject>
#include <QUrl>

namespace velmio::test {

class UrlRecorder : public QObject {
    Q_OBJECT
public:
    UrlRecorder();
    ~UrlRecorder() override;
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }
};

} // namespace velmio::test
