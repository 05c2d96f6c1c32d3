#include "app/widgets/ImageWell.h"
#include "app/widgets/TextField.h"

#include <QTest>
#include <gtest/gtest.h>

TEST(TextFieldWidget, KeyHandlerSeesKeysFirstAndTextChangeRunsForCodeAndTyping)
{
    TextField field;
    QStringList changes;
    field.onTextChange = [&] { changes << field.text(); };
    int focus = 0;
    field.onGotFocus = [&] { ++focus; };
    field.onKeyDown = [&](QKeyEvent* key) { return key->key() == Qt::Key_X; };  // X never reaches the field

    field.setText("ab");
    EXPECT_EQ(changes, QStringList({"ab"}));
    QTest::keyClicks(&field, "cxd");
    EXPECT_EQ(field.text(), "abcd");
    EXPECT_EQ(changes.back(), "abcd");

    field.setPasswordMode(true);
    EXPECT_TRUE(field.PasswordMode());
    EXPECT_EQ(field.echoMode(), QLineEdit::Password);
    field.setPasswordMode(false);
    EXPECT_FALSE(field.PasswordMode());

    field.show();
    field.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&field));
    field.setFocus();
    EXPECT_GE(focus, 1);
}

TEST(ImageWellWidget, PressReportsItsPosition)
{
    ImageWell well;
    well.resize(50, 50);
    QPoint where(-1, -1);
    well.onMouseDown = [&](int x, int y) {
        where = QPoint(x, y);
        return false;
    };
    QTest::mousePress(&well, Qt::LeftButton, Qt::NoModifier, QPoint(12, 30));
    EXPECT_EQ(where, QPoint(12, 30));
}
