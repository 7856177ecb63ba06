#pragma once
// The one prize of a finished match: the results screens that may both open at the end of an online
// match share it, and whichever pays first is the only one that pays.
#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class MatchPayout : public MonoBehaviour {
public:
    // Adds amount to the profile's gold unless this match's prize was already paid; true when it paid.
    bool PayOnce(int64_t amount, const std::string& reason);
    bool paid() const { return paid_; }
    // What the match paid; 0 until paid.
    int64_t amount() const { return amount_; }

private:
    bool paid_ = false;
    int64_t amount_ = 0;
};

}  // namespace stel
