// A participant's name or the session ID put into a sentence of the program's own reads as a
// reader sees it, in an English, Arabic and Hebrew interface and for Latin, Arabic and Hebrew
// names: the ID left to right ("123-456-789", never "789-456-123" after Arabic letters), a
// name in its own direction, and the sentence in its own. The places: the tray's tooltips
// (presenter with and without a password, viewer), the invitation, the viewer window's
// title, the remote-control notice and chat lines. The texts are laid out with Qt's
// bidirectional layout; a line takes the direction of the text's first strong letter, as a
// window manager's title or a notice's popup does.

#include "ProgramTestApplication.h"

#include "tests/support/ControllerParticipants.h"
#include "tests/support/ControllerRoles.h"
#include "tests/support/CoreDoubles.h"
#include "tests/support/GalleryFolder.h"
#include "tests/support/TrayTestSupport.h"

#include "app/core/controller/Application.h"
#include "app/core/controller/Jux.h"
#include "app/core/events/ControllerEvent.h"
#include "app/core/events/ControllerEventType.h"
#include "app/dialogs/FileDialog.h"
#include "app/main/ProgramWindow.h"
#include "app/panels/ChatPanel.h"
#include "app/panels/ChatWidget.h"
#include "app/panels/InvitationText.h"
#include "app/tray/PopupFrame.h"
#include "app/widgets/QCustomTextEdit.h"
#include "engine/viewer/ViewerDlg.h"
#include "foundation/text/ForeignText.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QGlyphRun>
#include <QLabel>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTranslator>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <string>

namespace velmio::test {
namespace {

const QString SessionKey = QStringLiteral("123-456-789");

// Where a character of a laid-out text stands: the middle of its glyphs.
using Place = std::function<qreal(int index)>;

Place placeIn(const QTextLayout& layout) {
    return [&layout](int index) {
        QRectF box;
        for (const QGlyphRun& run : layout.glyphRuns(index, 1))
            box = box.united(run.boundingRect());
        return box.center().x();
    };
}

// One line of a text laid out alone, in the direction the whole text takes (that of its first
// strong letter, marks included).
struct LaidLine {
    explicit LaidLine(const QString& text, const QString& line) : layout(line, QApplication::font()) {
        QTextOption option;
        option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine first = layout.createLine();
        first.setLineWidth(100000);
        layout.endLayout();
        at = placeIn(layout);
    }
    QTextLayout layout;
    Place at;
};

// The line of the text that holds the part.
QString lineWith(const QString& text, const QString& part) {
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (line.contains(part))
            return line;
    return QString();
}

// Each group of the ID stands right of the one before it.
std::string idOrder(const QString& text) {
    const QString line = lineWith(text, SessionKey);
    if (line.isEmpty())
        return "no ID in '" + ForeignText::withoutBidiControls(text).toStdString() + "'";
    LaidLine laid(text, line);
    const int from = static_cast<int>(line.indexOf(SessionKey));
    const qreal one = laid.at(from), four = laid.at(from + 4), seven = laid.at(from + 8), nine = laid.at(from + 10);
    return one < four && four < seven && seven < nine ? std::string("ok")
                                                      : "ID turned round in '" + line.toStdString() + "'";
}

// The name reads in its own direction: its first letter stands at the side it starts from.
std::string nameOrder(const QString& text, const QString& name) {
    const QString line = lineWith(text, name);
    if (line.isEmpty())
        return "no name in '" + ForeignText::withoutBidiControls(text).toStdString() + "'";
    LaidLine laid(text, line);
    const int from = static_cast<int>(line.indexOf(name));
    const qreal first = laid.at(from), last = laid.at(from + static_cast<int>(name.size()) - 1);
    const bool fine = name.isRightToLeft() ? first > last : first < last;
    return fine ? std::string("ok") : "name turned round in '" + line.toStdString() + "'";
}

std::string direction(const QString& text, Qt::LayoutDirection wanted) {
    return text.isRightToLeft() == (wanted == Qt::RightToLeft)
               ? std::string("ok")
               : "the sentence turned round: '" + text.toStdString() + "'";
}

struct Language {
    const char* code;
    Qt::LayoutDirection direction;
};

// The interface in a language for the life of the object: its translation and its direction.
class InterfaceLanguage {
public:
    explicit InterfaceLanguage(const Language& language) {
        if (QLatin1String(language.code) != QLatin1String("en")) {
            EXPECT_TRUE(m_translator.load(QStringLiteral(":/languages/jux_%1.qm").arg(QLatin1String(language.code))))
                << language.code;
            QCoreApplication::installTranslator(&m_translator);
        }
        QApplication::setLayoutDirection(language.direction);
    }
    ~InterfaceLanguage() {
        QCoreApplication::removeTranslator(&m_translator);
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

private:
    QTranslator m_translator;
};

class SentenceOrderTest : public ::testing::Test {
protected:
    void SetUp() override { window = std::make_unique<ProgramWindow>(programApplication(), nullptr); }
    void TearDown() override {
        leaveRoles(jux());
        window.reset();
    }
    Jux& jux() { return programApplication().controller(); }

    // The tray's tooltip of a presenter (with or without a password) or of a viewer whose
    // presenter is `name`.
    static QString trayTip(const QString& name, bool viewer, bool password) {
        TrayRig rig;
        rig.core.add(1, viewer ? name : QStringLiteral("Pat"), true);
        rig.core.add(2, viewer ? QStringLiteral("Vic") : name);
        rig.host.state = 1;
        rig.core.presenter = !viewer;
        rig.core.viewer = viewer;
        rig.core.ownName = name;
        if (password)
            rig.core.password = QStringLiteral("pw");
        rig.tray.setAppropriateIconAndTooltip(1);
        return rig.tray.toolTip();
    }
    static QString invitation() {
        return InvitationText::build(QCoreApplication::translate("InvitationText", InvitationText::Template),
                                     QStringLiteral("Velmio"), QStringLiteral("123456789"), QStringLiteral("pw"),
                                     QStringLiteral("http://login.test"), QStringLiteral("http://join.test/?sid=1"));
    }
    // The viewer window's title while `name` presents session 123456789.
    QString viewerTitle(const QString& name) {
        ControllerEvent created(EventType::SessionCreated);
        created.carry(QStringLiteral("123456789"));
        jux().dispatch(created);
        ParticipantInfo presenter = participant(7, "", true);
        presenter.name = name;
        joinParticipant(jux(), presenter);
        jux().commands().updateViewerTitle();
        return jux().viewerWindow().windowTitle();
    }
    // The notice a presenter reads when `name` takes remote control.
    QString remoteControlNotice(const QString& name) {
        becomePresenter(jux());
        ParticipantInfo viewer = participant(8, "", false);
        viewer.name = name;
        viewer.canRemoteControl = true;
        joinParticipant(jux(), viewer);
        window->tray().startRemoteControl(8);
        // The newest notice (those before it may still stand beside it).
        const QString notice = window->tray().popup().latestNotice();
        jux().commands().stopRemoteControl(8);
        return notice;
    }
    ChatWidget* chat() {
        auto* panel = static_cast<ChatPanel*>(window->window().panel(ChatPanel::Id));
        panel->open();
        return panel->chatWidget();
    }

    std::unique_ptr<ProgramWindow> window;
};

// A chat line as the pane lays it out (in the direction its document gives the line): the text's first letter and last
// sign, and where the blank after the sender stands between the sender and the text.
struct ChatLine {
    explicit ChatLine(ChatWidget* chat)
        : block(chat->receivedPane()->document()->lastBlock()), text(block.text()), layout(text, QApplication::font()) {
        // The direction the pane's document resolves for the block.
        QTextOption option;
        option.setTextDirection(block.textDirection());
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(100000);
        layout.endLayout();
        at = placeIn(layout);
    }
    QTextBlock block;
    QString text;
    QTextLayout layout;
    Place at;
};

TEST_F(SentenceOrderTest, NamesAndTheSessionIdReadInTheirOwnOrderInEveryInterface) {
    const Language languages[] = {{"en", Qt::LeftToRight}, {"ar", Qt::RightToLeft}, {"he", Qt::RightToLeft}};
    const QString names[] = {QStringLiteral("Bob Miller"), QString::fromUtf8("سارا العلي"),
                             QString::fromUtf8("דנה כהן")};
    for (const Language& language : languages) {
        for (const QString& name : names) {
            InterfaceLanguage shown(language);
            const std::string where = std::string(language.code) + ", " + name.toStdString() + ": ";
            struct Case {
                const char* place;
                QString text;
                bool id, named;
                Qt::LayoutDirection sentence;
            };
            const Case cases[] = {
                {"presenter's tooltip with a password", trayTip(name, false, true), true, false, language.direction},
                {"presenter's tooltip", trayTip(name, false, false), true, false, language.direction},
                {"viewer's tooltip", trayTip(name, true, false), true, true, language.direction},
                {"invitation", invitation(), true, false, language.direction},
                // The title starts with the product's Latin name in every language.
                {"viewer window's title", viewerTitle(name), true, true, Qt::LeftToRight},
                {"remote-control notice", remoteControlNotice(name), false, true, language.direction},
            };
            for (const Case& c : cases) {
                if (c.id) {
                    EXPECT_EQ("ok", idOrder(c.text)) << where << c.place;
                }
                if (c.named) {
                    EXPECT_EQ("ok", nameOrder(c.text, name)) << where << c.place;
                }
                EXPECT_EQ("ok", direction(c.text, c.sentence)) << where << c.place;
            }
            leaveRoles(jux());

            // Chat lines read in the direction of their own text; the blank stays between
            // the sender and the text.
            ChatWidget* pane = chat();
            const QString sender = QStringLiteral("[") + name + QStringLiteral("] ");
            for (const QString& said : {QStringLiteral("See you at 10:30, ok?"), QString::fromUtf8("نراكم غدا")}) {
                pane->appendMessage(QStringLiteral("#102030"), sender, said);
                ChatLine line(pane);
                const int text = static_cast<int>(line.text.lastIndexOf(said));
                ASSERT_GT(text, 0) << where << said.toStdString();
                const int end = text + static_cast<int>(said.size()) - 1;
                const bool rightToLeft = said.isRightToLeft();
                EXPECT_EQ(rightToLeft, line.at(end) < line.at(text))
                    << where << "chat line '" << line.text.toStdString() << "' turned round";
                const int open = static_cast<int>(line.text.indexOf(QLatin1Char('[')));
                const int close = static_cast<int>(line.text.indexOf(QLatin1Char(']')));
                const int blankAt = static_cast<int>(line.text.indexOf(QLatin1Char(' '), close));
                const qreal left = std::min(line.at(open), line.at(close)),
                            right = std::max(line.at(open), line.at(close));
                const qreal gap = line.at(blankAt), first = line.at(text);
                const bool between = first > right ? right < gap && gap < first : first < gap && gap < left;
                EXPECT_TRUE(between) << where << "no blank between the sender and the text in '"
                                     << line.text.toStdString() << "'";
            }
        }
    }
}

// gallery/<code>/<name> of the build folder.
void savePicture(const QImage& image, const char* code, const QString& name) {
    const QString folder = QString::fromStdString(galleryFolder()) + QLatin1Char('/') + QLatin1String(code);
    QDir().mkpath(folder);
    ASSERT_FALSE(image.isNull()) << qPrintable(name);
    EXPECT_TRUE(image.save(folder + QLatin1Char('/') + name, "PNG")) << qPrintable(name);
}

// Texts one under the other on a white card: a tooltip as Qt's label shows it (in the
// interface's direction), a title or a mail's line as the window manager or the mail reader
// does (in the direction of the text's first strong letter).
QImage card(const QList<std::pair<QString, bool>>& texts) {
    QWidget card;
    card.setAutoFillBackground(true);
    card.setStyleSheet(QStringLiteral("background: white; color: black;"));
    auto* layout = new QVBoxLayout(&card);
    for (const auto& [text, ownDirection] : texts) {
        auto* label = new QLabel(text, &card);
        label->setTextFormat(Qt::PlainText);
        label->setFrameShape(QFrame::Box);
        if (ownDirection)
            label->setLayoutDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        layout->addWidget(label);
    }
    card.resize(card.sizeHint().expandedTo(QSize(420, 0)));
    QApplication::processEvents();
    return card.grab().toImage();
}

// The pictures a reader judges these texts by, in Arabic, Hebrew and Swedish: the tray's
// tooltips, the viewer window's title and the invitation's ID line with Latin and Arabic
// names; the remote-control notice with a name of the other direction; chat lines of both
// directions; the whiteboard's Save dialog.
TEST_F(SentenceOrderTest, Gallery) {
    const Language languages[] = {{"ar", Qt::RightToLeft}, {"he", Qt::RightToLeft}, {"sv", Qt::LeftToRight}};
    const QString latin = QStringLiteral("Bob Miller"), arabic = QString::fromUtf8("سارا العلي");
    for (const Language& language : languages) {
        InterfaceLanguage shown(language);
        QList<std::pair<QString, bool>> texts;
        for (const QString& name : {latin, arabic}) {
            texts.append({trayTip(name, true, false), false});
            texts.append({trayTip(name, false, true), false});
            texts.append({viewerTitle(name), true});
            leaveRoles(jux());
        }
        texts.append({lineWith(invitation(), SessionKey), true});
        savePicture(card(texts), language.code, QStringLiteral("session_id_in_sentences.png"));

        const QString other = language.direction == Qt::RightToLeft ? latin : arabic;
        const QString notice = remoteControlNotice(other);
        leaveRoles(jux());
        savePicture(card({{notice, false}}), language.code, QStringLiteral("remote_control_notice_name.png"));

        ChatWidget* pane = chat();
        pane->appendMessage(QStringLiteral("#1f4e9a"), QStringLiteral("[Bob Miller] "),
                            QStringLiteral("See you at 10:30, ok?"));
        pane->appendMessage(QStringLiteral("#9a1f4e"), QStringLiteral("[") + arabic + QStringLiteral("] "),
                            QStringLiteral("Hello"));
        pane->appendMessage(QStringLiteral("#1f9a4e"), QStringLiteral("[") + arabic + QStringLiteral("] "),
                            QString::fromUtf8("نراكم غدا في 10:30؟"));
        pane->appendMessage(QStringLiteral("#4e1f9a"), QString::fromUtf8("[דנה כהן] "),
                            QString::fromUtf8("מתי נתחיל?"));
        pane->setLayoutDirection(language.direction);
        pane->resize(360, 260);
        QApplication::processEvents();
        savePicture(pane->grab().toImage(), language.code, QStringLiteral("chat_lines_directions.png"));

        FileDialog dialog(nullptr, QStringLiteral("Save"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setLayoutDirection(language.direction);
        dialog.setViewMode(QFileDialog::Detail);
        dialog.resize(640, 420);
        QApplication::processEvents();
        savePicture(dialog.grab().toImage(), language.code, QStringLiteral("file_dialog_save.png"));
    }
}

} // namespace
} // namespace velmio::test
