// CMake wants a source file in a target that only precompiles headers.
