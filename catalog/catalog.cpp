// Catalog database access: catalog databases, queries, searches and candidates.
