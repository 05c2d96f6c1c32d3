#pragma once
// The named file types that the open and save dialogs and the picture wells accept. The set is
// built once at start-up and is read-only afterwards; windows refer to the types by name.
#include <QString>
#include <QStringList>
#include <vector>

struct FileType {
    QString name;         // "image/jpeg"
    QString extensions;   // ".jfif;.jpe;.jpeg;.jpg" (each with its point), or empty
    QString typeCode;     // four characters, or empty
    QString creatorCode;  // four characters, or empty

    // The extensions without their points, lower case: {"jfif", "jpe", "jpeg", "jpg"}.
    QStringList extensionList() const;
    // One Qt file-dialog filter: "image/png (*.png)"; a type without extensions matches every file.
    QString nameFilter() const;
};

class FileTypes {
public:
    static inline FileType pText;
    static inline FileType pJpeg;
    static inline FileType pPng;
    static inline FileType pImageGif;
    static inline FileType pImagePict;
    static inline FileType pImageTiff;
    static inline FileType pImageXBmp;
    static inline FileType pAny;

    // Builds the set in its fixed order; calling it again changes nothing.
    static void registerAll();
    // Empties the members again (end of the program).
    static void releaseAll();
    static bool registered();

    // The registered types in the order they were built.
    static std::vector<FileType> all();
    // The type of that name (compared ignoring case); nullptr when there is none.
    static const FileType* byName(const QString& name);

    // A Qt name filter for the named types, unknown names skipped. Several types are offered
    // together first ("a, b (*.x *.y)") and then one by one, separated by ";;".
    static QString nameFilter(const QStringList& names);

    // The six image types that the item picture and company logo wells accept.
    static QStringList pictureWellTypeNames();
    // True when the file's extension belongs to one of those image types (ignoring case).
    static bool isPictureWellFile(const QString& fileName);

    // The "Browse" buttons of the item card and the company settings build their own two types:
    // "image/jpeg" ("JPEG"; jpg, jpeg) and "image/png" ("PNG "; png), offered together.
    static std::vector<FileType> browsePictureTypes();
    static QString browsePictureNameFilter();
};
