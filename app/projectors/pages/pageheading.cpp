#include "app/projectors/pages/pageheading.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

namespace Settings {

PageHeading makePageHeading(QWidget* page, const QString& iconPath, const QString& title, const char* iconName,
                            const char* titleName)
{
    PageHeading heading;
    heading.layout = new QHBoxLayout;
    heading.icon = new QLabel(page);
    heading.icon->setObjectName(QLatin1String(iconName));
    heading.icon->setFixedSize(32, 32);
    heading.icon->setPixmap(QPixmap(iconPath));
    heading.icon->setScaledContents(true);
    heading.layout->addWidget(heading.icon);
    heading.title = new QLabel(title, page);
    heading.title->setObjectName(QLatin1String(titleName));
    // The pages show the names of stored objects here: a name is never read as markup, which
    // could name a file for the label to load.
    heading.title->setTextFormat(Qt::PlainText);
    QFont font = heading.title->font();
    font.setPointSize(13);
    font.setBold(true);
    heading.title->setFont(font);
    heading.layout->addWidget(heading.title, 1);
    return heading;
}

} // namespace Settings
