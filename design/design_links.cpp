#include "design/design_links.h"

std::string gsPickDatabase;
std::string gsPickManufacturer;
std::string gsPickProductFamily;
std::string gsPickProductKey;
int16_t gnPickMotorType = 0;

DesignWindowLinks& gDesignWindowLinks() {
    static DesignWindowLinks links;
    return links;
}
