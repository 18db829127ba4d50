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
    QFont font = heading.title->font();
    font.setPointSize(13);
    font.setBold(true);
    heading.title->setFont(font);
    heading.layout->addWidget(heading.title, 1);
    return heading;
}

} // namespace Settings
