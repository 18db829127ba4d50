#include "app/widgets/laserfonts/fonttextcolours.h"

#include <QTextCursor>
#include <QTextEdit>

void showFontTextColours(QTextEdit* edit, bool laserFont)
{
    const QColor colour = laserFont ? QColor(255, 255, 0) : QColor(Qt::white);
    QPalette palette = edit->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Text, colour);
        palette.setColor(group, QPalette::Base, Qt::black);
    }
    edit->setPalette(palette);
    QTextCharFormat format;
    format.setForeground(colour);
    QTextCursor all(edit->document());
    all.select(QTextCursor::Document);
    all.mergeCharFormat(format);
    edit->setTextColor(colour);
}
