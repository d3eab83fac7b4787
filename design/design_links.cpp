#include "design/design_links.h"

int16_t gnAnalysisAxis = 0;
bool gbAnalysisRotary = true;
std::string gsPickDatabase;
std::string gsPickManufacturer;
std::string gsPickProductFamily;
std::string gsPickProductKey;
int16_t gnPickMotorType = 0;
bool gbGearAppendAllowed = false;
bool gbGearInsertAllowed = false;
bool gbGearReplaceAllowed = false;
int16_t gnGearAction = 1;
bool gbActuatorRestoreState = false;
bool gbActuatorOk = false;
double gdActuatorLoad = 0;

DesignWindowLinks& gDesignWindowLinks() {
    static DesignWindowLinks links;
    return links;
}
