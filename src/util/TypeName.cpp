/*
 * Demangles a type's name and strips its scope, falling back to the raw name on failure.
 */
#include "util/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace stel {

std::string TypeName::Unqualified(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string full = status == 0 && demangled ? demangled.get() : type.name();
    // Keep the last name outside any template arguments.
    std::size_t angle = full.find('<');
    // Searching back from the bracket turns stel::Box<stel::Item> into Box<stel::Item>.
    std::size_t colon = full.rfind("::", angle);
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace stel
