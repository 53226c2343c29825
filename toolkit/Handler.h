#pragma once

#include <QAbstractButton>

#include <functional>

class WindowRegistry;

// Every event handler of the program runs through here, so a failure
// raised anywhere inside it (a Click, a Load, a Load run inside a Show)
// reaches the one error report, which then ends the run. Nothing else
// catches failures. After End no handler runs any more.
namespace Handler {

void run(WindowRegistry &windows, const std::function<void()> &body);

// Binds a button's Click; the button is the connection's context.
template<typename Body>
void onClick(QAbstractButton *button, WindowRegistry &windows, Body body)
{
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [&windows, body = std::move(body)] { run(windows, body); });
}

}
