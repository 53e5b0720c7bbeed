# Writes every shader in FOLDER to OUTPUT as a C++ initialiser: {"file name", "text"},
file(GLOB names RELATIVE ${FOLDER} ${FOLDER}/*.glsl)
set(entries "")
foreach(name ${names})
  file(READ ${FOLDER}/${name} text)
  string(APPEND entries "{\"${name}\", R\"glsl(${text})glsl\"},\n")
endforeach()
file(WRITE ${OUTPUT} "${entries}")
