// ChildMenus: a child window whose own menus join the main window's menu bar while it is active.
#pragma once

#include <QList>

class QMenu;

namespace mirax::ui {

class ChildMenus {
  public:
    virtual ~ChildMenus() = default;
    // Inserted between "&Plik" and "&Narzędzia", in this order.
    virtual QList<QMenu*> MergedMenus() const = 0;
};

}  // namespace mirax::ui
