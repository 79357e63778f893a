# cmake -D FOLDER=db -D OUTPUT=file.cpp -P embed_scripts.cmake writes the .sql files of a folder as C++ texts.

file(GLOB_RECURSE scripts RELATIVE ${FOLDER} ${FOLDER}/*.sql)
set(source "#include \"mkstore/scripts.h\"\n\nstd::vector<korvel::Script> korvel::allScripts()\n{\nreturn {\n")
foreach(script ${scripts})
    file(READ ${FOLDER}/${script} text)
    string(APPEND source "{\"${script}\", R\"script(${text})script\"},\n")
endforeach()
file(WRITE ${OUTPUT} "${source}};\n}\n")
