#pragma once
// What the program's own input widgets need from the prompt interface: telling the user why
// an entry was refused. The widgets never wait for an answer and never run an event loop of
// their own; the implementation shows the message (an information box titled with the product
// name, centred on the primary screen and kept on top) and returns at once. The program's
// prompt interface implements this; tests record the messages.
//
// Called on the user-interface thread only. Nothing is thrown.

class QString;
class QWidget;

namespace velmio {

class IPromptSink {
public:
    virtual ~IPromptSink() = default;
    // `parent` (may be null) is the widget the message belongs to; `text` is translated.
    virtual void showInformation(QWidget* parent, const QString& text) = 0;
};

} // namespace velmio
