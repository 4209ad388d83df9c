#pragma once
// BlinkingManager: makes panel buttons blink by toggling their checked state (the style
// sheet draws a checked button with its "_active" picture). One 50 ms timer drives every
// blinking button: each stays as it is for 600 ms, then alternates 600 ms checked and
// 200 ms unchecked until its time runs out; then its checked state from before returns.
// Starting a button that already blinks leaves it 3 more seconds.
//
// GUI thread only. Entries are owned by the manager; a destroyed button drops its entry.

#include <QBasicTimer>
#include <QIcon>
#include <QList>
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

    explicit BlinkingManager(QObject* parent = nullptr) : QObject(parent) {}

    void startBlinking(QAbstractButton* button, const QPixmap& active, const QPixmap& inactive, int durationMs);
    void stopBlinking(QObject* button);
    // One timer step (the timer calls it; tests call it to simulate time).
    void tick();

    bool isBlinking(QObject* button) const;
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
        bool nextChecks = false;
        QIcon active, inactive;
        bool checkedBefore = false;
    };
    int indexOf(QObject* button) const;

    QList<Entry> m_entries;
    QBasicTimer m_timer;
    bool m_parity = false;
    bool m_destroying = false;
};

} // namespace velmio
