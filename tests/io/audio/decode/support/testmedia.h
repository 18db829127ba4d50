#pragma once

#include <QStringList>
#include <QTemporaryDir>

#include <string>

namespace KXTest {

// Media files made for a test by ffmpeg in a temporary folder that goes with the object.
class TestMedia
{
  public:
    TestMedia();

    // False (with the reason in `why`) when ffmpeg is missing or the folder cannot be made.
    bool usable(std::string& why) const;
    // Runs ffmpeg on a generated 440 Hz sine of `seconds` at `rate` with `channels`, encoded by
    // `encoderArguments` into `name` in the folder; the file's path, or "" when ffmpeg failed.
    std::string make(const std::string& name, int rate, int channels, double seconds,
                     const QStringList& encoderArguments = {}) const;
    std::string path(const std::string& name) const;
    static std::string readAll(const std::string& path);

  private:
    QTemporaryDir m_folder;
    QString m_ffmpeg;
};

} // namespace KXTest
