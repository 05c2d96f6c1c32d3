#pragma once
// Whether the texts of a window fit their controls: labels, buttons, check boxes and radio buttons,
// measured with the control's own font against its contents rectangle (less the style's margins).
#include <QStringList>

class QWidget;

// One line per control whose text does not fit: "window/control: "text" needs WxH, has WxH".
QStringList captionMisfits(QWidget* window);
