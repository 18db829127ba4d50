/*
 * Turns show file items into plain text and bytes that tests can compare. Item bytes are obtained
 * by having the item write itself to a plain block file in a temporary folder and reading that
 * file back. The tree dump builds on this: it hex-encodes each item's class data into one line per
 * item, and the line comparison then reports where two dumps part.
 */
#include "tests/support/showfiletestutil.h"

#include "engine/model/container/blockfile.h"
#include "engine/model/showfileitem.h"

#include <QTemporaryDir>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace KXTest {

std::string plainBlockBytes(const KX::ShowFileItem& item)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("item.bin").toStdString();
    KX::BlockFile file;
    file.createPlain(path);
    item.write(file);
    file.close();
    return readFile(path);
}

std::string classData(const KX::ShowFileItem& item)
{
    // The folder and the file in it are removed when dir goes out of scope, after the bytes have
    // been read into the result.
    QTemporaryDir dir;
    const std::string path = dir.filePath("data.bin").toStdString();
    {
        KX::BlockFile file;
        file.createPlain(path);
        item.writeData(file);
        file.close();
    }
    return readFile(path);
}

std::string hex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

std::string dumpTree(const KX::ShowFileItem& item)
{
    std::string out;
    // A local struct because a lambda cannot easily call itself; each level of the recursion
    // appends to the same string.
    struct Walker
    {
        std::string& out;
        void walk(const KX::ShowFileItem& i, int depth)
        {
            char head[64];
            std::snprintf(head, sizeof head, "%06X v%d f%u ", static_cast<unsigned>(i.typeId()), i.version(), i.flags());
            out += std::string(static_cast<size_t>(depth) * 2, ' ') + head + "'" + i.name() + "' " +
                   hex(classData(i)) + (i.attachedRecord() ? " record=" + hex(*i.attachedRecord()) : "") + "\n";
            for (const KX::ShowFileItem* c : i.children())
                walk(*c, depth + 1);
        }
    };
    Walker{out}.walk(item, 0);
    return out;
}

std::string firstDifferingLine(const std::string& a, const std::string& b)
{
    std::istringstream x(a), y(b);
    std::string p, q;
    // Ends at the first difference or when both texts run out together. A missing final newline
    // makes no difference, since getline yields the same lines.
    for (int line = 1;; ++line) {
        const bool more = bool(std::getline(x, p)), also = bool(std::getline(y, q));
        if (!more && !also)
            return std::string();
        // Each side is cut to 200 characters, as a line carries an item's whole class data in hex.
        if (!more || !also || p != q)
            return "line " + std::to_string(line) + ": [" + (more ? p : "<end>").substr(0, 200) + "] vs [" +
                   (also ? q : "<end>").substr(0, 200) + "]";
    }
}

}  // namespace KXTest
