// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/MessageBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <cmath>

namespace MessageBox {

namespace {

// The widest a line of a message box's text may be and still stand unwrapped on the screen: a box
// grows to the screen's width on a screen up to 1024 pixels wide, else to 1000 pixels at most and
// 480 less than the screen, and its icon and margins take their share of that.
int LineRoom(const QScreen *screen)
{
    const int width = screen ? screen->availableGeometry().width() : 800;
    const int box = width <= 1024 ? width : std::min(width - 480, 1000);
    return std::max(box - 150, 100);
}

// Shows box with room for its widest line, up to what the screen holds, so that a name or path
// shortened to that room stands on one line: a box otherwise wraps its text at half the screen.
int Show(QMessageBox &box)
{
    if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
        // Measured as the label lays its text out, in fractions of a pixel.
        const QFontMetricsF metrics(label->font());
        qreal widest = 0;
        for (const QString &line : box.text().split(QLatin1Char('\n')))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        label->setMinimumWidth(std::min(int(std::ceil(widest)) + 1, LineRoom(box.screen())));
    }
    return box.exec();
}

// A character that would break the line, turn the text around or stand there unseen.
bool Breaks(char32_t code)
{
    switch (QChar::category(code)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

} // namespace

void Warning(QWidget *parent, const QString &title, const QString &text)
{
    if (Intercept) {
        Intercept(title, text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    Show(box);
}

bool WarningWithOffer(QWidget *parent, const QString &title, const QString &text, const QString &offer)
{
    if (Intercept) {
        Intercept(title, text);
        return false;
    }
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("SaveFailed"));
    QPushButton *other = box.addButton(offer, QMessageBox::ActionRole);
    other->setObjectName(QStringLiteral("SaveElsewhere"));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    Show(box);
    return box.clickedButton() == other;
}

bool Ask(QWidget *parent, const QString &title, const QString &text, const QString &yes)
{
    if (Intercept) {
        Intercept(title, text);
        return false;
    }
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("Ask"));
    QPushButton *confirm = box.addButton(yes, QMessageBox::AcceptRole);
    confirm->setObjectName(QStringLiteral("Confirm"));
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    Show(box);
    return box.clickedButton() == confirm;
}

QString Shortened(const QString &text, qsizetype most)
{
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const char32_t code = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        if (Breaks(code))
            line += QChar::ReplacementCharacter;
        else
            line += text.sliced(i, pair ? 2 : 1);
        i += pair;
    }
    if (line.size() > most) {
        qsizetype head = (most - 1) / 2, tail = most - 1 - head;
        // Never split a character beyond the 16-bit plane in two.
        if (line[head - 1].isHighSurrogate())
            --head;
        if (line[line.size() - tail].isLowSurrogate())
            --tail;
        line = line.left(head) + QChar(0x2026) + line.right(tail);
    }
    // A little less than the room, for the box's own measure in fractions of a pixel.
    return QFontMetrics(QApplication::font("QMessageBoxLabel"))
        .elidedText(line, Qt::ElideMiddle, LineRoom(QGuiApplication::primaryScreen()) - 2);
}

} // namespace MessageBox
