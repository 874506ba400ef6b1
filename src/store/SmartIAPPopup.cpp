#include "store/SmartIAPPopup.h"

ENGINE_COMPONENT(SmartIAPPopup) {
    type.Base<PopUp>();
}
