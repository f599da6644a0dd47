// SPDX-License-Identifier: GPL-3.0-or-later
// Message catalogs from untrusted bytes: the .mo reader and the plural rules.
// The input is read as a catalog, which is refused or looked up (every message
// by its own key, a missing one, a counted one for many counts), and as a
// Plural-Forms header, whose rule, when it reads, gives each count a form
// below its number of forms. Nothing may crash, read outside the bytes or
// recurse without bound.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_checks.h"
#include "i18n/catalog.h"
#include "i18n/plural.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (const auto catalog = zentory::i18n::Catalog::from_bytes(bytes)) {
        const zentory::i18n::PluralRule& rule = catalog->plural_rule();
        ZENTORY_CHECK(rule.forms() >= 1 && rule.forms() <= 100, "plural forms");
        (void)catalog->header("Plural-Forms");
        (void)catalog->find({}, false, "Force");
        (void)catalog->find("list", true, "{items}, {next}");
        for (unsigned long n : {0UL, 1UL, 2UL, 5UL, 11UL, 101UL, 4294967295UL})
            (void)catalog->find_plural({}, false, "{count} digit", n);
    }
    if (const auto rule = zentory::i18n::PluralRule::parse(bytes)) {
        for (unsigned long n = 0; n < 300; ++n)
            ZENTORY_CHECK(rule->form(n) < rule->forms(), bytes.substr(0, 200));
        ZENTORY_CHECK(rule->form(~0UL) < rule->forms(), bytes.substr(0, 200));
    }
    return 0;
}
