#pragma once
// Words a client or a peer wrote, made safe for a log line: no control character reaches the log as
// itself, so none can end a line early or forge another, and a backslash is doubled so that an escape
// cannot be faked either.
#include <string>
#include <string_view>

namespace stel::LogText {

std::string Escaped(std::string_view text);

}  // namespace stel::LogText
