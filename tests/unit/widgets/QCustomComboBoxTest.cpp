#include "app/widgets/QCustomComboBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

using namespace velmio;

namespace {

class ComboBox : public ::testing::Test {
protected:
    void SetUp() override {
        box.resize(200, 22);
        box.show();
        qRegisterMetaType<QListWidgetItem*>();
        clicked = std::make_unique<QSignalSpy>(&box, &QCustomComboBox::itemClicked);
        activated = std::make_unique<QSignalSpy>(&box, &QComboBox::activated);
    }

    void fill(int rows) {
        for (int i = 0; i < rows; ++i)
            box.addItem(QStringLiteral("row %1").arg(i), 100 + i);
    }

    int rowHeight(int row = 0) const {
        return std::max(QCustomComboBox::kMinRowHeight, box.listWidget()->sizeHintForRow(row));
    }

    void key(int k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(&box, &press);
    }

    void wheel(int delta) {
        QWheelEvent event(QPointF(5, 5), box.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&box, &event);
    }

    void expectNoSignals() {
        EXPECT_EQ(clicked->count(), 0);
        EXPECT_EQ(activated->count(), 0);
    }

    QCustomComboBox box;
    std::unique_ptr<QSignalSpy> clicked;
    std::unique_ptr<QSignalSpy> activated;
};

} // namespace

TEST_F(ComboBox, EmptyBoxShowsNothingAndIgnoresBrowsing) {
    for (int k : {Qt::Key_Up, Qt::Key_Down})
        key(k);
    wheel(-120);
    wheel(120);
    EXPECT_TRUE(box.shownText().isEmpty());
    EXPECT_EQ(box.currentRow(), 0);
    EXPECT_EQ(box.count(), 0); // the Qt model stays empty
    EXPECT_EQ(box.popupHeight(), 1);
    for (int i : {-1, 0, 3}) {
        QVariant data = box.itemData(i);
        EXPECT_EQ(data.typeId(), QMetaType::Int);
        EXPECT_EQ(data.toInt(), 0);
    }
    expectNoSignals();
}

TEST_F(ComboBox, ClickOnDisabledRowMovesCurrentRowOnly) {
    fill(3);
    box.listWidget()->item(1)->setFlags(Qt::NoItemFlags);
    box.setText(QStringLiteral("chosen"));
    QTest::mouseClick(&box, Qt::LeftButton);
    ASSERT_TRUE(box.isPopupVisible());

    box.onItemClicked(box.listWidget()->item(1));
    EXPECT_TRUE(box.isPopupVisible());
    EXPECT_EQ(box.currentRow(), 1);
    EXPECT_EQ(box.shownText(), QStringLiteral("chosen"));
    expectNoSignals();

    box.onItemClicked(box.listWidget()->item(2));
    EXPECT_FALSE(box.isPopupVisible());
    EXPECT_EQ(box.currentRow(), 2);
    EXPECT_EQ(box.shownText(), QStringLiteral("row 2"));
    ASSERT_EQ(clicked->count(), 1);
    EXPECT_EQ(clicked->at(0).at(0).value<QListWidgetItem*>(), box.listWidget()->item(2));
    ASSERT_EQ(activated->count(), 1);
    EXPECT_EQ(activated->at(0).at(0).toInt(), 2);
}

TEST_F(ComboBox, KeysAndWheelBrowseWithoutChoosing) {
    fill(3);
    struct Step {
        std::function<void()> act;
        const char* shown;
    };
    const Step steps[] = {
        {[&] { key(Qt::Key_Down); }, "row 0"},                     // no row shows the empty text: Down starts at row 0
        {[&] { key(Qt::Key_Down); }, "row 1"}, {[&] { wheel(-120); }, "row 2"}, // towards the user: like Down
        {[&] { key(Qt::Key_Down); }, "row 2"},                     // past the end: nothing
        {[&] { wheel(120); }, "row 1"},        {[&] { key(Qt::Key_Up); }, "row 0"},
        {[&] { key(Qt::Key_Up); }, "row 0"},   {[&] { key(Qt::Key_A); }, "row 0"}, // other keys are swallowed
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(box.shownText(), QLatin1String(step.shown));
        EXPECT_EQ(box.currentRow(), 0);
    }
    EXPECT_EQ(box.listWidget()->currentRow(), 0);
    expectNoSignals();

    key(Qt::Key_Down);
    box.onItemClicked(box.listWidget()->item(1));
    ASSERT_EQ(activated->count(), 1);
    EXPECT_EQ(activated->at(0).at(0).toInt(), 1);
}

TEST_F(ComboBox, EnterChoosesTheRowTheKeysBrowsedTo) {
    fill(3);
    box.setText(QStringLiteral("the presenter")); // a text no row has, as the presenter box shows
    key(Qt::Key_Return);                          // nothing browsed: nothing chosen
    expectNoSignals();

    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    EXPECT_EQ(box.shownText(), QStringLiteral("row 1"));
    EXPECT_EQ(box.currentRow(), 1);
    ASSERT_EQ(clicked->count(), 1);
    EXPECT_EQ(clicked->at(0).at(0).value<QListWidgetItem*>(), box.listWidget()->item(1));
    ASSERT_EQ(activated->count(), 1);
    EXPECT_EQ(activated->at(0).at(0).toInt(), 1);

    key(Qt::Key_Enter); // chosen already: a second Enter chooses nothing more
    wheel(-120);
    box.setText(QStringLiteral("the presenter")); // a text set by the program ends the browsing
    key(Qt::Key_Enter);
    EXPECT_EQ(clicked->count(), 1);
}

TEST_F(ComboBox, PopupGrowsToEightRowsAndShrinksBack) {
    fill(1);
    EXPECT_EQ(box.popupHeight(), 1 + 3 + rowHeight());
    fill(8); // nine rows now
    const int eightRows = 1 + 3 + 8 * rowHeight();
    EXPECT_EQ(box.popupHeight(), eightRows);
    EXPECT_EQ(box.listWidget()->height(), eightRows);

    box.removeItem(8);
    EXPECT_EQ(box.popupHeight(), eightRows);
    box.removeItem(0);
    EXPECT_EQ(box.popupHeight(), eightRows - rowHeight());
    box.removeItem(42); // no such row
    EXPECT_EQ(box.listWidget()->count(), 7);

    box.clear();
    EXPECT_EQ(box.popupHeight(), 1);
    EXPECT_EQ(box.listWidget()->height(), 1);
}

TEST_F(ComboBox, RemovingRowsAndClearingLeaveTheChoiceAlone) {
    fill(2);
    box.setCurrentIndex(1);
    EXPECT_EQ(box.shownText(), QStringLiteral("row 1"));
    box.removeItem(1); // the shown row goes, its text stays
    EXPECT_EQ(box.shownText(), QStringLiteral("row 1"));
    EXPECT_EQ(box.currentRow(), 1);
    box.removeItem(0); // the last row goes: nothing shown
    EXPECT_TRUE(box.shownText().isEmpty());
    EXPECT_EQ(box.popupHeight(), 1);

    fill(3);
    box.setCurrentIndex(2);
    box.clear();
    EXPECT_TRUE(box.shownText().isEmpty());
    EXPECT_EQ(box.currentRow(), 2);
    EXPECT_EQ(box.listWidget()->count(), 0);
}

TEST_F(ComboBox, RowsAreFoundByTextAndData) {
    fill(3);
    box.addItem(QIcon(), QStringLiteral("row 1"), QStringLiteral("twin"));
    EXPECT_EQ(box.findText(QStringLiteral("row 1")), 1); // the first of two
    EXPECT_EQ(box.indexOfText(QStringLiteral("ROW 1")), -1);
    EXPECT_EQ(box.findData(102), 2);
    EXPECT_EQ(box.findData(QStringLiteral("twin")), 3);
    EXPECT_EQ(box.findData(7), -1);
    EXPECT_EQ(box.itemData(0).toInt(), 100);

    box.setCurrentIndex(9); // no such row: only the index moves
    EXPECT_EQ(box.currentRow(), 9);
    EXPECT_TRUE(box.shownText().isEmpty());

    box.setCurrentIndex(0);
    box.setItemText(0, QStringLiteral("renamed"));
    EXPECT_EQ(box.shownText(), QStringLiteral("renamed"));
    box.setItemText(2, QStringLiteral("other"));
    EXPECT_EQ(box.shownText(), QStringLiteral("renamed"));
    EXPECT_EQ(box.listWidget()->item(2)->text(), QStringLiteral("other"));

    box.onItemActivated(box.listWidget()->item(2)); // Enter in the list: no signal
    EXPECT_EQ(box.currentRow(), 2);
    EXPECT_EQ(box.shownText(), QStringLiteral("other"));
    expectNoSignals();
}

TEST_F(ComboBox, PopupOpensBelowTheBoxAndClosesEveryWay) {
    fill(2);
    QSignalSpy boxClicked(&box, &QCustomComboBox::Clicked);
    QTest::mouseClick(&box, Qt::RightButton);
    EXPECT_EQ(boxClicked.count(), 1);
    EXPECT_FALSE(box.isPopupVisible());

    QTest::mouseClick(&box, Qt::LeftButton);
    ASSERT_TRUE(box.isPopupVisible());
    EXPECT_EQ(box.listWidget()->pos(), box.mapToGlobal(QPoint(0, box.height() - 1)));
    EXPECT_EQ(box.listWidget()->size(), QSize(box.width(), box.popupHeight()));
    QTest::mouseClick(&box, Qt::LeftButton); // a click on the box closes it again
    EXPECT_FALSE(box.isPopupVisible());
    EXPECT_EQ(boxClicked.count(), 3);

    key(Qt::Key_F4); // posts a click
    QApplication::processEvents();
    ASSERT_TRUE(box.isPopupVisible());
    QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(box.listWidget(), &focusOut);
    EXPECT_TRUE(box.isPopupVisible()); // closes once the posted notice arrives
    QApplication::processEvents();
    EXPECT_FALSE(box.isPopupVisible());

    QTest::mouseClick(&box, Qt::LeftButton);
    QTest::keyClick(box.listWidget(), Qt::Key_Escape);
    EXPECT_FALSE(box.isPopupVisible());

    QTest::mouseClick(&box, Qt::LeftButton);
    box.hide();
    EXPECT_FALSE(box.isPopupVisible());
    expectNoSignals();
}

TEST_F(ComboBox, TheOpenListChoosesWithEnterAsWithAClick) {
    fill(3);
    box.listWidget()->item(1)->setFlags(Qt::NoItemFlags);
    box.setText(QStringLiteral("chosen"));
    QTest::mouseClick(&box, Qt::LeftButton);
    ASSERT_TRUE(box.isPopupVisible());
    QWidget* list = box.listWidget();
    QTest::keyClick(list, Qt::Key_Down); // the first row
    QTest::keyClick(list, Qt::Key_Down); // the disabled row is passed over
    ASSERT_EQ(box.listWidget()->currentRow(), 2);
    expectNoSignals(); // moving in the list chooses nothing
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(box.isPopupVisible());
    EXPECT_EQ(box.shownText(), QStringLiteral("row 2"));
    ASSERT_EQ(clicked->count(), 1);
    EXPECT_EQ(clicked->at(0).at(0).value<QListWidgetItem*>(), box.listWidget()->item(2));
    ASSERT_EQ(activated->count(), 1);
    EXPECT_EQ(activated->at(0).at(0).toInt(), 2);
}

TEST_F(ComboBox, APressOutsideTheOpenListClosesItWithoutAChoice) {
    fill(2);
    QTest::mouseClick(&box, Qt::LeftButton);
    ASSERT_TRUE(box.isPopupVisible());
    QWidget* list = box.listWidget();
    // The pop-up list has the pointer: a press anywhere reaches it, here on the box below it.
    const QPoint onBox = box.mapToGlobal(box.rect().center());
    QMouseEvent press(QEvent::MouseButtonPress, list->mapFromGlobal(onBox), onBox, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(list, &press);
    EXPECT_FALSE(box.isPopupVisible());
    EXPECT_TRUE(list->testAttribute(Qt::WA_NoMouseReplay)); // the box does not open it again
    expectNoSignals();
}

TEST_F(ComboBox, ThePopupStaysOnTheScreen) {
    fill(3);
    const QRect area = box.screen()->availableGeometry();
    struct Case {
        QPoint at;
        Qt::LayoutDirection direction;
        const char* where;
    };
    const Case cases[] = {
        {area.topLeft() + QPoint(10, 10), Qt::LeftToRight, "below"},
        {QPoint(area.left() + 10, area.bottom() - 30), Qt::LeftToRight, "above"},
        {QPoint(area.right() - 260, area.top() + 10), Qt::RightToLeft, "below"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        box.setLayoutDirection(c.direction);
        box.addItem(QStringLiteral("a row wider than the box will ever be, surely"));
        box.move(c.at);
        QTest::mouseClick(&box, Qt::LeftButton);
        ASSERT_TRUE(box.isPopupVisible());
        const QRect popup = box.listWidget()->geometry();
        const QRect shown = QRect(box.mapToGlobal(QPoint(0, 0)), box.size());
        EXPECT_TRUE(area.contains(popup))
            << popup.x() << "," << popup.y() << " " << popup.width() << "x" << popup.height();
        if (QLatin1String(c.where) == QLatin1String("below"))
            EXPECT_EQ(popup.top(), shown.bottom());
        else
            EXPECT_EQ(popup.bottom(), shown.top());
        // The popup keeps to the box's leading edge.
        if (c.direction == Qt::RightToLeft)
            EXPECT_EQ(popup.right(), shown.right());
        else
            EXPECT_EQ(popup.left(), shown.left());
        QTest::mouseClick(&box, Qt::LeftButton);
        box.removeItem(box.listWidget()->count() - 1);
    }
}

TEST_F(ComboBox, PopupFollowsTheBoxWidth) {
    fill(2);
    box.resize(150, 22);
    EXPECT_EQ(box.listWidget()->width(), 150);
    EXPECT_EQ(box.listWidget()->height(), box.popupHeight());
}

TEST_F(ComboBox, ALongTextIsElidedAndItsRowShownWhole) {
    const QString name = QStringLiteral("Bartholomew Featherstonehaugh");
    box.resize(101, 22);
    box.addItem(QStringLiteral("All"));
    box.addItem(name, 7);
    box.setCurrentIndex(1);
    box.grab(); // painted: the closed box elides the name, the whole of it in the tooltip
    EXPECT_EQ(box.toolTip(), name);
    box.setCurrentIndex(0);
    box.grab();
    EXPECT_TRUE(box.toolTip().isEmpty());
    // The list opens wide enough for the long name.
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_TRUE(box.isPopupVisible());
    EXPECT_GE(box.listWidget()->viewport()->width(), QFontMetrics(box.listWidget()->font()).horizontalAdvance(name));
    EXPECT_GE(box.listWidget()->width(), box.width());
}
