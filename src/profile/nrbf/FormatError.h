#pragma once

#include <stdexcept>
#include <string>

namespace stel::nrbf {

// A stream that does not hold what it claims; the reader turns it into a failed read.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace stel::nrbf
