// The question before leaving a session looks like the rest of the program, on each of its
// roads (the viewer window's close button; the session tool bar's leave button and the main
// window's close button, which ask through the prompts' message), and so do the program's
// other message boxes: they show the program's own sign (drawn by the picture generator in
// the one palette and stroke weight; a warning its own) and buttons with their texts alone,
// also where the desktop's theme would put its own pictures on dialog buttons (X11 desktops
// without a desktop environment do). Its picture goes to the gallery (leave_question.png).

#include "app/dialogs/DialogPrompts.h"
#include "app/dialogs/ProgramMessageBox.h"
#include "resources/generator/Palette.h"
#include "tests/support/GalleryPicture.h"
#include "tests/support/StyledTest.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QProxyStyle>
#include <QStyleFactory>

#include <functional>

namespace velmio::test {
namespace {

// The style as the generic X11 theme makes it: pictures on the buttons of dialogs.
class ButtonsWithPictures : public QProxyStyle {
public:
    explicit ButtonsWithPictures(QStyle* base) : QProxyStyle(base) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

class LeaveQuestion : public StyledTest {
protected:
    void SetUp() override {
        m_styleName = QApplication::style()->name();
        QApplication::setStyle(new ButtonsWithPictures(QStyleFactory::create(m_styleName)));
        StyledTest::SetUp();
    }
    void TearDown() override {
        StyledTest::TearDown();
        QApplication::setStyle(m_styleName);
    }

    // The message box the prompt opened.
    static QMessageBox* opened(const std::function<IPrompts::Ticket()>& ask, IPrompts::Ticket& ticket) {
        const QList<QWidget*> before = QApplication::topLevelWidgets();
        ticket = ask();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && !before.contains(w))
                return box;
        return nullptr;
    }

private:
    QString m_styleName;
};

int colourPixelsIn(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) | 0xff000000u) == colour;
    return n;
}

TEST_F(LeaveQuestion, ShowsTheProgramsOwnSignAndButtonsWithoutPicturesOnEveryRoad) {
    DialogPrompts prompts;
    const QString leave = DialogPrompts::tr("Are you sure you want to quit the session?");
    struct Case {
        const char* name;
        std::function<IPrompts::Ticket()> ask;
        ProgramMessageBox::Sign sign;
        QRgb disc;
        int buttons;
    };
    const Case cases[] = {
        {"viewer window", [&] { return prompts.askQuitSession({}); }, ProgramMessageBox::Sign::Information,
         palette::kAccent, 2},
        {"tool bar", [&] { return prompts.showMessage(leave, IPrompts::Yes | IPrompts::No, false, {}); },
         ProgramMessageBox::Sign::Information, palette::kAccent, 2},
        {"warning", [&] { return prompts.showMessage(QStringLiteral("Disk full."), IPrompts::Ok, true, {}); },
         ProgramMessageBox::Sign::Warning, palette::kAmber, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IPrompts::Ticket ticket = 0;
        QMessageBox* box = opened(c.ask, ticket);
        ASSERT_NE(box, nullptr);
        const QImage sign(ProgramMessageBox::signPath(c.sign));
        ASSERT_FALSE(sign.isNull());
        EXPECT_EQ(box->iconPixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                  sign.convertToFormat(QImage::Format_ARGB32));
        ASSERT_EQ(box->buttons().size(), c.buttons);
        for (QAbstractButton* button : box->buttons())
            EXPECT_TRUE(button->icon().isNull()) << qPrintable(button->text());

        // In the picture: the sign's disc in its colour of the palette.
        QApplication::processEvents();
        const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_GT(colourPixelsIn(shown, c.disc), 300);
        if (c.buttons == 2) {
            EXPECT_EQ(box->text(), leave);
            EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));
            if (std::string(c.name) == "viewer window")
                saveGalleryPicture(shown, QStringLiteral("leave_question.png"));
        }
        prompts.withdraw(ticket);
    }
}

} // namespace
} // namespace velmio::test
