#pragma once

#include <QLatin1String>
#include <QString>
#include <QtGlobal>

// The offscreen platform cannot raise windows, nor pass on the size hints
// of a window with layouts, and says so each time: hundreds of lines in a
// run of the screen tests or benchmarks. Only those messages are dropped;
// every other goes on to the handler before.
namespace QuietMessages {

inline QtMessageHandler &previousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("does not support raise()")) ||
        message.contains(QLatin1String("does not support propagateSizeHints()")))
        return;
    previousHandler()(type, context, message);
}

// Call once, before the application object is made.
inline void install()
{
    previousHandler() = qInstallMessageHandler(handle);
}

}  // namespace QuietMessages
