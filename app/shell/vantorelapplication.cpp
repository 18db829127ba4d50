/*
 * Application object whose event handler hands each event to QApplication unchanged.
 */
#include "app/shell/vantorelapplication.h"

VantorelApplication::VantorelApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool VantorelApplication::event(QEvent* event)
{
    return QApplication::event(event);
}
