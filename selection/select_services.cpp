#include "selection/select_services.h"

std::string gsPickCallerTag;

SelectionServices& gSelectionServices() {
    static SelectionServices services;
    return services;
}
