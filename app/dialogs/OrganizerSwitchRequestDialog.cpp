#include "app/dialogs/OrganizerSwitchRequestDialog.h"

#include "app/widgets/DialogPlacement.h"
#include "app/widgets/FormGeometry.h"
#include "app/widgets/StyleClass.h"
#include "foundation/text/ForeignText.h"

#include <QEvent>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace velmio {

OrganizerSwitchRequestDialog::OrganizerSwitchRequestDialog(const QList<Candidate>& participants, bool presenting,
                                                           QWidget* parent)
    : QDialog(parent), m_candidates(participants), m_presenting(presenting) {
    setObjectName(QStringLiteral("OrganizerSwitchRequestDialog"));
    setWindowIcon(QIcon(QStringLiteral(":/images/tray/jux_icon.png")));
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label2 = new QLabel(this);
    m_label2->setObjectName(QStringLiteral("label_2"));
    m_choices = new QWidget(this);
    m_choices->setObjectName(QStringLiteral("layoutWidget"));
    auto* grid = new QGridLayout(m_choices);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    grid->setContentsMargins(0, 0, 0, 0);
    m_radioButton1 = new QRadioButton(m_choices);
    m_radioButton1->setObjectName(QStringLiteral("m_radioButton1"));
    m_radioButton1->setChecked(true);
    m_radioButton2 = new QRadioButton(m_choices);
    m_radioButton2->setObjectName(QStringLiteral("m_radioButton2"));
    m_radioButton3 = new QRadioButton(m_choices);
    m_radioButton3->setObjectName(QStringLiteral("m_radioButton3"));
    grid->addWidget(m_radioButton1, 0, 0);
    grid->addWidget(m_radioButton2, 1, 0);
    grid->addWidget(m_radioButton3, 2, 0);
    grid->setColumnStretch(1, 1); // each choice as wide as its text, which a click hits
    m_listParticipants = new QListWidget(this);
    m_listParticipants->setObjectName(QStringLiteral("m_listParticipants"));
    m_btnOk = new QPushButton(this);
    setStyleClass(m_btnOk, QStringLiteral("compact"));
    m_btnOk->setObjectName(QStringLiteral("m_btnOk"));
    m_btnOk->setDefault(true);
    m_btnCancel = new QPushButton(this);
    setStyleClass(m_btnCancel, QStringLiteral("compact"));
    m_btnCancel->setObjectName(QStringLiteral("m_btnCancel"));
    m_btnCancel->setAutoDefault(false);
    // The presenter's leaving ends the session whatever happens to the organizer role: the
    // hand-over is not offered then (it would only make somebody organizer of a session
    // about to end).
    m_radioButton3->setHidden(presenting);
    m_listParticipants->setHidden(presenting);

    connect(m_radioButton1, &QRadioButton::clicked, this, &OrganizerSwitchRequestDialog::onRadio1);
    connect(m_radioButton2, &QRadioButton::clicked, this, &OrganizerSwitchRequestDialog::onRadio2);
    connect(m_radioButton3, &QRadioButton::clicked, this, &OrganizerSwitchRequestDialog::onRadio3);
    connect(m_listParticipants, &QListWidget::currentItemChanged, this,
            &OrganizerSwitchRequestDialog::onCurrentItemChanged);
    connect(m_listParticipants, &QListWidget::itemSelectionChanged, this,
            &OrganizerSwitchRequestDialog::onItemSelectionChanged);
    connect(m_listParticipants, &QListWidget::itemDoubleClicked, this,
            &OrganizerSwitchRequestDialog::onItemDoubleClicked);
    connect(m_btnOk, &QPushButton::clicked, this, &OrganizerSwitchRequestDialog::onBtnOk);
    connect(m_btnCancel, &QPushButton::clicked, this, &OrganizerSwitchRequestDialog::onBtnCancel);

    fillParticipants();
    retranslate();
    DialogPlacement::centerWidgetOnScreen(this);
}

void OrganizerSwitchRequestDialog::layOut() {
    // As wide as the window manager needs to show the whole title, at least the form's 302.
    const int width = DialogPlacement::widthForTitle(this, windowTitle(), kWidth);
    const int inner = width - 20;
    setFormGeometry(m_label, 10, 10, inner, 64);
    setFormGeometry(m_label2, 10, 78, inner, 18);
    setFormGeometry(m_choices, 10, 100, inner, m_presenting ? 46 : 72);
    setFormGeometry(m_listParticipants, 28, 176, inner - 18, 84);
    const int buttonsY = m_presenting ? 100 + 46 + 12 : 270;
    setFormGeometry(m_btnOk, width - 166, buttonsY, 75, 23);
    setFormGeometry(m_btnCancel, width - 85, buttonsY, 75, 23);
    setFixedSize(width, buttonsY + 33);
}

void OrganizerSwitchRequestDialog::retranslate() {
    setWindowTitle(tr("Organizer is quitting the session"));
    // A session cannot go on without its presenter: the presenter's leaving ends it for all,
    // also after a hand-over, and the question must not promise otherwise.
    m_label->setText(m_presenting
                         ? tr("You are the presenter and the session organizer. When you quit, the session ends for "
                              "all participants.")
                         : tr("You are the session organizer. When you quit the session, you can end the session for "
                              "all participants or switch the organizer role to somebody else."));
    m_label2->setText(tr("What do you want to do?"));
    m_radioButton1->setText(tr("Return back to the session."));
    m_radioButton2->setText(tr("End the session for all."));
    m_radioButton3->setText(tr("Switch organizer role to"));
    m_btnOk->setText(tr("OK"));
    m_btnCancel->setText(tr("Cancel"));
    layOut();
    // The presenter's row follows the language.
    for (int row = 0; row < m_listParticipants->count(); ++row) {
        QListWidgetItem* item = m_listParticipants->item(row);
        if (item->data(Qt::UserRole + 1).toBool()) {
            item->setText(ForeignText::inSentence(tr("<presenter_name> (Presenter)"), u"<presenter_name>",
                                                  item->data(Qt::UserRole + 2).toString()));
        }
    }
}

void OrganizerSwitchRequestDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void OrganizerSwitchRequestDialog::fillParticipants() {
    if (m_presenting)
        return; // no hand-over offered
    auto addItem = [this](const Candidate& candidate, bool presenter) {
        auto* item = new QListWidgetItem(ForeignText::embedded(candidate.name));
        item->setData(Qt::UserRole, candidate.id);
        item->setData(Qt::UserRole + 1, presenter);
        item->setData(Qt::UserRole + 2, candidate.name);
        m_listParticipants->addItem(item);
    };
    for (const Candidate& candidate : m_candidates)
        if (candidate.presenter) {
            addItem(candidate, true);
            break;
        }
    for (const Candidate& candidate : m_candidates)
        if (!candidate.presenter && candidate.canOrganizer)
            addItem(candidate, false);
}

QRadioButton* OrganizerSwitchRequestDialog::radioButton(int choice) const {
    switch (choice) {
    case ReturnToSession:
        return m_radioButton1;
    case EndForAll:
        return m_radioButton2;
    default:
        return m_radioButton3;
    }
}

int OrganizerSwitchRequestDialog::selectedParticipantId() const {
    QListWidgetItem* current = m_listParticipants->currentItem();
    return current ? current->data(Qt::UserRole).toInt() : 0;
}

void OrganizerSwitchRequestDialog::onRadio1() { m_choice = ReturnToSession; }

void OrganizerSwitchRequestDialog::onRadio2() { m_choice = EndForAll; }

void OrganizerSwitchRequestDialog::onRadio3() {
    m_choice = SwitchOrganizer;
    if (!m_listParticipants->currentItem() && m_listParticipants->count() > 0)
        m_listParticipants->setCurrentRow(0);
}

void OrganizerSwitchRequestDialog::chooseSwitch() {
    m_choice = SwitchOrganizer;
    m_radioButton3->setChecked(true);
}

void OrganizerSwitchRequestDialog::onCurrentItemChanged(QListWidgetItem* current, QListWidgetItem*) {
    if (!current)
        return;
    m_listParticipants->scrollToItem(current);
    chooseSwitch();
}

void OrganizerSwitchRequestDialog::onItemSelectionChanged() {
    if (m_listParticipants->currentItem())
        chooseSwitch();
}

void OrganizerSwitchRequestDialog::onItemDoubleClicked(QListWidgetItem* item) {
    if (!item)
        return;
    m_listParticipants->setCurrentItem(item);
    chooseSwitch();
    onBtnOk();
}

void OrganizerSwitchRequestDialog::onBtnOk() {
    if (m_choice == ReturnToSession)
        reject();
    else
        accept();
}

void OrganizerSwitchRequestDialog::onBtnCancel() {
    m_choice = ReturnToSession;
    reject();
}

} // namespace velmio
