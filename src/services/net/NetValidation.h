#pragma once
// Checks on names, tables and argument lists that both sides apply: the client before sending, the
// server on receipt. Each returns an empty string when the input is fine, else the reason.
#include <string>
#include <vector>

#include "services/net/NetValue.h"

namespace stel::NetValidation {

std::string CheckName(const std::string& name, const char* what);
std::string CheckTable(const PropertyTable& table);
std::string CheckArgs(const NetArgs& args);
std::string CheckNameList(const std::vector<std::string>& names, const char* what);
// Whether text is well-formed UTF-8: no stray continuation bytes, overlong forms, surrogates or code
// points above U+10FFFF.
bool IsUtf8(const std::string& text);
// The longest start of text of at most maxBytes that ends where a UTF-8 character does.
std::string CutAtCharacter(const std::string& text, size_t maxBytes);

}  // namespace stel::NetValidation
