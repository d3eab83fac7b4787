#include "catalog/rotary_search.h"

#include "catalog/search_kinds.h"

int16_t mnFctSearchRotaryMotors(const std::vector<std::string>& names, const CatalogDatabaseList& databases,
                                RotarySearchArguments& arguments, std::vector<RotaryCandidateRecord>& candidates,
                                MotorModelBinding& binding) {
    return mnFctRunCatalogSearch<RotaryKind>(names, databases, arguments, candidates, binding);
}
