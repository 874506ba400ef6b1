/*
 * Pushes the translation of a term into the object's Text label, and leaves the label alone when
 * the term is empty or has no translation.
 */
#include "engine/localization/Localize.h"

#include "engine/content/FieldCodec.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/ui/Text.h"

namespace engine {

void Localize::SetTerm(const std::string& term) {
    Term = term;
    OnLocalize(true);
}

void Localize::OnLocalize(bool force) {
    // Looked up on each call, so no pointer to the label is kept.
    auto* label = GetComponent<Text>();
    if (!label || Term.empty()) return;
    const auto text = LocalizationManager::TryGetTranslation(Term);
    if (!text) return;  // keep what the label shows
    if (force || label->text() != *text) label->SetText(*text);
}

ENGINE_COMPONENT(Localize) {
    type.Base<Behaviour>().Field("Term", &Localize::Term).Method("SetTerm", &Localize::SetTerm);
}

}  // namespace engine
