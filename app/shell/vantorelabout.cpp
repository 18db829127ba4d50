#include "app/shell/vantorelabout.h"

#include "app/shell/applicationversion.h"
#include "ui_vantorelabout.h"

#include <QFile>

VantorelAbout::VantorelAbout(QWidget* parent) : QDialog(parent), m_ui(new Ui::VantorelAboutUI)
{
    m_ui->setupUi(this);
    m_ui->textBrowser->setReadOnly(true);
    m_ui->textBrowser->setOpenExternalLinks(true);

    // A missing page gives an empty one; the box still opens.
    QString page;
    QFile file(QStringLiteral(":/res/about.html"));
    if (file.open(QIODevice::ReadOnly))
        page = QString::fromUtf8(file.readAll());
    m_document.setHtml(pageWithVersion(page));
    m_ui->textBrowser->setDocument(&m_document);
}

VantorelAbout::~VantorelAbout()
{
    // The browser must not keep the document it is about to outlive.
    m_ui->textBrowser->setDocument(nullptr);
}

QString VantorelAbout::pageWithVersion(const QString& page)
{
    const QString version = QString::fromUtf8(ApplicationVersion::applicationVersion()) + QStringLiteral(", built ") +
                            QString::fromUtf8(ApplicationVersion::applicationBuildDate());
    QString result = page;
    result.replace(QStringLiteral("%VERSION%"), version);
    return result;
}
