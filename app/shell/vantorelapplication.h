#pragma once

#include <QApplication>

// The program's application object. It adds nothing yet; events pass to the base unchanged.
class VantorelApplication : public QApplication
{
    Q_OBJECT

  public:
    VantorelApplication(int& argc, char** argv);

    bool event(QEvent* event) override;
};
