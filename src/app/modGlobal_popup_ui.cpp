#include "app/modGlobal.h"

#include "app/widgets/PopupMenu.h"

namespace modGlobal {

// Each entry is selected in turn, so the pop-up's change handler runs as it would for the user;
// the first match stays selected. No match: 0, with the last entry left selected.
int get_Popupmenu_ListIndex(PopupMenu* menu, const QString& text)
{
    if (!menu)
        return 0;
    const QString wanted = text.toUpper();
    for (int i = 0; i < menu->ListCount(); ++i) {
        menu->setListIndex(i);
        if (menu->List(i).toUpper() == wanted)
            return i;
    }
    return 0;
}

}  // namespace modGlobal
