#pragma once
// Catalog database access as a whole: one reset for a clean start (and for tests).

// Forgets the drive lists, the re-test results, the search minima, the sampled curves and the
// manufacturer list; the catalog lists of the settings and their open databases are core's
// (mSubResetCatalogLists).
void mSubResetCatalogAccess();
