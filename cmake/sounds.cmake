# Cooks each recipe in content/sound into a clip in assets/sound: the music as Ogg Vorbis, the effects as WAV.
foreach(tool abc2midi fluidsynth sox)
  find_program(TARNWICK_${tool} ${tool} REQUIRED)
endforeach()
find_file(TARNWICK_SOUND_FONT FluidR3_GM.sf2 PATH_SUFFIXES share/sounds/sf2 share/soundfonts REQUIRED)

block()
  set(source_dir ${PROJECT_SOURCE_DIR}/content/sound)
  set(clip_dir ${PROJECT_BINARY_DIR}/assets/sound)
  set(cook ${PROJECT_SOURCE_DIR}/tools/sound/cook.sh)
  file(GLOB recipes CONFIGURE_DEPENDS ${source_dir}/*.sound)
  file(GLOB ingredients CONFIGURE_DEPENDS ${source_dir}/ingredients/*.sh)
  file(MAKE_DIRECTORY ${clip_dir})

  foreach(recipe IN LISTS recipes)
    cmake_path(GET recipe STEM name)
    file(GLOB score ${source_dir}/${name}.abc)
    set(clip ${clip_dir}/${name}.wav)
    if(name STREQUAL "music")
      set(clip ${clip_dir}/${name}.ogg)
    endif()
    add_custom_command(
      OUTPUT ${clip}
      COMMAND ${cook} ${recipe} ${TARNWICK_SOUND_FONT} ${clip}
      DEPENDS ${recipe} ${score} ${ingredients} ${cook} ${PROJECT_SOURCE_DIR}/tools/sound/measure.sh
      COMMENT "Cooking sound ${name}"
      VERBATIM)
    list(APPEND clips ${clip})
  endforeach()

  add_custom_target(sounds ALL DEPENDS ${clips})
  add_test(NAME sound COMMAND ${PROJECT_SOURCE_DIR}/tests/sound/clips_test.sh ${clips})
endblock()
