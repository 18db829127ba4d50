#pragma once

#include <QDialog>
#include <QString>
#include <QTextDocument>

#include <memory>

namespace Ui {
class VantorelAboutUI;
}

// The modal about box: the program's page from the resource tree with the running version and
// build date put in where the page says "%VERSION%".
class VantorelAbout : public QDialog
{
    Q_OBJECT

  public:
    explicit VantorelAbout(QWidget* parent);
    ~VantorelAbout() override;

    // The page with every "%VERSION%" replaced; exposed for tests of other pages.
    static QString pageWithVersion(const QString& page);
    QTextDocument& document() { return m_document; }

  private:
    std::unique_ptr<Ui::VantorelAboutUI> m_ui;
    QTextDocument m_document;
};
