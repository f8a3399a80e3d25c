# cmake -DSOURCE=examples/demo -DTARGET=build/demo -P make_demo_folder.cmake
if(NOT EXISTS "${TARGET}/Config.ini")
  file(COPY "${SOURCE}/" DESTINATION "${TARGET}")
endif()
