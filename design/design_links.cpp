/*
 * Holds the program's single set of dialog links, created on first use.
 */
#include "design/design_links.h"

DesignWindowLinks& gDesignWindowLinks() {
    static DesignWindowLinks links;
    return links;
}
