#pragma once
// The plain name of a type ("PlayerDataController" for stel::PlayerDataController), for objects named
// after the component they carry.
#include <string>
#include <typeinfo>

namespace stel {

class TypeName {
public:
    template <typename T>
    static std::string Of() {
        return Unqualified(typeid(T));
    }
    static std::string Unqualified(const std::type_info& type);
};

}  // namespace stel
