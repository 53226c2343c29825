#pragma once

#include <QLatin1String>
#include <QString>
#include <QtGlobal>

// The offscreen platform cannot raise windows and says so each time one is
// shown: hundreds of lines in a run of the screen tests or benchmarks. Only
// that message is dropped; every other goes on to the handler before.
namespace QuietMessages {

inline QtMessageHandler &previousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("does not support raise()")))
        return;
    previousHandler()(type, context, message);
}

// Call once, before the application object is made.
inline void install()
{
    previousHandler() = qInstallMessageHandler(handle);
}

}
