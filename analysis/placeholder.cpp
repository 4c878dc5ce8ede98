// Replaced by the analysis library.
