// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Screen.h"

#include "forms/Accessibility.h"
#include "forms/KeyCodes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStackedLayout>
#include <QTimer>
#include <utility>

using namespace Forms;

FormsHost *Host()
{
    static FormsHost *host = new FormsHost;
    return host;
}

FormsHost::FormsHost()
{
    setObjectName(QStringLiteral("Cortexia"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, ScreenColor);
    setPalette(p);
    // The screens are the window's pages, one in view at a time and each as large as the window.
    pages_ = new QStackedLayout(this);
    pages_->setContentsMargins(0, 0, 0, 0);
    // The window's size is the active screen's own: the pages set it no bounds.
    pages_->setSizeConstraint(QLayout::SetNoConstraint);
    qApp->installEventFilter(this);
    Accessibility::Install();
}

int FormsHost::State() const
{
    if (windowState() & Qt::WindowMinimized)
        return 1;
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return 2;
    return 0;
}

void FormsHost::AddPage(Screen *screen)
{
    pages_->addWidget(screen);
}

void FormsHost::SetActive(Screen *screen)
{
    if (active_ == screen)
        return;
    active_ = screen;
    ++ShownContent;
    pages_->setCurrentWidget(screen);
    setWindowTitle(screen->Caption());
    ApplyGeometry();
    if (!isVisible()) {
        show();
        activateWindow();
        // The window's frame is known only once it is shown: place it again by its frame.
        ApplyGeometry();
    }
}

void FormsHost::ScreenCaptionChanged(Screen *screen)
{
    if (screen == active_)
        setWindowTitle(screen->Caption());
}

void FormsHost::ScreenMoved(Screen *screen)
{
    if (screen == active_)
        ApplyGeometry();
}

void FormsHost::ScreenResized(Screen *screen)
{
    if (screen == active_)
        ApplyGeometry();
}

void FormsHost::ApplyGeometry()
{
    if (!active_ || State() != 0)
        return;
    applying_ = true;
    const int width = std::max(0, Geometry::TwipsToPixels(active_->Width() - FrameWidth));
    const int height = std::max(0, Geometry::TwipsToPixels(active_->Height() - FrameHeight));
    if (size() != QSize(width, height))
        resize(width, height);
    const QPoint position(Geometry::TwipsToPixels(active_->Left()), Geometry::TwipsToPixels(active_->Top()));
    // The first position is asked for even where the window already reads it: a window manager
    // places a window that never asked for a position wherever it likes.
    if (pos() != position || !testAttribute(Qt::WA_Moved))
        move(position);
    applying_ = false;
}

void FormsHost::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (applying_ || !active_ || State() != 0)
        return;
    const double width = event->size().width() * double(Geometry::TwipsPerPixel) + FrameWidth;
    const double height = event->size().height() * double(Geometry::TwipsPerPixel) + FrameHeight;
    if (Geometry::TwipsToPixels(active_->Width() - FrameWidth) != event->size().width()
        || Geometry::TwipsToPixels(active_->Height() - FrameHeight) != event->size().height())
        active_->SetSizeFromWindow(width, height);
}

void FormsHost::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (applying_ || !active_ || State() != 0)
        return;
    active_->SetPositionFromWindow(
        pos().x() * double(Geometry::TwipsPerPixel), pos().y() * double(Geometry::TwipsPerPixel));
}

void FormsHost::closeEvent(QCloseEvent *event)
{
    event->ignore();
    if (active_)
        active_->Unload();
    else
        End();
}

void FormsHost::AfterFirstPaint(std::function<void()> work)
{
    afterFirstPaint_ = std::move(work);
    // A window that is never painted (started minimised, say) still gets the work done.
    QTimer::singleShot(500, this, [this] {
        if (afterFirstPaint_)
            std::exchange(afterFirstPaint_, {})();
    });
}

namespace {

// The X and Wayland platforms give every key's XKB key code as its native scan code.
bool NativeKeysAreXkb()
{
    static const bool xkb = QGuiApplication::platformName() == QLatin1String("xcb")
        || QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    return xkb;
}

} // namespace

bool FormsHost::BelongsToShownContent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return MouseBelongs(static_cast<QMouseEvent *>(event));
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return KeyBelongs(static_cast<QKeyEvent *>(event));
    default:
        return true;
    }
}

bool FormsHost::MouseBelongs(const QMouseEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && !(event->flags() & Qt::MouseEventCreatedDoubleClick)) {
        shownAtPress_ = ShownContent;
        return true;
    }
    // The second press of a double-click on what replaced the first press's screen or question.
    return shownAtPress_ == ShownContent;
}

bool FormsHost::KeyBelongs(const QKeyEvent *key)
{
    // The key itself where the platform names it, else what it types.
    const quint64 id = key->nativeScanCode() ? key->nativeScanCode() : (quint64(1) << 32) | quint32(key->key());
    const auto held = keys_.find(id);
    if (key->type() == QEvent::KeyPress) {
        // A repeat as the platform marks it; a press while the key is down (X with detectable
        // auto-repeat sends no releases between); or a press at the very time of the key's
        // release (X's release and press pair that Qt did not recognise).
        keyRepeats_ = key->isAutoRepeat()
            || (held != keys_.end()
                && (held->down
                    || (QGuiApplication::platformName() == QLatin1String("xcb")
                        && held->releasedAt == key->timestamp())));
        if (!keyRepeats_) {
            keys_.insert(id, {ShownContent, true, 0});
            return true;
        }
        if (held == keys_.end() || held->shown != ShownContent)
            return false;
        held->down = true;
        // Held down, Enter and Space would press a button again and again.
        return key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter && key->key() != Qt::Key_Space;
    }
    // A release: only of a key pressed on what the window shows now.
    if (held == keys_.end())
        return false;
    if (!key->isAutoRepeat()) {
        held->down = false;
        held->releasedAt = key->timestamp();
    }
    return held->shown == ShownContent;
}

bool FormsHost::KeyEventBelongs(QWidget *widget, QEvent *event)
{
    // A key event is judged where it first arrives; the parents it is handed on to afterwards
    // take the same verdict.
    const bool handedOn = event == keyEvent_ && event->type() == keyType_ && keyReceiver_ && widget != keyReceiver_
        && widget->isAncestorOf(keyReceiver_);
    if (!handedOn) {
        keyEvent_ = event;
        keyType_ = event->type();
        keyReceiver_ = widget;
        keyBelongs_ = BelongsToShownContent(event);
    }
    if (!keyBelongs_)
        return false;
    keyReceiver_ = widget;
    return true;
}

void FormsHost::PreviewKey(QWidget *target, const QKeyEvent *key)
{
    // The active screen sees a key once, as it reaches the control with the focus, before that
    // control does.
    if (!active_ || !active_->KeyPreview)
        return;
    QWidget *focus = QApplication::focusWidget();
    const bool firstArrival = target == (focus ? focus : this);
    if (!firstArrival || !(target == active_ || active_->isAncestorOf(target) || target == this))
        return;
    int code = KeyCodes::KeyCodeFor(key->key(), NativeKeysAreXkb() ? key->nativeScanCode() : 0);
    const int shift = (key->modifiers() & Qt::ShiftModifier ? 1 : 0) | (key->modifiers() & Qt::ControlModifier ? 2 : 0)
        | (key->modifiers() & Qt::AltModifier ? 4 : 0);
    QPointer<Screen> screen = active_;
    screen->KeyDown(code, shift, keyRepeats_);
}

bool FormsHost::eventFilter(QObject *watched, QEvent *event)
{
    const bool ours = watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == this;
    const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (ours && !(keyEvent ? KeyEventBelongs(static_cast<QWidget *>(watched), event) : BelongsToShownContent(event)))
        return true;
    // The window's first paint: the work waits until the whole frame is painted and shown.
    if (afterFirstPaint_ && event->type() == QEvent::Paint && ours)
        QTimer::singleShot(0, this, std::exchange(afterFirstPaint_, {}));
    if (event->type() == QEvent::KeyPress && watched->isWidgetType())
        PreviewKey(static_cast<QWidget *>(watched), static_cast<QKeyEvent *>(event));
    return QWidget::eventFilter(watched, event);
}

namespace Forms {

// Screen

Screen::Screen(const QString &name)
{
    setObjectName(name);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, ScreenColor);
    setPalette(p);
    Host()->AddPage(this);
}

void Screen::SetCaption(const QString &caption)
{
    caption_ = caption;
    setAccessibleName(caption);
    Host()->ScreenCaptionChanged(this);
}

void Screen::SetLeft(double left)
{
    left_ = left;
    Host()->ScreenMoved(this);
}

void Screen::SetTop(double top)
{
    top_ = top;
    Host()->ScreenMoved(this);
}

void Screen::SetWidth(double width)
{
    if (width == width_)
        return;
    width_ = width;
    Host()->ScreenResized(this);
    emit Resized();
}

void Screen::SetHeight(double height)
{
    if (height == height_)
        return;
    height_ = height;
    Host()->ScreenResized(this);
    emit Resized();
}

void Screen::SetSizeFromWindow(double width, double height)
{
    if (width == width_ && height == height_)
        return;
    width_ = width;
    height_ = height;
    emit Resized();
}

void Screen::SetPositionFromWindow(double left, double top)
{
    left_ = left;
    top_ = top;
}

int Screen::WindowState() const
{
    return IsActive() ? Host()->State() : 0;
}

bool Screen::IsActive() const
{
    return Host()->Active() == this;
}

void Screen::Show()
{
    shown_ = true;
    if (IsActive()) {
        QWidget::show();
        return;
    }
    if (FormsHost *host = Host(); host->Active() && host->Active()->focusWidget())
        host->Active()->lastFocus_ = host->Active()->focusWidget();
    Host()->SetActive(this);
    Activate();
    if (IsActive()) {
        if (lastFocus_ && lastFocus_->isVisible() && lastFocus_->isEnabled())
            lastFocus_->setFocus(Qt::OtherFocusReason);
        else
            FocusFirst();
    }
}

void Screen::Hide()
{
    shown_ = false;
    QWidget::hide();
}

void Screen::SetTabOrder(std::initializer_list<QWidget *> controls)
{
    tabOrder_ = QList<QWidget *>(controls);
    QWidget *previous = nullptr;
    for (QWidget *control : tabOrder_) {
        if (control->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

void Screen::FocusFirst()
{
    for (QWidget *control : tabOrder_)
        if ((control->focusPolicy() & Qt::TabFocus) && control->isVisible() && control->isEnabled()) {
            control->setFocus(Qt::TabFocusReason);
            return;
        }
    setFocus(Qt::OtherFocusReason);
}

} // namespace Forms
