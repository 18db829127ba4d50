#include "app/lighting/keys/attributekinds.h"

#include <QCoreApplication>

namespace {

const char* const Context = "AttributeKinds";

// Kinds without a place in the editor's list that the shipped library still uses.
const char* const LibraryColours[] = {QT_TRANSLATE_NOOP("AttributeKinds", "White"),
                                      QT_TRANSLATE_NOOP("AttributeKinds", "Amber")};

bool isLibraryColour(const QString& name)
{
    for (const char* kind : LibraryColours)
        if (name == QLatin1String(kind))
            return true;
    return false;
}

} // namespace

const std::vector<const char*>& standardAttributeKinds()
{
    static const std::vector<const char*> kinds = {QT_TRANSLATE_NOOP("AttributeKinds", "Pan"),
                                                   QT_TRANSLATE_NOOP("AttributeKinds", "Color Wheel"),
                                                   QT_TRANSLATE_NOOP("AttributeKinds", "Gobo Wheel"),
                                                   QT_TRANSLATE_NOOP("AttributeKinds", "Gobo Rotation"),
                                                   QT_TRANSLATE_NOOP("AttributeKinds", "Tilt"),
                                                   QT_TRANSLATE_NOOP("AttributeKinds", "Fan"),
                                                   QT_TRANSLATE_NOOP("AttributeKinds", "Fog"),
                                                   QT_TRANSLATE_NOOP("AttributeKinds", "Dimmer"),
                                                   QT_TRANSLATE_NOOP("AttributeKinds", "Red"),
                                                   QT_TRANSLATE_NOOP("AttributeKinds", "Green"),
                                                   QT_TRANSLATE_NOOP("AttributeKinds", "Blue"),
                                                   QT_TRANSLATE_NOOP("AttributeKinds", "Shutter"),
                                                   QT_TRANSLATE_NOOP("AttributeKinds", "Prism"),
                                                   QT_TRANSLATE_NOOP("AttributeKinds", "Focus"),
                                                   QT_TRANSLATE_NOOP("AttributeKinds", "Cyan"),
                                                   QT_TRANSLATE_NOOP("AttributeKinds", "Magenta"),
                                                   QT_TRANSLATE_NOOP("AttributeKinds", "Yellow"),
                                                   QT_TRANSLATE_NOOP("AttributeKinds", "Zoom")};
    return kinds;
}

bool isStandardAttributeKind(const QString& name)
{
    for (const char* kind : standardAttributeKinds())
        if (name == QLatin1String(kind))
            return true;
    return false;
}

QString attributeDisplayName(const QString& name)
{
    // Exact and case-sensitive, as the engine compares kinds.
    if (!isStandardAttributeKind(name) && !isLibraryColour(name))
        return name;
    return QCoreApplication::translate(Context, name.toUtf8().constData());
}

QString attributeDisplayName(const std::string& name)
{
    return attributeDisplayName(QString::fromStdString(name));
}

QString attributeDisplayName(const char* name)
{
    return attributeDisplayName(QString::fromUtf8(name));
}
