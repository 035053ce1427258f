# cmake -DOUT=file.cpp -DNAMESPACE=ns -DFUNCTION=name -DFILES="a;b" -P source_hash.cmake
# Writes a source file whose function returns a hash of the listed files' contents.
set(all "")
foreach(f ${FILES})
  file(SHA256 "${f}" h)
  string(APPEND all "${h}")
endforeach()
string(SHA256 digest "${all}")
string(SUBSTRING "${digest}" 0 16 short)
set(text "// Made by cmake/source_hash.cmake: do not edit.\n#include <cstdint>\nnamespace ${NAMESPACE} {\nstd::uint64_t ${FUNCTION}() { return 0x${short}ull; }\n}  // namespace ${NAMESPACE}\n")
file(WRITE "${OUT}" "${text}")
