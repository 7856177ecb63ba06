#pragma once
// ENet needs one global initialisation per process before any host is made.
namespace stel {

// Initialises ENet on first use; returns false when it cannot.
bool EnsureEnetInitialised();

}  // namespace stel
