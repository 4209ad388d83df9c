// Panel buttons (34 x 34, plain and "_active"), the panels' own pictures and the title bar's
// roll and close signs.

#include "Glyphs.h"
#include "ImageCatalogue.h"
#include "Palette.h"

namespace velmio::imagegen {

namespace {

using palette::color;

const char* const kPanelKeys[] = {"join_session",
                                  "session_information_panel",
                                  "whiteboard",
                                  "chat",
                                  "application_selection",
                                  "file_transfer",
                                  "settings",
                                  "remote_keyboard"};

// The plain button shows the glyph in ink; the checked one shows it white on an accent tile.
void drawButton(QPainter& p, const QString& key, bool active) {
    if (active) {
        Sketch tile(p, QRectF(0, 0, 34, 34), 34);
        tile.fillRect(1, 1, 32, 32, color(palette::kAccent), 6);
    }
    Sketch s(p, QRectF(7, 7, 20, 20));
    glyphs::panel(s, key, color(active ? palette::kPaper : palette::kInk));
}

void addButton(ImageCatalogue& catalogue, const QString& path, const QString& key, bool active) {
    catalogue.add(path, QSize(34, 34), [key, active](QPainter& p) { drawButton(p, key, active); });
}

} // namespace

void addPanelImages(ImageCatalogue& catalogue) {
    for (const char* key : kPanelKeys) {
        QString name = QString::fromLatin1(key);
        addButton(catalogue, QStringLiteral("images/toolbuttons/%1.png").arg(name), name, false);
        addButton(catalogue, QStringLiteral("images/toolbuttons/%1_active.png").arg(name), name, true);
    }

    // The panels' own pictures (blinking, help texts) are their buttons' pictures.
    struct Named {
        const char* file;
        const char* key;
        bool withActive;
    };
    const Named panels[] = {{"participants", "session_information_panel", true},
                            {"chat", "chat", true},
                            {"file_transfer", "file_transfer", true},
                            {"whiteboard", "whiteboard", true},
                            {"app_selection", "application_selection", false},
                            {"settings", "settings", false}};
    for (const Named& panel : panels) {
        QString file = QString::fromLatin1(panel.file);
        QString key = QString::fromLatin1(panel.key);
        addButton(catalogue, QStringLiteral("images/panels/%1.png").arg(file), key, false);
        if (panel.withActive)
            addButton(catalogue, QStringLiteral("images/panels/%1_active.png").arg(file), key, true);
    }

    // Title bar buttons: 10 x 10 signs on a 10-unit grid.
    auto sign = [&catalogue](const char* name, std::function<void(Sketch&)> draw) {
        catalogue.add(QStringLiteral("images/titlebar/%1.png").arg(QLatin1String(name)), QSize(10, 10),
                      [draw](QPainter& p) {
                          Sketch s(p, QRectF(0, 0, 10, 10), 10);
                          draw(s);
                      });
    };
    QColor ink = color(palette::kInk);
    sign("roll_up", [ink](Sketch& s) { s.polyline({QPointF(1.5, 7), QPointF(5, 3.5), QPointF(8.5, 7)}, ink); });
    sign("roll_down", [ink](Sketch& s) { s.polyline({QPointF(1.5, 3.5), QPointF(5, 7), QPointF(8.5, 3.5)}, ink); });
    sign("close", [ink](Sketch& s) {
        s.line(2, 2, 8, 8, ink);
        s.line(8, 2, 2, 8, ink);
    });
}

} // namespace velmio::imagegen
