#include "app/FileTypes.h"

#include <QFileInfo>
#include <algorithm>
#include <array>
#include <mutex>

namespace {

std::mutex g_mutex;
bool g_registered = false;

// The members in the order the set is built and released.
std::array<FileType*, 8> members()
{
    return {&FileTypes::pText,      &FileTypes::pJpeg,      &FileTypes::pPng,       &FileTypes::pImageGif,
            &FileTypes::pImagePict, &FileTypes::pImageTiff, &FileTypes::pImageXBmp, &FileTypes::pAny};
}

void set(FileType& t, const char* name, const char* extensions, const char* typeCode, const char* creatorCode)
{
    t.name = QString::fromLatin1(name);
    t.extensions = QString::fromLatin1(extensions);
    t.typeCode = QString::fromLatin1(typeCode);
    t.creatorCode = QString::fromLatin1(creatorCode);
}

void ensureRegistered()
{
    if (!FileTypes::registered())
        FileTypes::registerAll();
}

QString joinedFilter(const std::vector<const FileType*>& types)
{
    QStringList names;
    QStringList patterns;
    bool everything = false;
    for (const FileType* t : types) {
        names << t->name;
        const QStringList exts = t->extensionList();
        if (exts.isEmpty())
            everything = true;
        for (const QString& e : exts)
            patterns << QStringLiteral("*.") + e;
    }
    if (everything)
        patterns = QStringList{QStringLiteral("*")};
    patterns.removeDuplicates();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

}  // namespace

QStringList FileType::extensionList() const
{
    QStringList out;
    const QStringList parts = extensions.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString p : parts) {
        p = p.trimmed();
        if (p.startsWith(QLatin1Char('.')))
            p.remove(0, 1);
        if (!p.isEmpty())
            out << p.toLower();
    }
    return out;
}

QString FileType::nameFilter() const
{
    return joinedFilter({this});
}

void FileTypes::registerAll()
{
    std::lock_guard lock(g_mutex);
    if (g_registered)
        return;
    set(pText, "text/plain", ".asc;.ascii;.bas;.c;.class;.cp;.cpp;.h;.hp;.hpp;.i3;.java;.m2;.m3;.mak;.text;.txt",
        "TEXT", "????");
    set(pJpeg, "image/jpeg", ".jfif;.jpe;.jpeg;.jpg", "JPEG", "prvw");
    set(pPng, "image/png", ".png", "PNGf", "ogle");
    set(pImageGif, "image/gif", ".gif", "GIFf", "prvw");
    set(pImagePict, "image/pict", ".pict;.pic;.pct", "PICT", "ttxt");
    set(pImageTiff, "image/tiff", ".jfx;.tif;.tiff", "TIFF", "????");
    set(pImageXBmp, "image/x-bmp", ".bmp;.dib", "BMPf", "ogle");
    set(pAny, "any", "", "", "");
    g_registered = true;
}

void FileTypes::releaseAll()
{
    std::lock_guard lock(g_mutex);
    for (FileType* t : members())
        *t = FileType();
    g_registered = false;
}

bool FileTypes::registered()
{
    std::lock_guard lock(g_mutex);
    return g_registered;
}

std::vector<FileType> FileTypes::all()
{
    std::vector<FileType> out;
    if (!registered())
        return out;
    for (const FileType* t : members())
        out.push_back(*t);
    return out;
}

const FileType* FileTypes::byName(const QString& name)
{
    if (!registered())
        return nullptr;
    for (const FileType* t : members()) {
        if (t->name.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return t;
    }
    return nullptr;
}

QString FileTypes::nameFilter(const QStringList& names)
{
    ensureRegistered();
    std::vector<const FileType*> types;
    for (const QString& n : names) {
        const FileType* t = byName(n);
        if (t && std::find(types.begin(), types.end(), t) == types.end())
            types.push_back(t);
    }
    if (types.empty())
        return QString();
    QStringList filters;
    if (types.size() > 1)
        filters << joinedFilter(types);
    for (const FileType* t : types)
        filters << t->nameFilter();
    return filters.join(QStringLiteral(";;"));
}

QStringList FileTypes::pictureWellTypeNames()
{
    return {QStringLiteral("image/jpeg"), QStringLiteral("image/gif"), QStringLiteral("image/pict"),
            QStringLiteral("image/png"), QStringLiteral("image/tiff"), QStringLiteral("image/x-bmp")};
}

bool FileTypes::isPictureWellFile(const QString& fileName)
{
    ensureRegistered();
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix.isEmpty())
        return false;
    for (const QString& n : pictureWellTypeNames()) {
        const FileType* t = byName(n);
        if (t && t->extensionList().contains(suffix))
            return true;
    }
    return false;
}

std::vector<FileType> FileTypes::browsePictureTypes()
{
    FileType jpeg;
    jpeg.name = QStringLiteral("image/jpeg");
    jpeg.typeCode = QStringLiteral("JPEG");
    jpeg.extensions = QStringLiteral("jpg;jpeg");
    FileType png;
    png.name = QStringLiteral("image/png");
    png.typeCode = QStringLiteral("PNG ");
    png.extensions = QStringLiteral("png");
    return {jpeg, png};
}

QString FileTypes::browsePictureNameFilter()
{
    const std::vector<FileType> types = browsePictureTypes();
    std::vector<const FileType*> ptrs;
    for (const FileType& t : types)
        ptrs.push_back(&t);
    QStringList filters{joinedFilter(ptrs)};
    for (const FileType* t : ptrs)
        filters << t->nameFilter();
    return filters.join(QStringLiteral(";;"));
}
