/*
 * Turns stored bytes into text for display: a strict UTF-8 check chooses between plain decoding
 * and an escaped ASCII form.
 */
#include "app/showtree/storedtext.h"

#include <QTextCodec>

bool StoredText::isUtf8(const std::string& bytes)
{
    QTextCodec* codec = QTextCodec::codecForName("UTF-8");
    QTextCodec::ConverterState state;
    codec->toUnicode(bytes.data(), int(bytes.size()), &state);
    // A sequence cut off at the end counts as remaining, not invalid, so both counts must be zero.
    return state.invalidChars == 0 && state.remainingChars == 0;
}

QString StoredText::shown(const std::string& bytes)
{
    if (isUtf8(bytes))
        return QString::fromStdString(bytes);
    QString text;
    text.reserve(int(bytes.size()));
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // The backslash is escaped too, as \x5c, so in this form the four characters \xff cannot
        // be mistaken for the byte 0xff.
        if (b >= 0x20 && b < 0x7f && b != '\\')
            text += QChar(b);
        else
            text += QStringLiteral("\\x%1").arg(b, 2, 16, QLatin1Char('0'));
    }
    return text;
}
