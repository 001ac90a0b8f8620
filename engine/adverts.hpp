// Advert services: one banner, shown at a place and hidden, and full-screen requests.
#pragma once
#include <string>

namespace eng {

struct AdvertSettings {
    bool mediation = true;    // through the mediation package and its AdMob adapter; else the platform's own
    std::string publisherId;  // AdMob's
    std::string appId;        // the app's reverse-domain name, for AdMob
    std::string storeId;      // the free edition's store id, for the platform's own network
};

class Adverts {
public:
    virtual ~Adverts() = default;
    virtual void setup(const AdvertSettings& settings) = 0;  // errors are the service's own
    // The banner's top-left corner in content units; it is 48 high and as wide as the screen.
    virtual void showBanner(float x, float y) = 0;
    virtual void hideBanner() = 0;
    // A full-screen advert for a named placement ("Main Menu"...).
    virtual void requestInterstitial(const std::string& placement) = 0;
};

}  // namespace eng
