#pragma once
// BlinkingManager: makes panel buttons blink. A blink changes only the button's look, never
// its checked state (a panel button's toggled() switches the panel, and the whiteboard's its
// surface): the dynamic property "blink" is "on" while the button is lit (the style sheet
// draws the "_active" picture; the whiteboard's button a ring round its plain one, which
// promises no pen) and "off" while it is dark (the plain picture, checked or not); without
// the property the checked state decides as always.
//
// One 50 ms timer drives every blinking button: each stays as it is for 600 ms, then
// alternates 600 ms lit and 200 ms dark until its time runs out; then its look from before
// returns. Starting a button that already blinks leaves it 3 more seconds. A change of the
// button's checked state (its panel opens, closes or rolls) ends its blink at once.
//
// GUI thread only. Entries are owned by the manager; a destroyed button drops its entry.

#include <QBasicTimer>
#include <QIcon>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPixmap>

class QAbstractButton;

namespace velmio {

class BlinkingManager : public QObject {
    Q_OBJECT
public:
    static constexpr int kTickMs = 50;
    static constexpr int kOnPhaseMs = 600;
    static constexpr int kOffPhaseMs = 200;
    static constexpr int kRepeatMs = 3000;
    // The dynamic property the style sheet reads: "on" (lit), "off" (dark) or none.
    static constexpr char kProperty[] = "blink";

    explicit BlinkingManager(QObject* parent = nullptr) : QObject(parent) {}

    void startBlinking(QAbstractButton* button, const QPixmap& active, const QPixmap& inactive, int durationMs);
    void stopBlinking(QObject* button);
    // One timer step (the timer calls it; tests call it to simulate time).
    void tick();

    bool isBlinking(QObject* button) const;
    // Whether the button is drawn lit now (its "_active" picture through the blink).
    static bool isLit(const QAbstractButton* button);
    // Milliseconds left for this button (-1 when it does not blink).
    int remaining(QObject* button) const;
    int count() const { return m_entries.size(); }
    bool isTimerRunning() const { return m_timer.isActive(); }

public slots:
    void onButtonDestroyed(QObject* button);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    struct Entry {
        QAbstractButton* button = nullptr;
        int remaining = 0;
        int phaseLeft = kOnPhaseMs;
        bool nextLights = false;
        QIcon active, inactive;
        QMetaObject::Connection toggled;
    };
    int indexOf(QObject* button) const;
    // Sets the blink look ("on", "off", or none with an empty text) and restyles the button.
    static void setLook(QAbstractButton* button, const char* look);

    QList<Entry> m_entries;
    QBasicTimer m_timer;
    bool m_parity = false;
    bool m_destroying = false;
};

} // namespace velmio
