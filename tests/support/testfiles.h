/*
 * Moves bytes between files, hex text and strings. Strings serve as byte buffers here, so zero
 * bytes are kept, and files are opened in binary mode so that nothing is translated.
 */
#pragma once

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>

namespace KXTest {

// The bytes of a hex-text fixture: pairs of hex digits, blanks ignored, '#' starts a comment.
inline std::string bytesFromHexText(const std::string& text)
{
    std::string digits;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // Without a '#', find gives npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        for (char c : line) {
            if (std::isxdigit(static_cast<unsigned char>(c)))
                digits.push_back(c);
        }
    }
    std::string out;
    // Digits pair up across blanks and line ends; an odd last one is dropped, so "4A 6" gives the
    // single byte 0x4A.
    for (size_t i = 0; i + 1 < digits.size(); i += 2)
        out.push_back(static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return out;
}

inline std::string readFile(const std::string& path)
{
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace KXTest
