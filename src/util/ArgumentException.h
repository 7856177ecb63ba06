#pragma once
// A caller passed a bad argument; what() is the message alone, paramName() names the argument.
#include <stdexcept>
#include <string>

namespace stel {

class ArgumentException : public std::invalid_argument {
public:
    ArgumentException(const std::string& message, std::string paramName)
        : std::invalid_argument(message), paramName_(std::move(paramName)) {}
    const std::string& paramName() const { return paramName_; }

private:
    std::string paramName_;
};

}  // namespace stel
