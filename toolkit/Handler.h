#pragma once

#include <QObject>

#include <functional>

class WindowRegistry;

// Every event handler of the program runs through here, so a failure
// raised anywhere inside it (a Click, a Load, a Load run inside a Show)
// reaches the one error report, which then ends the run. Nothing else
// catches failures. After End no handler runs any more.
namespace Handler {

void run(WindowRegistry &windows, const std::function<void()> &body);

// Makes body the handler of a control's event, such as a button's or a
// picture box's clicked: Handler::bind(button, &QPushButton::clicked, windows,
// [] { ... }). The signal's arguments are dropped; the control is the
// connection's context, so the handler goes with it.
template<typename Sender, typename Signal, typename Body>
void bind(Sender *sender, Signal signal, WindowRegistry &windows, Body body)
{
    QObject::connect(sender, signal, sender, [&windows, body = std::move(body)] { run(windows, body); });
}

}  // namespace Handler
