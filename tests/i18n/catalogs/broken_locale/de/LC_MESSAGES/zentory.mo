this is no catalog
