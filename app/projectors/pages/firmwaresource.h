#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <string>

namespace KX {
struct ProjectorInfoRecord;
}

namespace Settings {

// Where firmware images come from and how they are checked. The program's values are build
// settings; with any of server, access text or public key empty, firmware updates are off.
struct FirmwareSource
{
    QUrl server;                    // an https address; the paths below are appended to it
    QByteArray accessText;          // mixed into the X-Access header
    QByteArray publicKeyPem;        // verifies the signed manifest
    QList<QSslCertificate> extraCaCertificates; // trusted beside the system's (tests)
    int stallTimeoutMs = 10000;     // a download without progress for this long is abandoned
    qint64 maxImageBytes = 64 * 1024 * 1024;

    static constexpr const char* ImagePath = "/firmware/firmware.php";
    static constexpr const char* ManifestPath = "/firmware/manifest.php";
    // Fewer bytes than this are no image.
    static constexpr qint64 MinImageBytes = 10000;

    static FirmwareSource fromBuild();
    bool enabled() const;
    // True when the server address is https with a host.
    bool secure() const;
};

// What the server gets to know about the device: name, versions, identifier and number.
QByteArray firmwareUserAgent(const KX::ProjectorInfoRecord& info);
// SHA-256 in lower-case hex of the device name's bytes followed by the access text.
QByteArray firmwareAccessValue(const std::string& deviceName, const QByteArray& accessText);
QString firmwareVersionText(uint32_t packed);

// What a verified manifest says about the image it signs.
struct FirmwareManifest
{
    QString version;
    qint64 size = 0;
    QByteArray sha256; // 32 bytes
};

// The manifest body is a JSON object {"manifest": base64, "signature": base64}; the decoded
// manifest is JSON {"version", "size", "sha256" (hex)} and the signature an Ed25519 signature of
// its bytes. False, with nothing in `out`, for anything that does not verify.
bool verifyFirmwareManifest(const QByteArray& body, const QByteArray& publicKeyPem, FirmwareManifest& out);
// True when the image is the one the manifest describes.
bool imageMatchesManifest(const QByteArray& image, const FirmwareManifest& manifest);

} // namespace Settings
