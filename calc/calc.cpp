// The axis calculation engine: axis records, their store and every calculation on them.
#include "calc/calc.h"

#include "calc/axis_data.h"
#include "calc/axis_store.h"
#include "calc/chain_walk.h"
#include "calc/mechanism_chain.h"
#include "calc/stacking.h"

void mSubResetCalcState() {
    mSubResetAxisStoreState();
    mSubResetMechanismChainState();
    mSubResetAxisDataState();
    mSubResetStackingState();
    mSubResetChainWalkState();
}
