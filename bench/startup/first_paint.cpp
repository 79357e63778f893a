// Preloaded into any Qt program, prints a line once the window with the caption $FIRST_PAINT_OF has been painted.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class Watcher : public QObject {
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->windowTitle() == qEnvironmentVariable("FIRST_PAINT_OF")) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, [] {
                std::puts("painted");
                std::fflush(stdout);
            });
        }
        return false;
    }
};

void watch()
{
    auto* watcher = new Watcher;
    watcher->setParent(qApp);
    qApp->installEventFilter(watcher);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watch)
