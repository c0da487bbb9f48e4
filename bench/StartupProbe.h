// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the two start-up children share: the moment the process started, the first paint of their
// window, and the peak resident memory, printed for the benchmark driver as "key value" lines.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <unistd.h>
#include <utility>

namespace StartupProbe {

inline qint64 NowNs(clockid_t clock = CLOCK_MONOTONIC)
{
    timespec ts {};
    clock_gettime(clock, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// The process start on the CLOCK_MONOTONIC scale: the moment the driver spawned this child when it
// passed it, otherwise the kernel's start time of the process (clock ticks after boot, so only to
// the nearest tick).
struct Start {
    qint64 ns;
    const char *source;
};

inline Start ProcessStart()
{
    bool ok = false;
    const qint64 spawned = qEnvironmentVariable("CORTEXIA_BENCH_SPAWN_NS").toLongLong(&ok);
    if (ok && spawned > 0)
        return {spawned, "spawn"};
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray line = stat.readAll();
        // The command name may hold blanks: fields are counted after its closing bracket.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 19) {
            const qint64 ticks = fields[19].toLongLong(); // field 22 of the whole line
            const qint64 hz = sysconf(_SC_CLK_TCK);
            const qint64 bootNs = ticks * (1000000000 / hz);
            return {NowNs() - (NowNs(CLOCK_BOOTTIME) - bootNs), "proc"};
        }
    }
    return {NowNs(), "none"};
}

// VmHWM from /proc/self/status, in KiB; -1 when it cannot be read.
inline long PeakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Watches every event of the application for the first paint of any widget of one window, which
// is the first paint of that window (its own background may be covered by opaque children and then
// never gets a paint event of its own). At that paint it notes the time; once control is back in
// the event loop (the whole first frame painted) it notes the time again. When given a test of
// whether start-up is complete, it then waits for that and notes the time once more. It prints the
// times as milliseconds after the process start, and the peak resident memory at the end, and ends
// the process.
class FirstPaint : public QObject {
public:
    FirstPaint(Start start, QWidget *window, std::function<bool()> settled = {})
        : start_(start), window_(window), settled_(std::move(settled))
    {
        QCoreApplication::instance()->installEventFilter(this);
        // A window that never paints ends the run with a distinct status.
        QTimer::singleShot(30000, [] { std::_Exit(3); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (paintNs_ == 0 && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == window_) {
            paintNs_ = NowNs();
            QTimer::singleShot(0, this, [this] {
                frameNs_ = NowNs();
                Settle();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Settle()
    {
        if (settled_ && !settled_()) {
            QTimer::singleShot(0, this, [this] { Settle(); });
            return;
        }
        Report(NowNs());
    }

    void Report(qint64 settledNs)
    {
        std::printf("start_source %s\n", start_.source);
        std::printf("paint_ms %.3f\n", (paintNs_ - start_.ns) / 1e6);
        std::printf("frame_ms %.3f\n", (frameNs_ - start_.ns) / 1e6);
        std::printf("settled_ms %.3f\n", (settledNs - start_.ns) / 1e6);
        std::printf("client %dx%d\n", window_->width(), window_->height());
        std::printf("vmhwm_kib %ld\n", PeakResidentKiB());
        std::fflush(nullptr);
        std::_Exit(0);
    }

    Start start_;
    QWidget *window_;
    std::function<bool()> settled_;
    qint64 paintNs_ = 0;
    qint64 frameNs_ = 0;
};

} // namespace StartupProbe
