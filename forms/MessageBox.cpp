// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/MessageBox.h"

#include <QMessageBox>
#include <QPushButton>

namespace MessageBox {

void Warning(QWidget *parent, const QString &title, const QString &text)
{
    if (Intercept) {
        Intercept(title, text);
        return;
    }
    QMessageBox::warning(parent, title, text);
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
    box.exec();
    return box.clickedButton() == other;
}

QString Shortened(const QString &text, qsizetype most)
{
    if (text.size() <= most)
        return text;
    qsizetype head = (most - 1) / 2, tail = most - 1 - head;
    // Never split a character beyond the 16-bit plane in two.
    if (text[head - 1].isHighSurrogate())
        --head;
    if (text[text.size() - tail].isLowSurrogate())
        --tail;
    return text.left(head) + QChar(0x2026) + text.right(tail);
}

} // namespace MessageBox
