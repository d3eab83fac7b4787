/*
 * Holds the one services object, created empty at first use.
 */
#include "selection/select_services.h"

SelectionServices& gSelectionServices() {
    static SelectionServices services;
    return services;
}
