#pragma once
// Makes the advert objects that live for the whole run, as the start-up scene holds them: the ad facade
// with its MREC loader and no-video dialog, the in-house plugin with its start-up and connectivity
// check, the full-screen dispatcher, the promotion catalogue and the house advert card on top of
// every screen. The rewards that land in the match are wired here.
namespace stel {

class AdsBuilder {
public:
    // Makes whichever of them does not exist yet.
    static void CreatePersistent();
};

}  // namespace stel
