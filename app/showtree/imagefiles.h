#pragma once

#include <QString>

// An open-dialog filter "<label> (*.a *.b ... )" with every format the image reader knows.
QString imageFileFilter(const QString& label);
