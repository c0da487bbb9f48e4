// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The screens of the forms layer and the one top-level window that shows them: the active screen
// is the window's page, and every screen still keeps its own caption, position, size, visibility
// and handlers. Both share one file because each drives the other: the window reads the active
// screen's caption, geometry, key preview and close handler, and every screen reports its changes.

#include "forms/Controls.h"

#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <initializer_list>

class FormsHost;
class QKeyEvent;
class QMouseEvent;
class QStackedLayout;

namespace Forms {

// One screen of the program: a page of the host window with the Load, Activate, Resize and Unload
// handlers of its own, an outer position and size in twips, and a caption that is the window title
// while it is active.
class Screen : public QWidget {
    Q_OBJECT
public:
    explicit Screen(const QString &name);

    QString Caption() const { return caption_; }
    void SetCaption(const QString &caption);

    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void SetLeft(double left);
    void SetTop(double top);
    // A change of size raises Resize.
    void SetWidth(double width);
    void SetHeight(double height);
    // 0 normal, 1 minimised, 2 maximised.
    int WindowState() const;

    // Shows the screen and makes it the active one; Activate follows when it was not active.
    void Show();
    // What the screen does when another hands over to it: it shows itself, unless it has more to
    // do first.
    virtual void TakeOver() { Show(); }
    // Takes the screen out of view; the active screen leaves the window empty until it is shown
    // again.
    void Hide();
    bool Shown() const { return shown_; }
    bool IsActive() const;

    virtual void Load() { }
    virtual void Activate() { }
    // Work the screen can do before it is shown, done while the person is still on the screen
    // before it: showing it then takes less.
    virtual void Prepare() { }
    // Lays out the controls that follow the screen's outer size, once every screen has it.
    virtual void FollowSize(double height, double width)
    {
        Q_UNUSED(height)
        Q_UNUSED(width)
    }
    virtual void Unload() { End(); }
    // With KeyPreview, sees every key pressed on the screen before the focused control does;
    // repeat is set for the presses a key held down repeats.
    virtual void KeyDown(int &keyCode, int shift, bool repeat)
    {
        Q_UNUSED(keyCode)
        Q_UNUSED(shift)
        Q_UNUSED(repeat)
    }
    bool KeyPreview = false;

    // The order the Tab key walks; the first control in it that can take the focus has it when the
    // screen is first shown.
    void SetTabOrder(std::initializer_list<QWidget *> controls);

signals:
    // The outer size changed: by the program, or by the user at the window's border.
    void Resized();

private:
    friend class ::FormsHost;
    void SetSizeFromWindow(double width, double height);
    void SetPositionFromWindow(double left, double top);
    void FocusFirst();
    QString caption_;
    double left_ = 0, top_ = 0, width_ = DesignWidth, height_ = DesignHeight;
    bool shown_ = false;
    QList<QWidget *> tabOrder_;
    QPointer<QWidget> lastFocus_;
};

} // namespace Forms

// The program's one top-level window. It shows the active screen as its page, takes that screen's
// caption as its title and its outer position and size as its own, and hands the user's moves,
// resizes and the close box back to that screen.
class FormsHost : public QWidget {
    Q_OBJECT
public:
    FormsHost();

    Forms::Screen *Active() const { return active_; }
    // Every screen is a page of the window from its creation on; the active one is in view.
    void AddPage(Forms::Screen *screen);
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
    bool MouseBelongs(const QMouseEvent *event);
    bool KeyBelongs(const QKeyEvent *key);
    // The verdict on a key event where it stands now: judged afresh where it first arrives.
    bool KeyEventBelongs(QWidget *widget, QEvent *event);
    // Key preview: the active screen's KeyDown, before the control with the focus.
    void PreviewKey(QWidget *target, const QKeyEvent *key);
    QStackedLayout *pages_ = nullptr;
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
