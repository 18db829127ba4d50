#pragma once

class QHBoxLayout;
class QLabel;
class QString;
class QWidget;

namespace Settings {

// The title row a settings page starts with: a 32 x 32 icon and the title in 13-point bold.
struct PageHeading
{
    QHBoxLayout* layout;
    QLabel* icon;
    QLabel* title;
};

PageHeading makePageHeading(QWidget* page, const QString& iconPath, const QString& title, const char* iconName,
                            const char* titleName);

} // namespace Settings
