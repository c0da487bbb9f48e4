// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The controls of the forms layer: labels, text boxes, buttons and picture boxes placed in twips
// (15 to a logical pixel), with the events the screens handle.

#include "forms/Integer.h"
#include "forms/LabelLayout.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <initializer_list>

namespace Forms {

// The design of every screen: a client area of 9885 x 7590 twips inside borders of 120 twips at the
// left, right and bottom and 465 at the top, title bar included.
constexpr int FrameWidth = 240;
constexpr int FrameHeight = 585;
constexpr int DesignWidth = 9885 + FrameWidth;   // 10125
constexpr int DesignHeight = 7590 + FrameHeight; // 8175
inline const QColor ScreenColor(192, 192, 255);
inline const QColor Navy(0, 0, 128);
inline const QColor Red(255, 0, 0);

// Counts every change of what the window shows: another screen, or another question on the same
// screen. A click or a key begun before such a change does not act on what replaced it.
inline quint64 ShownContent = 0;

// One click on a control that draws itself: the left button pressed and released over the control
// with nothing new shown in between. The second press of a double-click starts no click, so a
// double-click clicks once. It watches the control's mouse events, which stop there, and calls
// clicked for each click.
class ClickGesture : public QObject {
public:
    ClickGesture(QWidget *control, std::function<void()> clicked);

protected:
    bool eventFilter(QObject *, QEvent *event) override;

private:
    void Press(const QMouseEvent *event);
    bool Release(const QMouseEvent *event);

    QWidget *control_;
    std::function<void()> clicked_;
    bool pressed_ = false;
    quint64 shown_ = 0;
};

// Ends the program at once: no further handler runs. Tests replace it.
inline std::function<void()> EndProgram;
void End();

// The twips geometry every control shares; the widget sits at the nearest whole pixels, and sizes
// never go below zero.
class Placement {
public:
    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void SetLeft(double v)
    {
        left_ = v;
        Apply();
    }
    void SetTop(double v)
    {
        top_ = v;
        Apply();
    }
    void SetWidth(double v)
    {
        width_ = v;
        Apply();
    }
    void SetHeight(double v)
    {
        height_ = v;
        Apply();
    }
    void Place(double left, double top, double width, double height);

protected:
    explicit Placement(QWidget *self) : self_(self) { }

private:
    void Apply();
    QWidget *self_;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

class Label : public QWidget, public Placement {
    Q_OBJECT
public:
    Label(QWidget *screen, const QString &name);
    QString Caption() const { return caption_; }
    void SetCaption(const QString &caption);
    int BorderStyle() const { return border_; }
    void SetBorderStyle(int style);
    void SetStyle(const QFont &font, Qt::Alignment alignment, bool wordWrap);
    const LabelLayout::Style &Style() const { return style_; }
    void SetForeColor(const QColor &c);
    void SetBackColor(const QColor &c); // an invalid colour leaves the label transparent
    // The rectangle the text is drawn in, in the label's own pixels.
    QRectF TextRect() const;
    // Draws a small solid lozenge instead of the caption, as a symbol font's "t" would.
    void SetLozenge(bool on);
    // Moves the text right by this many pixels from where the alignment puts it.
    void SetTextOffset(qreal pixels);

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent *) override;

private:
    ClickGesture click_ {this, [this] { emit Click(); }};
    QString caption_, shown_;
    int border_ = 0;
    bool lozenge_ = false;
    qreal offset_ = 0;
    LabelLayout::Style style_;
    QColor fore_ = Qt::black, back_;
};

// A single-line text box.
class TextBox : public QLineEdit, public Placement {
    Q_OBJECT
public:
    TextBox(QWidget *screen, const QString &name);
    // Unlike setText, which leaves the caret at the end.
    void SetTextCaretAtStart(const QString &text);
    // Clamped to the end of the text, where setCursorPosition ignores a position past it.
    void SetSelStart(int position) { setCursorPosition(std::clamp(position, 0, static_cast<int>(text().size()))); }
    // The character of a key press (a code point), by reference: 0 swallows it, another value is
    // what the box receives at the caret once the handler has run.
    std::function<void(int &code)> KeyPress;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

// A multi-line, read-only text box.
class TextArea : public QTextEdit, public Placement {
    Q_OBJECT
public:
    TextArea(QWidget *screen, const QString &name);
    QString Text() const { return text_; }
    void SetText(const QString &text);
    std::function<void()> GotFocus;
    // A line inside the box, under the text, that says whether more of the text lies below what is
    // in view (more) or its end is in view (end): a scroll bar alone is easily overlooked, and text
    // cut at a sentence's end looks finished. With it the box shows whole lines only, and a page
    // step keeps one line of the page it leaves.
    void SetFooter(const QString &more, const QString &end, const QFont &font);
    QLabel *Footer() const { return footer_; }

protected:
    void focusInEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void PlaceFooter();
    void UpdateFooter();
    void KeepLinesWhole();
    void SnapToLine();
    void KeepOneLine(int action);
    qreal LineHeight() const;
    QString text_, more_, end_;
    QLabel *footer_ = nullptr;
};

// A text box that only shows its text, drawn in place: a white box with a sunken border, or with
// no border at all. Setting the text only stores it; it is laid out when the box is drawn.
class TextPanel : public QFrame, public Placement {
    Q_OBJECT
public:
    TextPanel(QWidget *screen, const QString &name);
    QString Text() const { return text_; }
    void SetText(const QString &text);
    void SetStyle(const QFont &font, Qt::Alignment alignment);
    void SetForeColor(const QColor &c);
    void SetBorder(bool on);
    // Keeps the text exactly as assigned but shows it without its line breaks, as a single-line
    // text box does.
    void SetShowsOneLine(bool on) { showsOneLine_ = on; }
    // Where the text is drawn, and the height it takes there.
    QRectF TextRect() const;
    qreal TextHeight() const;

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ClickGesture click_ {this, [this] { emit Click(); }};
    QString text_, shown_;
    LabelLayout::Style style_;
    QColor fore_ = Qt::black;
    bool showsOneLine_ = false;
};

// A command button: a click, the Space key or Enter while it has the focus. A key held down
// presses it once; a press made before the window showed something new clicks nothing.
class Button : public QPushButton, public Placement {
    Q_OBJECT
public:
    Button(QWidget *screen, const QString &name);

signals:
    void Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    quint64 shownAtPress_ = 0;
};

// The focus ring of buttons and text boxes: a 2-pixel navy outline, drawn this far inside the
// control, that shows at a glance where the keyboard acts (the style's own is a faint dotted line).
void PaintFocusRing(QWidget &control, qreal inset);

// A picture file in the format named; a null pixmap when it cannot be read.
QPixmap LoadPicture(const QString &file, const char *format);

// Shows its picture at natural size from its top-left corner, never scaled. On a screen whose
// pixels are denser than the picture's (a device pixel ratio other than 1), a scaled picture would
// be blurred beside the text, so the box asks its drawer, when it has one, for the same picture
// drawn afresh at the screen's ratio.
class PictureBox : public QWidget, public Placement {
    Q_OBJECT
public:
    // Returns the picture drawn for a pixel ratio, as an image of that ratio, or a null image.
    using Drawer = std::function<QImage(qreal ratio)>;

    PictureBox(QWidget *screen, const QString &name);
    const QPixmap &Picture() const;
    void SetPicture(const QPixmap &picture, Drawer drawer = {});
    // A picture file, read the first time the box is drawn or its picture is asked for.
    void SetPicture(const QString &file, const char *format, Drawer drawer = {});
    void SetBackColor(const QColor &c);

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent *) override;

private:
    ClickGesture click_ {this, [this] { emit Click(); }};
    mutable QPixmap picture_;
    mutable QString file_;
    const char *format_ = nullptr;
    Drawer drawer_;
    QImage drawn_;   // the picture at the ratio it was last drawn for
    QSize drawnFor_; // and the box's size then
    QColor back_ = Qt::white;
};

} // namespace Forms
