/*
 * Keeps an ordered list of language sources and the current and fallback language names in one
 * shared state, and answers text lookups from it. A lookup goes through the sources for the
 * current language first, then for the fallback language. A language change is stored first and
 * then pushed through LocalizeAll, which updates the Localize components and raises the event
 * last, so listeners run after the labels have been updated. Comparison turns the current language
 * into a code for an ICU collator.
 */
#include "engine/localization/LocalizationManager.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <map>

#include "engine/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextHelpers.h"
#include "engine/core/World.h"
#include "engine/localization/Localize.h"

namespace engine {

Event<> LocalizationManager::OnLocalizeEvent;

namespace {
struct State {
    // Search order is list order, so an earlier source wins over a later one.
    std::vector<std::shared_ptr<LanguageSource>> sources;
    std::string current = "English";
    std::string fallback = "English";
};

// Both statics are built on the first call, so the state exists whenever it is needed, and the
// reset hook comes into being together with it.
State& S() {
    static State s;
    static const WorldHook hook(World::Phase::Reset, [] { LocalizationManager::ResetForTests(); });
    return s;
}

// The name is lowered before the search, so keys in this table must be lower case. An unknown name
// gives an empty code.
std::string KnownCode(const std::string& name) {
    static const std::map<std::string, std::string> codes = {
        {"english", "en"},
        {"french", "fr"},
        {"german", "de"},
        {"spanish", "es"},
        {"italian", "it"},
        {"portuguese", "pt"},
        {"russian", "ru"},
        {"turkish", "tr"},
        {"japanese", "ja"},
        {"korean", "ko"},
        {"chinese", "zh"},
        {"chinese (simplified)", "zh-Hans"},
        {"chinese (traditional)", "zh-Hant"},
        {"arabic", "ar"},
        {"dutch", "nl"},
        {"polish", "pl"},
        {"swedish", "sv"},
        {"indonesian", "id"},
        {"thai", "th"},
        {"vietnamese", "vi"},
        {"hindi", "hi"},
        {"danish", "da"},
        {"norwegian", "nb"},
    };
    auto it = codes.find(TextHelpers::ToLower(name));
    return it == codes.end() ? "" : it->second;
}
}  // namespace

std::vector<std::shared_ptr<LanguageSource>>& LocalizationManager::Sources() {
    return S().sources;
}

std::shared_ptr<LanguageSource> LocalizationManager::AddSource() {
    auto s = std::make_shared<LanguageSource>();
    S().sources.push_back(s);
    return s;
}

void LocalizationManager::UpdateSources() {
    // Sources() hands out the list itself, so callers can leave null entries in it. They go before
    // the emptiness test, so a list of nothing but nulls still gets a source.
    std::erase_if(S().sources, [](const std::shared_ptr<LanguageSource>& s) { return !s; });
    if (S().sources.empty()) AddSource();
}

const std::string& LocalizationManager::CurrentLanguage() {
    return S().current;
}
const std::string& LocalizationManager::FallbackLanguage() {
    return S().fallback;
}
void LocalizationManager::SetFallbackLanguage(const std::string& language) {
    S().fallback = language;
}

void LocalizationManager::SetCurrentLanguage(const std::string& language) {
    // A language that no source knows is kept as given. Otherwise the first matching source
    // supplies its own spelling: if it lists "French [fr]", passing "fr" stores "French".
    std::string name = language;
    for (auto& src : S().sources) {
        const int i = src ? src->GetLanguageIndex(language) : -1;
        if (i >= 0) {
            name = src->languages()[static_cast<std::size_t>(i)].name;
            break;
        }
    }
    // An unchanged name ends here without touching labels or raising the event. The new name must
    // be stored before LocalizeAll, because the lookups read it.
    if (name == S().current) return;
    S().current = name;
    LocalizeAll(true);
}

std::string LocalizationManager::CurrentLanguageCode() {
    for (auto& src : S().sources) {
        const int i = src ? src->GetLanguageIndex(S().current) : -1;
        // A source that lists the language without a code is passed over, so a later one can still
        // supply it before the built-in table is tried.
        if (i >= 0 && !src->languages()[static_cast<std::size_t>(i)].code.empty())
            return src->languages()[static_cast<std::size_t>(i)].code;
    }
    return KnownCode(S().current);
}

std::vector<std::string> LocalizationManager::GetAllLanguages() {
    std::vector<std::string> out;
    for (auto& src : S().sources)
        if (src)
            for (const auto& l : src->languages())
                if (std::find(out.begin(), out.end(), l.name) == out.end()) out.push_back(l.name);
    return out;
}

bool LocalizationManager::HasLanguage(const std::string& language) {
    return std::any_of(S().sources.begin(), S().sources.end(),
                       [&](const auto& s) { return s && s->GetLanguageIndex(language) >= 0; });
}

std::optional<std::string> LocalizationManager::TryGetTranslation(const std::string& key) {
    // Language is the outer loop, so a current-language text in the last source beats a fallback
    // text in the first.
    for (const std::string* lang : {&S().current, &S().fallback})
        for (auto& src : S().sources)
            if (src)
                if (auto t = src->GetTranslation(key, *lang)) return t;
    return std::nullopt;
}

std::string LocalizationManager::GetTranslation(const std::string& key) {
    auto t = TryGetTranslation(key);
    return t ? *t : key;
}

void LocalizationManager::LocalizeAll(bool force) {
    for (Localize* l : FindObjectsOfType<Localize>(false)) l->OnLocalize(force);
    OnLocalizeEvent.Raise();
}

int LocalizationManager::CompareStrings(const std::string& a, const std::string& b) {
    return CompareStrings(a, b, CurrentLanguageCode());
}

int LocalizationManager::CompareStrings(const std::string& a, const std::string& b, const std::string& code) {
    UErrorCode status = U_ZERO_ERROR;
    // An empty code sorts as English. ICU calls do nothing when handed a failed status, so the one
    // check below covers both the tag and the collator.
    std::unique_ptr<icu::Collator> coll(icu::Collator::createInstance(
        icu::Locale::forLanguageTag(code.empty() ? "en" : code, status), status));
    if (U_FAILURE(status) || !coll) {
        Debug::LogWarning("No collation for '" + code + "'; comparing bytes");
        return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
    }
    const UCollationResult r = coll->compareUTF8(a, b, status);
    return r == UCOL_LESS ? -1 : r == UCOL_EQUAL ? 0 : 1;
}

void LocalizationManager::ResetForTests() {
    auto& s = S();
    s.sources.clear();
    s.current = "English";
    s.fallback = "English";
}

}  // namespace engine
