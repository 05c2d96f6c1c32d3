#include "app/FileTypes.h"

#include <gtest/gtest.h>

TEST(FileTypes, TheSetIsBuiltInOrderWithItsCodes)
{
    FileTypes::registerAll();
    FileTypes::registerAll();  // a second call changes nothing
    const std::vector<FileType> all = FileTypes::all();
    QStringList names;
    for (const FileType& t : all)
        names << t.name;
    EXPECT_EQ(names, (QStringList{"text/plain", "image/jpeg", "image/png", "image/gif", "image/pict", "image/tiff",
                                  "image/x-bmp", "any"}));
    EXPECT_EQ(FileTypes::pText.extensions,
              ".asc;.ascii;.bas;.c;.class;.cp;.cpp;.h;.hp;.hpp;.i3;.java;.m2;.m3;.mak;.text;.txt");
    EXPECT_EQ(FileTypes::pText.typeCode, "TEXT");
    EXPECT_EQ(FileTypes::pText.creatorCode, "????");
    EXPECT_EQ(FileTypes::pJpeg.extensionList(), (QStringList{"jfif", "jpe", "jpeg", "jpg"}));
    EXPECT_EQ(FileTypes::pPng.typeCode, "PNGf");
    EXPECT_EQ(FileTypes::pPng.creatorCode, "ogle");
    EXPECT_EQ(FileTypes::pImagePict.creatorCode, "ttxt");
    EXPECT_EQ(FileTypes::pImageXBmp.extensions, ".bmp;.dib");
    EXPECT_TRUE(FileTypes::pAny.extensions.isEmpty());
    EXPECT_TRUE(FileTypes::pAny.typeCode.isEmpty());

    ASSERT_NE(FileTypes::byName("IMAGE/GIF"), nullptr);
    EXPECT_EQ(FileTypes::byName("image/gif"), &FileTypes::pImageGif);
    EXPECT_EQ(FileTypes::byName("image/webp"), nullptr);
}

TEST(FileTypes, NameFiltersForTheDialogs)
{
    FileTypes::registerAll();
    EXPECT_EQ(FileTypes::nameFilter({"text/plain"}),
              "text/plain (*.asc *.ascii *.bas *.c *.class *.cp *.cpp *.h *.hp *.hpp *.i3 *.java *.m2 *.m3 *.mak "
              "*.text *.txt)");
    EXPECT_EQ(FileTypes::nameFilter({"any"}), "any (*)");
    EXPECT_EQ(FileTypes::nameFilter({"image/png", "nonsense", "image/gif"}),
              "image/png, image/gif (*.png *.gif);;image/png (*.png);;image/gif (*.gif)");
    EXPECT_EQ(FileTypes::nameFilter({"nonsense"}), "");
    EXPECT_EQ(FileTypes::browsePictureNameFilter(),
              "image/jpeg, image/png (*.jpg *.jpeg *.png);;image/jpeg (*.jpg *.jpeg);;image/png (*.png)");
    const std::vector<FileType> browse = FileTypes::browsePictureTypes();
    ASSERT_EQ(browse.size(), 2u);
    EXPECT_EQ(browse[1].typeCode, "PNG ");  // with its trailing blank
}

TEST(FileTypes, PictureWellsAcceptTheSixImageTypesOnly)
{
    for (const char* ok : {"a.jpg", "B.JPEG", "c.jfif", "d.png", "e.gif", "f.pict", "g.pct", "h.tif", "i.TIFF",
                           "j.bmp", "k.dib", "/some/dir.with.points/l.jpe"})
        EXPECT_TRUE(FileTypes::isPictureWellFile(QString::fromLatin1(ok))) << ok;
    for (const char* refused : {"a.txt", "b.csv", "c", "d.jpg.exe", "e.webp", "jpg", ".hidden", "f.svg"})
        EXPECT_FALSE(FileTypes::isPictureWellFile(QString::fromLatin1(refused))) << refused;
}

TEST(FileTypes, ReleaseEmptiesTheMembersAndHelpersRegisterAgain)
{
    FileTypes::registerAll();
    FileTypes::releaseAll();
    EXPECT_FALSE(FileTypes::registered());
    EXPECT_TRUE(FileTypes::pJpeg.name.isEmpty());
    EXPECT_EQ(FileTypes::byName("image/jpeg"), nullptr);
    EXPECT_TRUE(FileTypes::isPictureWellFile("x.jpg"));  // helpers build the set when needed
    EXPECT_EQ(FileTypes::pJpeg.name, "image/jpeg");
}
