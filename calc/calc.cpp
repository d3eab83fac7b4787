// The axis calculation engine: axis records, their store and every calculation on them.
