# cmake -DLUPDATE=<lupdate> -DLRELEASE=<lrelease> -DSOURCE=<repository> -DOUT=<folder>
#       -DFILES=<a.ts;b.ts;...> -DPLURALS=<en_plurals.ts> -P CheckFinished.cmake
# Fails naming every translation file that holds texts without a finished translation, with
# their count, as lrelease reports them (unfinished and untranslated). The files are first
# brought up to date from the code in a copy (as update_translations would), so a text added
# to the code without its translations fails here too, and so does any warning of lupdate's
# (a class that calls tr() without Q_OBJECT translates at run time in its base's context, not
# in the one lupdate files the text under). PLURALS, English's file of plural forms, is
# checked the same way for the texts that count.
set(problems "")
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
file(COPY ${FILES} DESTINATION ${OUT})
set(copies "")
foreach(ts ${FILES})
  get_filename_component(name ${ts} NAME)
  list(APPEND copies ${OUT}/${name})
endforeach()
execute_process(COMMAND ${LUPDATE} -silent -no-obsolete -locations none -extensions h,cpp -I .
                        app engine session platform -ts ${copies}
  WORKING_DIRECTORY ${SOURCE} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lupdate failed: ${err}")
endif()
if(NOT err STREQUAL "")
  message(FATAL_ERROR "lupdate warns:\n${err}")
endif()
file(COPY ${PLURALS} DESTINATION ${OUT})
get_filename_component(name ${PLURALS} NAME)
execute_process(COMMAND ${LUPDATE} -silent -pluralonly -no-obsolete -locations none -extensions h,cpp -I .
                        app engine session platform -ts ${OUT}/${name}
  WORKING_DIRECTORY ${SOURCE} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lupdate failed: ${err}")
endif()
list(APPEND copies ${OUT}/${name})
foreach(ts ${copies})
  get_filename_component(name ${ts} NAME)
  execute_process(COMMAND ${LRELEASE} ${ts} -qm ${OUT}/check.qm
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    list(APPEND problems "${name}: lrelease failed: ${err}")
    continue()
  endif()
  set(unfinished 0)
  set(untranslated 0)
  if(out MATCHES "([0-9]+) unfinished")
    set(unfinished ${CMAKE_MATCH_1})
  endif()
  if(out MATCHES "Ignored ([0-9]+) untranslated")
    set(untranslated ${CMAKE_MATCH_1})
  endif()
  math(EXPR missing "${unfinished} + ${untranslated}")
  if(missing GREATER 0)
    list(APPEND problems "${name}: ${missing} text(s) without a finished translation")
  endif()
endforeach()
if(problems)
  list(JOIN problems "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message(STATUS "Every translation is finished")
