# A host links Morphology::Host, and at run time loads the file of Morphology::Module.
include(CMakeFindDependencyMacro)
find_dependency(Threads)
include(${CMAKE_CURRENT_LIST_DIR}/MorphologyTargets.cmake)
