/*
 * Makes audio files by running an external ffmpeg and reads files back as raw bytes. The program
 * is looked up once, at construction; usable() reports whether the program and the folder are
 * there, and make() does not repeat that check. Output goes to the name that path() builds inside
 * the object's folder.
 */
#include "tests/io/audio/decode/support/testmedia.h"

#include <QProcess>
#include <QStandardPaths>

#include <fstream>
#include <iterator>

namespace KXTest {

TestMedia::TestMedia() : m_ffmpeg(QStandardPaths::findExecutable(QStringLiteral("ffmpeg"))) {}

bool TestMedia::usable(std::string& why) const
{
    if (m_ffmpeg.isEmpty()) {
        why = "ffmpeg is not installed (scripts/install-deps.sh adds it)";
        return false;
    }
    if (!m_folder.isValid()) {
        why = "no temporary folder";
        return false;
    }
    return true;
}

std::string TestMedia::make(const std::string& name, int rate, int channels, double seconds,
                            const QStringList& encoderArguments) const
{
    const QString out = QString::fromStdString(path(name));
    // The encoder arguments stand after the input and before the output name, because ffmpeg
    // applies options to the file that follows them.
    QStringList arguments{QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                          QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                          QStringLiteral("-i"),
                          QStringLiteral("sine=frequency=440:sample_rate=%1:duration=%2").arg(rate).arg(seconds),
                          QStringLiteral("-ac"), QString::number(channels)};
    arguments << encoderArguments << out;
    QProcess ffmpeg;
    ffmpeg.start(m_ffmpeg, arguments);
    // waitForFinished() is also false when the program could not start, so that case, a run of
    // over 60 seconds, a crash and a nonzero exit code all return "".
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0)
        return "";
    return out.toStdString();
}

std::string TestMedia::path(const std::string& name) const
{
    return m_folder.filePath(QString::fromStdString(name)).toStdString();
}

std::string TestMedia::readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace KXTest
