#include "app/showtree/dialogprompt.h"

#include <QColorDialog>
#include <QMessageBox>

void DialogPrompt::critical(const QString& title, const QString& text)
{
    QMessageBox::critical(nullptr, title, text, QMessageBox::Ok);
}

QColor DialogPrompt::chooseColor(const QColor& initial)
{
    return QColorDialog::getColor(initial);
}
