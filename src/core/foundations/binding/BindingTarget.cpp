/*
 * Looks up a component and one of its members by path, then reads or writes that member through
 * the pair. `On` does the lookup once and `Get` and `Set` reuse it, so a target made from a null
 * scene object stays empty: it reads as an empty value and refuses writes.
 */
#include "core/foundations/binding/BindingTarget.h"

#include <cctype>

#include "core/foundations/TextHelpers.h"
#include "core/foundations/binding/MemberInfoExtension.h"
#include "core/foundations/binding/Object.h"

BindingTarget BindingTarget::On(engine::GameObject* go, const std::string& attributePath) {
    BindingTarget t;
    if (!go) return t;
    t.component = BindingValue(RuntarEngine::Extension::Object::GetComponent(go, attributePath));
    t.member = RuntarEngine::Extension::Object::GetMemberInfo(go, attributePath);
    return t;
}

BindingValue BindingTarget::Get() const {
    return member ? MemberInfoExtension::GetValue(*member, component) : BindingValue();
}

bool BindingTarget::Set(const BindingValue& value) const {
    // False means either that no member was found or that the member did not take the value.
    return member && MemberInfoExtension::SetValue(*member, component, value);
}

void SendBindingMessage(engine::GameObject* target, const std::string& message,
                        const std::string& parameter) {
    if (!target || message.empty()) return;
    if (parameter.empty())
        target->SendMessage(message);
    else
        target->SendMessage(message, engine::MessageArg(parameter));
}

bool BindingTextsMatch(const std::string& a, const std::string& b) {
    return TextHelpers::EqualsIgnoreCase(a, b);
}
