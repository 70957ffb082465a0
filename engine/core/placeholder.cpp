// A single global int with external linkage, starting at zero.
int playtown_engine_placeholder = 0;
