/*
 * Keeps one top-level window and the active screen in step, in both directions. SetActive makes a
 * screen the page, and ApplyGeometry copies that screen's twips to the window as pixels;
 * resizeEvent and moveEvent carry the user's changes back as twips. The applying_ flag keeps the
 * first path from setting off the second, and neither runs while the window is minimised or
 * maximised. An event filter on the whole application previews keys for the active screen and
 * starts the work left with AfterFirstPaint.
 */
#include "app/FormsHost.h"

#include "app/Accessibility.h"
#include "authoring/NudgeKeys.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>
#include <utility>

using namespace Forms;

FormsHost *Host()
{
    // Held by pointer, so no static destructor destroys the window after the QApplication has
    // gone.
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
    qApp->installEventFilter(this);
    Accessibility::Install();
}

int FormsHost::State() const
{
    // Tested first because a window can carry the minimised and maximised flags together; it then
    // counts as minimised.
    if (windowState() & Qt::WindowMinimized)
        return 1;
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return 2;
    return 0;
}

void FormsHost::SetActive(Screen *screen)
{
    if (active_ == screen)
        return;
    Screen *previous = active_;
    active_ = screen;
    // A change of parent hides a widget, so show() has to come after it. The previous screen is
    // hidden last, once the new one already covers it.
    screen->setParent(this);
    screen->setGeometry(rect());
    screen->show();
    screen->raise();
    if (previous && previous != screen)
        previous->QWidget::hide();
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
    // resize() and move() can deliver their events before they return; the flag stops those
    // handlers from writing pixel-rounded values back into the screen.
    applying_ = true;
    const int width = std::max(0, Geometry::TwipsToPixels(active_->Width() - FrameWidth));
    const int height = std::max(0, Geometry::TwipsToPixels(active_->Height() - FrameHeight));
    if (size() != QSize(width, height))
        resize(width, height);
    const QPoint position(Geometry::TwipsToPixels(active_->Left()), Geometry::TwipsToPixels(active_->Top()));
    if (pos() != position)
        move(position);
    applying_ = false;
}

void FormsHost::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The page fills the window in every state; only the write-back below is skipped when
    // maximised.
    if (active_)
        active_->setGeometry(rect());
    if (applying_ || !active_ || State() != 0)
        return;
    const double width = event->size().width() * double(Geometry::TwipsPerPixel) + FrameWidth;
    const double height = event->size().height() * double(Geometry::TwipsPerPixel) + FrameHeight;
    // Compared in pixels so that rounding alone changes nothing: an inner width of 9007 twips
    // shows as 600 pixels and stays 9007 instead of becoming 9000.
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
    // Refused so that Qt does not hide the window itself; closing is left to the active screen's
    // Unload.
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
        // Emptied before the call, so the work runs once whether the first paint or this timer
        // comes first.
        if (afterFirstPaint_)
            std::exchange(afterFirstPaint_, {})();
    });
}

bool FormsHost::eventFilter(QObject *watched, QEvent *event)
{
    // The window's first paint: the work waits until the whole frame is painted and shown.
    if (afterFirstPaint_ && event->type() == QEvent::Paint && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->window() == this)
        QTimer::singleShot(0, this, std::exchange(afterFirstPaint_, {}));
    // Key preview: the active screen sees a key once, as it reaches the control with the focus,
    // before that control does.
    if (event->type() == QEvent::KeyPress && active_ && active_->KeyPreview && watched->isWidgetType()) {
        QWidget *target = static_cast<QWidget *>(watched);
        QWidget *focus = QApplication::focusWidget();
        // An ignored key press travels on to the parent widgets and passes this filter again at
        // each; matching only the focus widget, or the window when nothing has the focus, stops
        // repeated KeyDown calls.
        const bool reachesFocus = focus ? target == focus : target == this;
        if (reachesFocus && (target == active_ || active_->isAncestorOf(target) || target == this)) {
            auto *key = static_cast<QKeyEvent *>(event);
            int code = NudgeKeys::KeyCodeFor(key->key());
            // A bit mask: Shift 1, Ctrl 2, Alt 4, so Ctrl+Shift gives 3.
            const int shift = (key->modifiers() & Qt::ShiftModifier ? 1 : 0)
                | (key->modifiers() & Qt::ControlModifier ? 2 : 0) | (key->modifiers() & Qt::AltModifier ? 4 : 0);
            QPointer<Screen> screen = active_;
            screen->KeyDown(code, shift);
        }
    }
    return QWidget::eventFilter(watched, event);
}
