#include "selection/select_services.h"

std::string gsPickDatabase;
std::string gsPickManufacturer;
std::string gsPickProductFamily;
std::string gsPickProductKey;
std::string gsPickCallerTag;

SelectionServices& gSelectionServices() {
    static SelectionServices services;
    return services;
}
