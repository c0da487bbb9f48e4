// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Forms.h"

#include <QEvent>
#include <QHash>
#include <QWidget>
#include <functional>

// The program's one top-level window. It shows the active screen as its page, takes that screen's
// caption as its title and its outer position and size as its own, and hands the user's moves,
// resizes and the close box back to that screen.
class FormsHost : public QWidget {
    Q_OBJECT
public:
    FormsHost();

    Forms::Screen *Active() const { return active_; }
    void SetActive(Forms::Screen *screen);
    void ScreenCaptionChanged(Forms::Screen *screen);
    void ScreenMoved(Forms::Screen *screen);
    void ScreenResized(Forms::Screen *screen);
    int State() const;
    // Runs work once, just after the window's first paint.
    void AfterFirstPaint(std::function<void()> work);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void ApplyGeometry();
    // Whether a mouse or key event belongs to a gesture begun on what the window shows now; events
    // of gestures begun before it showed something new are dropped.
    bool BelongsToShownContent(QEvent *event);
    QPointer<Forms::Screen> active_;
    quint64 shownAtPress_ = 0; // what the window showed at the last press of a mouse button
    struct KeyPressed {
        quint64 shown = 0;      // what the window showed at the key's fresh press
        bool down = false;      // no release since
        quint64 releasedAt = 0; // the time of its last release
    };
    QHash<quint64, KeyPressed> keys_;
    bool keyRepeats_ = false; // the key event being delivered repeats a key held down
    // The key event last judged, where it stands now on its way up to the window, and the verdict.
    const QEvent *keyEvent_ = nullptr;
    QEvent::Type keyType_ = QEvent::None;
    QPointer<QWidget> keyReceiver_;
    bool keyBelongs_ = true;
    bool applying_ = false;
    std::function<void()> afterFirstPaint_;
};

// The window every screen is shown in; created by the first screen.
FormsHost *Host();
