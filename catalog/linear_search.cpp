#include "catalog/linear_search.h"

#include "catalog/search_kinds.h"

int16_t mnFctSearchLinearMotors(const std::vector<std::string>& names, const CatalogDatabaseList& databases,
                                LinearSearchArguments& arguments, std::vector<LinearCandidateRecord>& candidates,
                                MotorModelBinding& binding) {
    return mnFctRunCatalogSearch<LinearKind>(names, databases, arguments, candidates, binding);
}
