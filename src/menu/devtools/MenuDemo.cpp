/*
 * Logs the name of the object the component sits on.
 */
#include "menu/devtools/MenuDemo.h"

ENGINE_COMPONENT(MenuDemo) {
    type.Method("OnBtnClick", &MenuDemo::OnBtnClick);
}

void MenuDemo::OnBtnClick() {
    engine::Debug::Log("Button Clicked :  " + gameObject()->name());
}
