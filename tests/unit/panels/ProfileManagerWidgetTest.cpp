// The profile manager's list: the standard profile first and the rest by name whatever case,
// ids and the standard flag on the rows, the selected (else the default) profile current,
// the default profile's row tinted, and the four buttons usable only with a profile.

#include "app/panels/unplaced/ProfileManagerWidget.h"
#include "app/messages/Profile.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>

#include <memory>
#include <vector>

namespace velmio::test {
namespace {

struct ProfileRig {
    ProfileRig() {
        ProfileManagerHost host;
        host.profiles = [this] {
            QList<Profile*> out;
            for (auto& p : owned)
                out.append(p.get());
            return out;
        };
        host.selectedProfileId = [this] { return selected; };
        host.defaultProfileId = [this] { return defaultId; };
        widget = std::make_unique<ProfileManagerWidget>(std::move(host));
    }
    void add(int id, const char* name, bool standard = false) {
        auto p = std::make_unique<Profile>();
        p->setId(id);
        p->setName(QString::fromUtf8(name));
        p->setStandard(standard);
        owned.push_back(std::move(p));
    }
    QStringList rows() const {
        QStringList out;
        for (int i = 0; i < widget->list()->count(); ++i) {
            QListWidgetItem* item = widget->list()->item(i);
            out << QStringLiteral("%1 %2%3")
                       .arg(item->text())
                       .arg(item->data(ProfileManagerWidget::IdRole).toInt())
                       .arg(item->data(ProfileManagerWidget::StandardRole).toBool() ? QStringLiteral(" std")
                                                                                    : QString());
        }
        return out;
    }
    int buttonsEnabled() const {
        int n = 0;
        for (QPushButton* b : widget->profileButtons())
            n += b->isEnabled() ? 1 : 0;
        return n;
    }

    std::vector<std::unique_ptr<Profile>> owned;
    int selected = -1, defaultId = 0;
    std::unique_ptr<ProfileManagerWidget> widget;
};

TEST(ProfileManagerWidget, RowsOrderCurrentRowTintAndButtons) {
    ProfileRig rig;
    rig.widget->refreshProfileList();
    EXPECT_EQ(0, rig.widget->list()->count());
    EXPECT_EQ(0, rig.buttonsEnabled());

    rig.add(3, "Zeta");
    rig.add(1, "Mine", true);
    rig.add(2, "alpha");
    rig.defaultId = 2;
    rig.widget->refreshProfileList();
    EXPECT_EQ(QStringList({Profile::standardProfileName() + QStringLiteral(" 1 std"), QStringLiteral("alpha 2"),
                           QStringLiteral("Zeta 3")}),
              rig.rows());
    EXPECT_EQ(4, rig.buttonsEnabled());
    EXPECT_EQ(1, rig.widget->list()->currentRow()); // nothing selected: the default profile
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(row == 1 ? QColor(245, 220, 210) : QColor(Qt::white),
                  rig.widget->list()->item(row)->background().color())
            << row;

    // The selected profile stays current; an unknown id leaves the current row alone.
    rig.selected = 3;
    rig.widget->refreshProfileList();
    EXPECT_EQ(2, rig.widget->list()->currentRow());
    rig.widget->selectProfileRow(99);
    EXPECT_EQ(2, rig.widget->list()->currentRow());

    rig.owned.clear();
    rig.widget->refreshProfileList();
    EXPECT_EQ(0, rig.buttonsEnabled());
}

} // namespace
} // namespace velmio::test
