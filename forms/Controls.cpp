// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Controls.h"

#include "forms/KeyCodes.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFocusEvent>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextFrame>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace Forms {

void End()
{
    if (EndProgram) {
        EndProgram();
        return;
    }
    std::fflush(nullptr);
    std::_Exit(0);
}

ClickGesture::ClickGesture(QWidget *control, std::function<void()> clicked)
    : control_(control), clicked_(std::move(clicked))
{
    control->installEventFilter(this);
}

bool ClickGesture::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        Press(static_cast<QMouseEvent *>(event));
        return true;
    case QEvent::MouseButtonDblClick:
        pressed_ = false;
        return true;
    case QEvent::MouseButtonRelease:
        if (Release(static_cast<QMouseEvent *>(event)))
            clicked_();
        return true;
    default:
        return false;
    }
}

void ClickGesture::Press(const QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Where the platform hands on the second press of a double-click as a press, it marks it.
    pressed_ = !(event->flags() & Qt::MouseEventCreatedDoubleClick);
    shown_ = ShownContent;
}

bool ClickGesture::Release(const QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    return std::exchange(pressed_, false) && shown_ == ShownContent
        && control_->rect().contains(event->position().toPoint());
}

void Placement::Place(double left, double top, double width, double height)
{
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Apply();
}

void Placement::Apply()
{
    // Edges are rounded, so neighbouring controls meet at the same pixel.
    const int x = Geometry::TwipsToPixels(left_);
    const int y = Geometry::TwipsToPixels(top_);
    const int w = std::max(0, Geometry::TwipsToPixels(left_ + std::max(0.0, width_)) - x);
    const int h = std::max(0, Geometry::TwipsToPixels(top_ + std::max(0.0, height_)) - y);
    self_->setGeometry(x, y, w, h);
}

// Label

Label::Label(QWidget *screen, const QString &name) : QWidget(screen), Placement(this)
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
}

void Label::SetCaption(const QString &caption)
{
    caption_ = caption;
    shown_ = LabelLayout::DisplayText(caption);
    setAccessibleName(shown_.simplified());
    update();
}

void Label::SetBorderStyle(int style)
{
    border_ = style;
    update();
}

void Label::SetStyle(const QFont &font, Qt::Alignment alignment, bool wordWrap)
{
    style_ = {font, alignment, wordWrap};
    setFont(font);
    update();
}

void Label::SetForeColor(const QColor &c)
{
    fore_ = c;
    update();
}

void Label::SetBackColor(const QColor &c)
{
    back_ = c;
    update();
}

void Label::SetLozenge(bool on)
{
    lozenge_ = on;
    update();
}

void Label::SetTextOffset(qreal pixels)
{
    offset_ = pixels;
    update();
}

QRectF Label::TextRect() const
{
    const int inset = border_ ? 1 : 0;
    return QRectF(rect()).adjusted(inset + offset_, inset, -inset + offset_, -inset);
}

void Label::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (back_.isValid())
        painter.fillRect(rect(), back_);
    if (border_) {
        painter.setPen(Qt::black);
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    if (lozenge_) {
        // A solid lozenge the size of a 14-point symbol glyph, near the top of the label.
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal cx = width() / 2.0, cy = height() / 2.0 - 1, r = 6;
        QPainterPath path;
        path.moveTo(cx, cy - r);
        path.lineTo(cx + r * 0.75, cy);
        path.lineTo(cx, cy + r);
        path.lineTo(cx - r * 0.75, cy);
        path.closeSubpath();
        painter.fillPath(path, fore_);
        return;
    }
    LabelLayout::Paint(painter, TextRect(), shown_, style_, fore_);
}

// TextBox

TextBox::TextBox(QWidget *screen, const QString &name) : QLineEdit(screen), Placement(this)
{
    setObjectName(name);
}

void TextBox::SetTextCaretAtStart(const QString &text)
{
    setText(text);
    setCursorPosition(0);
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    if (!KeyPress || event->text().isEmpty()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The whole character, a pair of surrogates included.
    const int original = int(event->text().toUcs4().at(0));
    int code = original;
    QPointer<TextBox> self(this);
    KeyPress(code);
    if (!self)
        return;
    if (code == 0) {
        event->accept();
        return;
    }
    if (code != original) {
        const char32_t character = char32_t(code);
        insert(QString::fromUcs4(&character, 1));
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    // Over the box's own frame, clear of the text.
    if (hasFocus())
        PaintFocusRing(*this, 0);
}

// TextArea

TextArea::TextArea(QWidget *screen, const QString &name) : QTextEdit(screen), Placement(this)
{
    setObjectName(name);
    setReadOnly(true);
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
}

void TextArea::SetText(const QString &text)
{
    text_ = text;
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setPlainText(shown);
    if (footer_)
        KeepLinesWhole();
    moveCursor(QTextCursor::Start);
}

// With a footer the text shows whole lines only: no margin above the first line or below the
// last, so that every line starts a whole number of lines down the text; the room for the text is
// a whole number of lines high (PlaceFooter), and the text scrolls by whole lines.
void TextArea::KeepLinesWhole()
{
    QTextFrameFormat format = document()->rootFrame()->frameFormat();
    if (format.topMargin() != 0 || format.bottomMargin() != 0) {
        format.setTopMargin(0);
        format.setBottomMargin(0);
        document()->rootFrame()->setFrameFormat(format);
    }
    verticalScrollBar()->setSingleStep(std::max(1, qRound(LineHeight())));
}

// The height of a line as the text's own layout gives it (whole pixels where the face is hinted),
// from its first line, which it lays out for the asking.
qreal TextArea::LineHeight() const
{
    const QTextBlock first = document()->firstBlock();
    document()->documentLayout()->blockBoundingRect(first);
    if (first.layout() && first.layout()->lineCount() > 0)
        return first.layout()->lineAt(0).height();
    return QFontMetricsF(document()->defaultFont()).height();
}

// A scroll position between two lines moves to the nearer line's; the end stays the end.
void TextArea::SnapToLine()
{
    QScrollBar *bar = verticalScrollBar();
    const qreal line = LineHeight();
    if (line <= 0 || bar->isSliderDown() || bar->value() == bar->maximum())
        return;
    const int snapped = std::min(bar->maximum(), qRound(qRound(bar->value() / line) * line));
    if (snapped != bar->value())
        bar->setValue(snapped);
}

// A page step, by key or by a click beside the scroll bar's handle, keeps one line of the page it
// leaves in view: the last line comes to the top, or the first to the bottom, so the reader sees
// where they were. The slider has moved by the action but its value is not yet set: the move is
// made a line shorter before it is.
void TextArea::KeepOneLine(int action)
{
    if (action != QAbstractSlider::SliderPageStepAdd && action != QAbstractSlider::SliderPageStepSub)
        return;
    QScrollBar *bar = verticalScrollBar();
    const int step = bar->pageStep() - qRound(LineHeight());
    if (step <= 0) // a box of one line pages by that line
        return;
    if (action == QAbstractSlider::SliderPageStepAdd)
        bar->setSliderPosition(std::min(bar->maximum(), bar->value() + step));
    else
        bar->setSliderPosition(std::max(bar->minimum(), bar->value() - step));
}

void TextArea::focusInEvent(QFocusEvent *event)
{
    QTextEdit::focusInEvent(event);
    if (GotFocus)
        GotFocus();
}

void TextArea::SetFooter(const QString &more, const QString &end, const QFont &font)
{
    more_ = more;
    end_ = end;
    if (!footer_) {
        footer_ = new QLabel(this);
        footer_->setObjectName(objectName() + QStringLiteral("Footer"));
        footer_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        footer_->setAutoFillBackground(true);
        connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &TextArea::SnapToLine);
        connect(verticalScrollBar(), &QScrollBar::sliderReleased, this, &TextArea::SnapToLine);
        connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &TextArea::UpdateFooter);
        connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &TextArea::UpdateFooter);
        connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, &TextArea::KeepOneLine);
    }
    KeepLinesWhole();
    // White like the text above it, in the text's colour.
    QPalette palette = footer_->palette();
    palette.setColor(QPalette::Window, this->palette().color(QPalette::Base));
    palette.setColor(QPalette::WindowText, this->palette().color(QPalette::Text));
    footer_->setPalette(palette);
    footer_->setFont(font);
    PlaceFooter();
    UpdateFooter();
}

void TextArea::resizeEvent(QResizeEvent *event)
{
    QTextEdit::resizeEvent(event);
    if (footer_)
        PlaceFooter();
}

// The footer takes a line from the bottom of the text's room, beside the scroll bar, and with it
// whatever is left under the last whole line of text.
void TextArea::PlaceFooter()
{
    const int least = QFontMetrics(footer_->font()).height() + 4;
    const int inside = std::max(0, contentsRect().height() - least);
    const qreal line = LineHeight();
    const int lines = line > 0 ? static_cast<int>(inside / line) : 0;
    const int room = lines > 0 ? std::min(inside, static_cast<int>(std::ceil(lines * line))) : inside;
    const int height = contentsRect().height() - room;
    setViewportMargins(0, 0, 0, height);
    const QRect text = viewport()->geometry();
    footer_->setGeometry(text.left(), text.bottom() + 1, text.width(), height);
    footer_->setContentsMargins(0, 0, 4, 2);
}

void TextArea::UpdateFooter()
{
    const QScrollBar *bar = verticalScrollBar();
    footer_->setText(bar->value() < bar->maximum() ? more_ : end_);
}

// TextPanel

TextPanel::TextPanel(QWidget *screen, const QString &name) : QFrame(screen), Placement(this)
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    SetBorder(true);
}

void TextPanel::SetText(const QString &text)
{
    text_ = text;
    if (showsOneLine_) {
        shown_ = text;
        shown_.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    } else {
        shown_ = LabelLayout::DisplayText(QString(text).replace(QLatin1Char('&'), QLatin1String("&&")));
    }
    setAccessibleDescription(shown_);
    update();
}

void TextPanel::SetStyle(const QFont &font, Qt::Alignment alignment)
{
    style_ = {font, alignment, true};
    setFont(font);
    update();
}

void TextPanel::SetForeColor(const QColor &c)
{
    fore_ = c;
    update();
}

void TextPanel::SetBorder(bool on)
{
    setFrameStyle(on ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
    setLineWidth(on ? 2 : 0);
}

QRectF TextPanel::TextRect() const
{
    const int margin = frameWidth() ? 2 : 0;
    return QRectF(contentsRect()).adjusted(margin, 1, -margin, 0);
}

qreal TextPanel::TextHeight() const
{
    return LabelLayout::TextHeight(TextRect(), shown_, style_);
}

void TextPanel::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        LabelLayout::Paint(painter, TextRect(), shown_, style_, fore_);
    }
    QFrame::paintEvent(event);
}

// Button

Button::Button(QWidget *screen, const QString &name) : QPushButton(screen), Placement(this)
{
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &Button::Click);
}

void Button::keyPressEvent(QKeyEvent *event)
{
    if (KeyCodes::IsEnter(event->key(), event->modifiers())) {
        event->accept();
        if (isEnabled() && isVisible() && !event->isAutoRepeat())
            click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void Button::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    // Inside the button's bevel, around its caption.
    if (hasFocus())
        PaintFocusRing(*this, 3);
}

void PaintFocusRing(QWidget &control, qreal inset)
{
    QPainter painter(&control);
    painter.setPen(QPen(Navy, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(control.rect()).adjusted(inset + 1, inset + 1, -inset - 1, -inset - 1));
}

void Button::mousePressEvent(QMouseEvent *event)
{
    shownAtPress_ = ShownContent;
    QPushButton::mousePressEvent(event);
}

void Button::mouseReleaseEvent(QMouseEvent *event)
{
    // Pressed on what the window showed before: let go without a click.
    if (shownAtPress_ != ShownContent)
        setDown(false);
    QPushButton::mouseReleaseEvent(event);
}

// PictureBox

PictureBox::PictureBox(QWidget *screen, const QString &name) : QWidget(screen), Placement(this)
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
}

QPixmap LoadPicture(const QString &file, const char *format)
{
    QImageReader reader(file, format);
    // Qt's own reader for the format, without first loading every image plugin on the system to
    // ask whether it knows the file.
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

const QPixmap &PictureBox::Picture() const
{
    if (!file_.isEmpty())
        picture_ = LoadPicture(std::exchange(file_, {}), format_);
    return picture_;
}

void PictureBox::SetPicture(const QPixmap &picture, Drawer drawer)
{
    // The same picture again keeps what was drawn of it (drawn while the screen was hidden, say).
    if (picture.isNull() || picture.cacheKey() != picture_.cacheKey() || !file_.isEmpty())
        drawn_ = QImage();
    picture_ = picture;
    file_.clear();
    drawer_ = std::move(drawer);
    update();
}

void PictureBox::SetPicture(const QString &file, const char *format, Drawer drawer)
{
    picture_ = QPixmap();
    file_ = file;
    format_ = format;
    drawer_ = std::move(drawer);
    drawn_ = QImage();
    update();
}

void PictureBox::SetBackColor(const QColor &c)
{
    back_ = c;
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), back_);
    const qreal ratio = devicePixelRatioF();
    if (ratio != 1 && drawer_) {
        if (drawn_.devicePixelRatio() != ratio || drawn_.isNull() || drawnFor_ != size()) {
            drawn_ = drawer_(ratio);
            drawnFor_ = size();
        }
        if (!drawn_.isNull()) {
            painter.drawImage(0, 0, drawn_);
            return;
        }
    }
    if (!Picture().isNull())
        painter.drawPixmap(0, 0, Picture());
}

} // namespace Forms
